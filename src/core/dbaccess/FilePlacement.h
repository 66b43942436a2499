#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lumora {

// Puts a file in place whole or not at all: `write` fills a temporary file
// beside `target`, which is synced and renamed over it, and the folder is
// synced, so that neither a kill nor a power cut leaves a half-written file
// under the target's name. False, with `error` set and no temporary file
// left, when any step fails; the target is then as it was.
bool placeFile(
    const std::filesystem::path& target,
    const std::function<bool(const std::filesystem::path& partial, std::string& error)>& write,
    std::string& error);

// Copies a regular file into place through placeFile.
bool copyIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::string& error);

}  // namespace lumora
