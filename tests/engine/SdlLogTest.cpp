// The game's log lines reach SDL's log, each at its own priority.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/SdlLog.h"

namespace lumora::engine {
namespace {

struct Heard {
    SDL_LogPriority priority;
    std::string text;
    // Lets the whole list of received lines be compared in one expectation.
    friend bool operator==(const Heard&, const Heard&) = default;
};

// Has the signature SDL demands of an output function. The first argument is the user pointer
// registered with it, here the vector to append to; the category is ignored.
void hear(void* heard, int, SDL_LogPriority priority, const char* message) {
    static_cast<std::vector<Heard>*>(heard)->push_back({priority, message});
}

TEST(SdlLog, EveryLevelArrivesAtItsPriority) {
    SDL_LogOutputFunction before = nullptr;
    void* beforeData = nullptr;
    SDL_LogGetOutputFunction(&before, &beforeData);
    std::vector<Heard> heard;
    SDL_LogSetOutputFunction(hear, &heard);
    routeLogToSdl();
    // Debug has to be let through for the fourth line to arrive.
    log::setConsoleLevel(log::Level::Debug);

    log::error("e");
    log::warn("w");
    log::info("i");
    log::debug("d ", 5);

    log::setConsoleLevel(log::Level::Info);
    log::setConsole({});
    // SDL holds a plain pointer to the local vector, so the earlier function must be back in place
    // before the test returns.
    SDL_LogSetOutputFunction(before, beforeData);
    EXPECT_EQ(heard, (std::vector<Heard>{{SDL_LOG_PRIORITY_ERROR, "e"},
                                         {SDL_LOG_PRIORITY_WARN, "w"},
                                         {SDL_LOG_PRIORITY_INFO, "i"},
                                         {SDL_LOG_PRIORITY_DEBUG, "d 5"}}));
}

}  // namespace
}  // namespace lumora::engine
