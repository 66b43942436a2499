#include "engine/CrashReport.h"

#if defined(__EMSCRIPTEN__)

namespace lumora::engine {

// A page has no signals to catch and no backtrace to take: the browser's
// console reports a trap with its own stack.
void installCrashReport(const std::filesystem::path&) {}

}  // namespace lumora::engine

#else

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

namespace lumora::engine {

namespace {

// The log's path, copied at install time: the handler may not allocate.
char crashLogPath[4096] = {};
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// Only async-signal-safe calls from here on: open, write, backtrace_symbols_fd,
// signal, raise. backtrace() itself was warmed up at install time.
void writeAll(int fd, const char* text) {
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, text, std::strlen(text));
    }
}

void report(int signal) {
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    char number[12] = {};
    int at = static_cast<int>(sizeof number) - 1;
    for (int rest = signal; at > 0 && (rest > 0 || at == static_cast<int>(sizeof number) - 1);
         rest /= 10) {
        number[--at] = static_cast<char>('0' + rest % 10);
    }
    const int crashLog = crashLogPath[0] != '\0'
                             ? ::open(crashLogPath, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644)
                             : -1;
    for (const int fd : {STDERR_FILENO, crashLog}) {
        writeAll(fd, "LUMORA stopped on fatal signal ");
        writeAll(fd, number + at);
        writeAll(fd, "; backtrace:\n");
        if (fd >= 0) {
            ::backtrace_symbols_fd(frames, count, fd);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void installCrashReport(const std::filesystem::path& logFile) {
    // The first call loads libgcc's unwinder, which must not happen inside
    // the handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    const std::string path = logFile.string();
    if (path.size() < sizeof crashLogPath) {
        std::memcpy(crashLogPath, path.c_str(), path.size() + 1);
    }
    for (const int signal : kFatalSignals) {
        std::signal(signal, report);
    }
}

}  // namespace lumora::engine

#endif
