#pragma once

#include "CommandLine.h"

namespace lumora::app {

// `lumora simulate ...`: plays games or draws settings through the game's own
// machine logic and prints one line of JSON. Throws UsageError on bad input.
int runSimulateCommand(ArgumentReader& args, const GlobalOptions& options);

}  // namespace lumora::app
