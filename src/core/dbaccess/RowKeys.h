#pragma once

namespace lumora::rowkeys {

// The keys (Idx) of the player's fixed rows. The access classes name them
// (DGameAccess::savedPlay() and the like); the upgrade, which sits below
// the access classes, reads them from here.
inline constexpr int kGameTemplate = 0;
inline constexpr int kGameStanding = 1;
inline constexpr int kGameSavedPlay = 2;
inline constexpr int kSettings = 1;
inline constexpr int kLifetimeHistory = 1;

}  // namespace lumora::rowkeys
