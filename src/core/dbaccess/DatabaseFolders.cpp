/*
 * Keeps both folders in one function-local static, empty until setDatabaseFolders() fills it;
 * databaseFolders() hands out a reference to it.
 */
#include "dbaccess/DatabaseFolders.h"

#include <utility>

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

}  // namespace lumora
