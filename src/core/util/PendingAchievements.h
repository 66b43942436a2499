#pragma once

#include "dbaccess/WriteResult.h"

namespace lumora {

// Moves the missions completed during plays (D_Achievement) into the mission
// table, where the missions menu pays them, and empties D_Achievement, in one
// transaction (inside the caller's, when one is open). Written when nothing
// was pending or all of it moved; failed when the write was refused, and
// then everything stays pending for the next attempt.
WriteResult mergePendingAchievements();

}  // namespace lumora
