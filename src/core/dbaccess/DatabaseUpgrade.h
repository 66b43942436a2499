#pragma once

#include <filesystem>
#include <string>

namespace lumora {

// What bringing a player's file up to the packaged version did.
struct DatabaseUpgradeReport {
    enum class OUTCOME : int {
        NONE = 0,      // already current (or nothing to compare with)
        UPGRADED = 1,  // upgraded in place; the old file is kept as `backupPath`
        FAILED = 2,    // nothing was changed; `reason` says why
    };

    OUTCOME outcome = OUTCOME::NONE;
    int fromVersion = 0;
    int toVersion = 0;
    std::filesystem::path backupPath;
    std::string reason;
    int refundedGold = 0;       // for bought levels this version no longer sells
    int missionsCompleted = 0;  // new missions the player's history had passed
    int recordsSeeded = 0;      // personal bests taken from the player's history
};

// Upgrades the working file when its M_System.DbVersion is older than the
// packaged file's. A backup copy is written next to it first; then, in one
// transaction, the tables and columns the new version has are created and
// every master row is refreshed from the packaged file, keeping what the
// player owns in master tables (bought levels, missions, menu, review and
// ads flags). A reshaped shop line is carried over by what its levels gave,
// refunding what no new level matches, and new missions the player's
// history has passed are completed, their rewards waiting. A file without
// personal records gains them from its history. Other player rows are left
// as they are. On failure the working file is exactly as it
// was.
DatabaseUpgradeReport upgradeDatabase(const std::filesystem::path& workingPath,
                                      const std::filesystem::path& packagedPath);

}  // namespace lumora
