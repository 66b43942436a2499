#pragma once

namespace lumora {

// The one database file of the game, in the data folder and in the assets.
inline constexpr const char* kDatabaseFileName = "LUMORA.sqlite";

}  // namespace lumora
