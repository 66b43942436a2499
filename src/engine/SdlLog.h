#pragma once

namespace lumora::engine {

// Sends the log's console lines through SDL's log, which is logcat on a phone
// and standard error on a desktop. Until log::setConsole is called again.
void routeLogToSdl();

}  // namespace lumora::engine
