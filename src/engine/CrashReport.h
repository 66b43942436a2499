#pragma once

#include <filesystem>

namespace lumora::engine {

// On a fatal signal (a crash, an abort), writes the signal and a backtrace
// to standard error and appends them to `logFile`, then lets the signal end
// the process as it would have. The file is only created by a crash, so a
// run that ends cleanly writes nothing to the data folder.
void installCrashReport(const std::filesystem::path& logFile);

}  // namespace lumora::engine
