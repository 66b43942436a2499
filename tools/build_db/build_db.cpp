// Builds the packaged database from its SQL source files:
//   lumora_build_db OUTPUT.sqlite schema.sql rows.sql ...
// The files run in one transaction into a fresh temporary file, which is
// renamed over OUTPUT only when everything succeeded.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dbaccess/SqliteHandles.h"

namespace {

// Runs every statement in sql, stopping at the first error; origin tells the user which file or
// step failed. SQLite allocates the message, so it has to go back through sqlite3_free.
bool exec(sqlite3* db, const std::string& sql, const std::string& origin) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "lumora_build_db: %s: %s\n", origin.c_str(),
                     message ? message : "unknown error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lumora_build_db OUTPUT.sqlite SOURCE.sql...\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    // concat changes the path it is called on, hence the copy. Keeping the temporary file beside
    // the output lets the rename stay within one filesystem.
    const std::filesystem::path partial = std::filesystem::path(output).concat(".partial");
    std::error_code ec;
    // A failed run can leave its partial file behind, and its tables would clash with the schema.
    std::filesystem::remove(partial, ec);
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open(partial.c_str(), &raw);
        // Wrapped before rc is checked, because sqlite3_open usually hands back a handle even when
        // it fails.
        const lumora::sqlite::Connection db(raw);
        if (rc != SQLITE_OK) {
            std::fprintf(stderr, "lumora_build_db: cannot create %s\n", partial.c_str());
            return 1;
        }
        if (!exec(db.get(), "BEGIN;", "begin")) {
            return 1;
        }
        // Files run in argument order, so the schema has to come before the rows that need it.
        for (int i = 2; i < argc; ++i) {
            std::ifstream in(argv[i]);
            if (!in) {
                std::fprintf(stderr, "lumora_build_db: cannot read %s\n", argv[i]);
                return 1;
            }
            std::ostringstream text;
            text << in.rdbuf();
            // Returning here skips both COMMIT and the rename, so an existing OUTPUT stays as it
            // was.
            if (!exec(db.get(), text.str(), argv[i])) {
                return 1;
            }
        }
        if (!exec(db.get(), "COMMIT;", "commit")) {
            return 1;
        }
    }
    std::filesystem::rename(partial, output, ec);
    if (ec) {
        std::fprintf(stderr, "lumora_build_db: cannot write %s: %s\n", output.c_str(),
                     ec.message().c_str());
        return 1;
    }
    return 0;
}
