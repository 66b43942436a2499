/*
 * Tests delayed callbacks that run on a clock moved only by explicit steps, so no real time
 * passes. A step advances the clock and then fires what is due; beginFrame and fireDue are its two
 * halves, used separately to schedule something in between. The later tests cover timers that must
 * not fire: cancelled ones, ones whose owner node is gone, and ones whose scene has been
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TimerQueue.h"

namespace lumora::engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(TimerQueue, NeverFiresBeforeItsInterval) {
    TimerQueue timers;
    int fired = 0;
    timers.after(0.05, [&] { ++fired; });
    timers.step(0.049);
    EXPECT_EQ(fired, 0);
    timers.step(0.001);
    EXPECT_EQ(fired, 1);
    timers.step(1.0);
    EXPECT_EQ(fired, 1) << "one-shot";
}

TEST(TimerQueue, FiresInTheFrameItsTimeHasComeAtSixtyFramesPerSecond) {
    // 0.05 s is three frames of 1/60 s; the summed steps fall a hair short.
    TimerQueue timers;
    int firedAtFrame = 0;
    timers.after(0.05, [&] { firedAtFrame = 1; });
    for (int frame = 1; frame <= 5 && firedAtFrame == 0; ++frame) {
        timers.step(kFrame);
        // The callback cannot know the frame number, so it only sets a marker, which is replaced
        // here by the real one.
        if (firedAtFrame != 0) {
            firedAtFrame = frame;
        }
    }
    EXPECT_EQ(firedAtFrame, 3);
}

TEST(TimerQueue, EqualTimesFireInSchedulingOrderAndEarlierTimesFirst) {
    TimerQueue timers;
    std::string order;
    timers.after(0.2, [&] { order += 'c'; });
    timers.after(0.1, [&] { order += 'a'; });
    timers.after(0.1, [&] { order += 'b'; });
    timers.after(0.2, [&] { order += 'd'; });
    timers.step(0.5);
    EXPECT_EQ(order, "abcd");
}

TEST(TimerQueue, ChainScheduledInsideACallbackWaitsForALaterFrame) {
    TimerQueue timers;
    std::vector<double> firedAt;
    std::function<void()> tick = [&] {
        firedAt.push_back(timers.now());
        if (firedAt.size() < 3) {
            timers.after(0.0, tick);
        }
    };
    timers.after(0.0, tick);
    // Each step runs one link of the chain, so three steps give three entries with rising times.
    // If a callback's zero delay were honoured in the same pass, the first step would run the
    // whole chain.
    timers.step(kFrame);
    EXPECT_EQ(firedAt.size(), 1u) << "a zero delay from a callback must not run in the same pass";
    timers.step(kFrame);
    timers.step(kFrame);
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_LT(firedAt[0], firedAt[1]);
}

TEST(TimerQueue, ScheduledDuringAFrameCountsFromThatFramesTime) {
    TimerQueue timers;
    int fired = 0;
    timers.beginFrame(kFrame);
    // The clock already stands at 1/60 s here, so the timer is due at 2/60 s, which the next step
    // reaches.
    timers.after(kFrame, [&] { ++fired; });  // from a component update
    timers.fireDue();
    EXPECT_EQ(fired, 0) << "fired in the frame it was scheduled in";
    timers.step(kFrame);
    EXPECT_EQ(fired, 1);
}

TEST(TimerQueue, CancelledAndOwnerlessTimersDoNotFire) {
    TimerQueue timers;
    int fired = 0;
    const TimerId id = timers.after(0.1, [&] { ++fired; });
    EXPECT_TRUE(timers.cancel(id));
    // The second cancel finds nothing left under this id and says so.
    EXPECT_FALSE(timers.cancel(id));

    auto owner = std::make_unique<Node>("owner");
    timers.after(
        0.1, [&] { ++fired; }, owner->ref());
    // The owner goes before its timer is due. The timer must then be dropped as well as silenced,
    // which the pending count of zero confirms.
    owner.reset();
    timers.step(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(TimerQueue, UnloadingTheSceneCancelsItsTimers) {
    // Declared outside the block because the callback refers to it for as long as the scene lives.
    // The scene ends halfway to the 0.5 s mark, and its destruction must not run the callback.
    int fired = 0;
    {
        Scene scene("Test");
        scene.timers().after(0.5, [&] { ++fired; });
        scene.step(0.25f);
    }
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace lumora::engine
