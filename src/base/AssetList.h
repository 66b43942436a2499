#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora {

// The list the asset tool writes beside the assets it made, one asset a
// line, by name without extension: "picture Images/UI/Star 64x64" or
// "sound Audio/SE/click". A sound may be a WAV or an Ogg Vorbis file, so a
// page that packs its sounds as Ogg keeps the same list.
inline constexpr const char* kAssetListName = "assets.list";

// The lines of the list, as the asset tool writes them.
std::string pictureListLine(const std::string& name, int width, int height);
std::string soundListLine(const std::string& name);

struct AssetProblem {
    std::filesystem::path file;
    std::string reason;
};

// Every listed asset that is missing, not a regular file, or whose header
// says it is not what the list says (signature, picture size, a file cut
// short); a missing or unreadable list is one problem. Reads only a few
// bytes at each end of each file.
// A page may bring some of its files in a later package: there a missing
// file is left to arrive, and only a damaged one is a problem.
enum class MISSING_ASSET { REFUSED, MAY_ARRIVE };
std::vector<AssetProblem> checkAssets(const std::filesystem::path& assetDir,
                                      MISSING_ASSET missing = MISSING_ASSET::REFUSED);

}  // namespace lumora
