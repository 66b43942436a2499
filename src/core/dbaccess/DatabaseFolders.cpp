/*
 * Holds the program's one pair of folders in a function-local object, and asks the system whether
 * the working database there can be written.
 */
#include "dbaccess/DatabaseFolders.h"

#include <unistd.h>

#include <utility>

#include "dbaccess/DatabaseFileName.h"

namespace lumora {
namespace {

DatabaseFolders& current() {
    static DatabaseFolders folders;
    return folders;
}

}  // namespace

void setDatabaseFolders(DatabaseFolders folders) {
    current() = std::move(folders);
}

const DatabaseFolders& databaseFolders() {
    return current();
}

bool workingDatabaseWritable() {
    // The folder counts too, because SQLite makes its journal beside the database. A missing file
    // also gives false.
    const std::filesystem::path& folder = current().dataDir;
    return ::access(folder.c_str(), W_OK) == 0 &&
           ::access((folder / kDatabaseFileName).c_str(), W_OK) == 0;
}

}  // namespace lumora
