#pragma once

#include <cstdint>

namespace lumora::engine {

// Names a one-shot timer, to cancel it; kept apart from the queue so that
// every component's header need not read the queue's.
using TimerId = std::uint64_t;

}  // namespace lumora::engine
