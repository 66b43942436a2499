#pragma once

#include <filesystem>
#include <string>

namespace lumora {

// What the start-up checks of the player's database found and did.
struct DatabaseStartupReport {
    // False when the game must not start; `message` names the file and says
    // why, in the player's words. Nothing was written then.
    bool usable = false;
    std::string message;
    // The working file was damaged: it is kept, untouched, as `damagedCopy`
    // and the last good copy took its place. `damage` says what was wrong.
    bool restored = false;
    std::filesystem::path damagedCopy;
    std::string damage;
};

// Run before anything opens or writes the working file. A missing working
// file is made from the packaged one, once that has passed its own checks
// (regular, quick_check, every table), through a temporary file and a
// rename. An existing one must be a regular file, pass quick_check, hold a
// DbVersion that is neither negative nor newer than the packaged one, and
// (when it is of the packaged version) every table and column of the
// packaged schema. A damaged one is replaced by its last good copy when that
// is sound; `now` stamps the name the damaged file is kept under.
DatabaseStartupReport prepareWorkingDatabase(const std::filesystem::path& workingPath,
                                             const std::filesystem::path& packagedPath,
                                             const std::string& now);

}  // namespace lumora
