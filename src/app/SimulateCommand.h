#pragma once

#include "CommandLine.h"

namespace lumora::app {

// `lumora simulate ...`: plays games, draws settings or plays whole players
// through the game's own logic and prints one line of JSON.
int runSimulateCommand(const SimulateOptions& options);

}  // namespace lumora::app
