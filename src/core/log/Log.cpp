/*
 * Sends log lines to a replaceable sink, or to standard error while none is set.
 */
#include "log/Log.h"

#include <cstdio>
#include <utility>

namespace lumora::log {
namespace {

// A local static is built on first use, so logging works even during static initialisation.
Sink& currentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void setSink(Sink sink) {
    currentSink() = std::move(sink);
}

void write(Level level, std::string_view line) {
    if (const Sink& sink = currentSink()) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "ERROR: " : "",
                 static_cast<int>(line.size()), line.data());
}

}  // namespace lumora::log
