#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora {

// What a database file on disk is, found without writing to it (nor to its
// side files beyond what a reader of a WAL file needs).
struct DatabaseFileCheck {
    enum class VERDICT : int {
        NONE = 0,
        SOUND = 1,        // a LUMORA database this build can read
        MISSING = 2,      // no file at the path
        NOT_REGULAR = 3,  // a folder, a FIFO, a device: never opened
        DAMAGED = 4,      // damaged, or not a LUMORA database; `reason` says how
        NEWER = 5,        // made by a newer version; `version` is its DbVersion
    };

    VERDICT verdict = VERDICT::NONE;
    std::string reason;
    int version = 0;

    bool sound() const { return verdict == VERDICT::SOUND; }
};

// The tables every packaged database must hold.
const std::vector<std::string>& requiredTables();

// Checks the file at `path`: a regular file, an SQLite header, SQLite's
// quick_check, a readable M_System.DbVersion that is not negative and not
// above `newestVersion`, and every table of `tables`.
DatabaseFileCheck checkDatabaseFile(const std::filesystem::path& path, int newestVersion,
                                    const std::vector<std::string>& tables = {});

// True when the path names a regular file (a symlink to one counts) or
// nothing at all; a FIFO, device or folder would block or fail an open.
bool regularOrMissing(const std::filesystem::path& path);

}  // namespace lumora
