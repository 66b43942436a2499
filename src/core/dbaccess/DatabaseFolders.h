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

}  // namespace lumora
