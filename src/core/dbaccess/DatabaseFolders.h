#pragma once

#include <filesystem>

namespace lumora {

// Where the working database lives (the player's data folder) and where the
// pristine packaged copy is found (the asset folder). Set once at start-up.
struct DatabaseFolders {
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
};

void setDatabaseFolders(DatabaseFolders folders);
const DatabaseFolders& databaseFolders();

// False when the data folder or the working database cannot be written at
// all (a read-only folder or file), as opposed to a write that failed for
// want of space: the two are told apart for the player.
bool workingDatabaseWritable();

}  // namespace lumora
