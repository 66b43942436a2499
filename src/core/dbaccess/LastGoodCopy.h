#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace lumora {

// The copy of the player's database as it stood after the last settlement
// (or upgrade): what a damaged file is replaced with at start.
std::filesystem::path lastGoodPath(const std::filesystem::path& workingPath);

// Writes the database open on `source` to the last good copy of
// `workingPath`, through SQLite's backup API (consistent whatever the
// journal) and placeFile (whole or not at all). False, with `error` set and
// the previous copy kept, when it cannot be written.
bool writeLastGoodCopy(sqlite3* source, const std::filesystem::path& workingPath,
                       std::string& error);

// The same for the working database through the process's connection to it
// (SharedConnection), outside any transaction; a failure is logged as a
// warning: the game goes on, with the older copy.
bool keepLastGoodCopy(const std::filesystem::path& workingPath);

}  // namespace lumora
