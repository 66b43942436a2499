#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora {

// What the working file lacks of the packaged file's schema.
struct SchemaCheckReport {
    // False when the working file could not be read at all; `reason` says why.
    bool readable = true;
    std::string reason;
    // "M_Reel" for a missing table, "D_Setting.ChangeRate" for a missing column.
    std::vector<std::string> missing;

    bool passed() const { return readable && missing.empty(); }
    // One sentence in the player's words, naming the file.
    std::string message(const std::filesystem::path& workingPath) const;
};

// Compares the tables and columns of the working file with the packaged
// one's, through read-only connections, so that nothing is written. Run at
// start, after an older file has been upgraded: a file that lacks what the
// game reads must stop the game before it half-runs. Tables and columns the
// working file has beyond the packaged ones are allowed. A packaged file that
// cannot be read leaves nothing to compare with: the check passes.
SchemaCheckReport checkDatabaseSchema(const std::filesystem::path& workingPath,
                                      const std::filesystem::path& packagedPath);

}  // namespace lumora
