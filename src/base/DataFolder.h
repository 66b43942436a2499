#pragma once

#include <filesystem>
#include <functional>

namespace lumora {

// The names the per-user folders are made of, as SDL's preference path
// takes them.
inline constexpr const char* kMakerName = "Pellwick";
inline constexpr const char* kProductName = "LUMORA";

// The player's data folder (the working database, the preferences, the log
// file): `chosen` when given; else $XDG_DATA_HOME/Pellwick/LUMORA, else
// ~/.local/share/Pellwick/LUMORA (where SDL's preference path puts it on a
// desktop); without a home, `platformFolder()` (SDL's per-user folder on a
// phone); where that is empty too, LUMORA-data in the working folder.
std::filesystem::path dataFolderPath(const std::filesystem::path& chosen,
                                     const std::function<std::filesystem::path()>& platformFolder);

// Creates the folder when it is missing; false, after an error line in the
// log, when it cannot be made or is not a folder.
bool makeDataFolder(const std::filesystem::path& folder);

}  // namespace lumora
