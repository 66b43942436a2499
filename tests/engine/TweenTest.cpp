/*
 * Tests animations of node properties over time, first as single tweens advanced by hand, then
 * through a TweenManager and a Scene. A tween writes its value straight into the node, so the
 * tests advance by chosen amounts and read the node back. The return value of advance tells
 * whether the tween is still running. Sequences place parts one after another or side by side,
 * while the manager adds handles for pausing, frame ordering and the removal of finished or
 * orphaned tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"

namespace lumora::engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void stepFrames(TweenManager& tweens, int frames) {
    for (int i = 0; i < frames; ++i) {
        tweens.step(kFrame);
    }
}

TEST(TweenLinear, ValuesAtChosenTimes) {
    struct Case {
        double at;
        float y;
    };
    // From 630 to -630 over 0.78 s: 1260 units in 0.78 s.
    for (const Case c : {Case{0.0, 630.0f}, Case{0.39, 0.0f}, Case{0.195, 315.0f},
                         Case{0.585, -315.0f}, Case{0.78, -630.0f}, Case{2.0, -630.0f}}) {
        // Each case needs its own node, because a tween without from() starts at the value the
        // node has.
        Node strip("strip");
        strip.position = {12.0f, 630.0f};
        Tween tween = Tween::moveY(strip, -630.0f, 0.78);
        tween.advance(c.at);
        EXPECT_NEAR(strip.position.y, c.y, 1e-3) << "at " << c.at;
        EXPECT_FLOAT_EQ(strip.position.x, 12.0f) << "x must not move";
    }
}

TEST(TweenLinear, EveryPropertyReachesItsTarget) {
    Node node("node");
    node.position = {0.0f, 0.0f};
    Tween::move(node, {10.0f, -20.0f}, 1.0).advance(0.5);
    EXPECT_EQ(node.position, (Vec2{5.0f, -10.0f}));
    Tween::scale(node, {2.0f, 3.0f}, 1.0).advance(1.0);
    EXPECT_EQ(node.scale, (Vec2{2.0f, 3.0f}));
    // A new node is white and opaque, so halfway red is 0.5 and alpha is 1 - 0.05 / 2 = 0.975.
    Tween::color(node, {0.0f, 0.0f, 0.0f, 0.95f}, 0.5).advance(0.25);
    EXPECT_NEAR(node.color.r, 0.5f, 1e-6);
    EXPECT_NEAR(node.color.a, 0.975f, 1e-6);
    // A quarter of 0.2 s has passed, which leaves 0.75 of the way down from 1.
    Tween::groupAlpha(node, 0.0f, 0.2).from(1.0f).advance(0.05);
    EXPECT_NEAR(node.groupAlpha, 0.75f, 1e-6);
}

TEST(TweenLoop, EndlessLoopRestartsFromTheStartValue) {
    Node strip("strip");
    strip.position.y = 630.0f;
    Tween tween = Tween::moveY(strip, -630.0f, 0.78).loops(Tween::kEndless);
    bool completed = false;
    tween.onComplete([&] { completed = true; });
    // One and a half passes end in the middle of the range, at 0.
    EXPECT_TRUE(tween.advance(0.78 + 0.39));
    EXPECT_NEAR(strip.position.y, 0.0f, 1e-3);
    // One large step over several repetitions lands in the right place.
    EXPECT_TRUE(tween.advance(3 * 0.78 + 0.195));
    // In total 1.5 + 3.25 = 4.75 passes have run, and three quarters of a pass is 630 - 945 =
    // -315.
    EXPECT_NEAR(strip.position.y, -315.0f, 1e-3);
    EXPECT_FALSE(completed);
}

TEST(TweenLoop, FiniteLoopsCompleteOnceAtTheEnd) {
    Node node("node");
    int completions = 0;
    Tween tween = Tween::moveX(node, 100.0f, 0.5).loops(3).onComplete([&] { ++completions; });
    // Two and a half passes of 0.5 s, so the node is halfway through the third. The next 0.25 s
    // reaches the end exactly, and advancing a finished tween must not complete it again.
    EXPECT_TRUE(tween.advance(1.25));
    EXPECT_NEAR(node.position.x, 50.0f, 1e-3);
    EXPECT_FALSE(tween.advance(0.25));
    EXPECT_FLOAT_EQ(node.position.x, 100.0f);
    EXPECT_FALSE(tween.advance(1.0));
    EXPECT_EQ(completions, 1);
}

TEST(TweenPause, ResumeContinuesFromWhereItPaused) {
    Node strip("strip");
    strip.position.y = 630.0f;
    TweenManager tweens;
    TweenHandle spin = tweens.play(Tween::moveY(strip, -630.0f, 0.78).loops(Tween::kEndless));
    // Twelve frames are 0.2 s, which puts the strip near 306.9. The 30 paused frames must add
    // nothing, so the 0.1 s after resuming moves it on by about 161.5 units from there.
    stepFrames(tweens, 12);  // 0.2 s
    const float frozen = strip.position.y;
    EXPECT_NEAR(frozen, 630.0f - 1260.0f * 0.2f / 0.78f, 1e-2);

    spin.pause();
    EXPECT_FALSE(spin.isPlaying());
    stepFrames(tweens, 30);
    EXPECT_FLOAT_EQ(strip.position.y, frozen);

    spin.play();
    tweens.step(0.1);
    EXPECT_NEAR(strip.position.y, frozen - 1260.0f * 0.1f / 0.78f, 1e-2) << "never rewinds";
    EXPECT_TRUE(spin.isActive());
}

TEST(TweenPause, PausedBeforeItFirstRunsStartsFromTheValueAtResume) {
    Node strip("strip");
    strip.position.y = 630.0f;
    TweenManager tweens;
    TweenHandle spin = tweens.play(Tween::moveY(strip, -630.0f, 0.78).loops(Tween::kEndless));
    spin.pause();
    stepFrames(tweens, 10);
    EXPECT_FLOAT_EQ(strip.position.y, 630.0f);
    spin.play();
    // Time spent paused does not count, so 0.39 s after the resume is half a pass and lands on 0.
    tweens.step(0.39);
    EXPECT_NEAR(strip.position.y, 0.0f, 1e-3);
}

// The dialog pop-in: alpha 0 to 1 with scale to 1.05 over 0.1 s, then scale
// back to 1 over 0.1 s.
Tween popIn(Node& dialog, std::vector<std::string>& events) {
    // The join runs alongside the fade appended before it, and the second append waits for both.
    // The last scale has no from(), so it starts at the 1.05 the first one leaves behind. The
    // callbacks keep references to the caller's events, which must outlive the sequence.
    return Tween::sequence()
        .append(Tween::groupAlpha(dialog, 1.0f, 0.1).from(0.0f))
        .join(Tween::scale(dialog, {1.05f, 1.05f}, 0.1).onComplete([&] {
            events.push_back("grown");
        }))
        .append(Tween::scale(dialog, {1.0f, 1.0f}, 0.1))
        .onComplete([&] { events.push_back("done"); });
}

TEST(TweenSequence, AppendJoinTimingAndCallbacks) {
    Node dialog("dialog");
    std::vector<std::string> events;
    Tween sequence = popIn(dialog, events);
    // Two steps of 0.1 s each; the joined part shares the first and adds no length.
    EXPECT_NEAR(sequence.passDuration(), 0.2, 1e-9);

    sequence.advance(0.05);
    EXPECT_NEAR(dialog.groupAlpha, 0.5f, 1e-5);
    EXPECT_NEAR(dialog.scale.x, 1.025f, 1e-5);
    EXPECT_TRUE(events.empty());

    sequence.advance(0.05);
    EXPECT_NEAR(dialog.groupAlpha, 1.0f, 1e-5);
    EXPECT_NEAR(dialog.scale.y, 1.05f, 1e-5);
    EXPECT_EQ(events, std::vector<std::string>{"grown"});

    sequence.advance(0.05);
    // Halfway back from 1.05 to 1, which is the same number as halfway up.
    EXPECT_NEAR(dialog.scale.x, 1.025f, 1e-5);

    EXPECT_FALSE(sequence.advance(0.05));
    EXPECT_FLOAT_EQ(dialog.scale.x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"grown", "done"}));
}

TEST(TweenSequence, OneLargeStepRunsEveryPartInOrder) {
    Node dialog("dialog");
    std::vector<std::string> events;
    Tween sequence = popIn(dialog, events);
    // A step far beyond the end still has to play the parts in order: the scale ends at 1 and not
    // at 1.05, and each callback runs once.
    EXPECT_FALSE(sequence.advance(1.0));
    EXPECT_FLOAT_EQ(dialog.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(dialog.groupAlpha, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"grown", "done"}));
}

TEST(TweenSequence, IntervalsAndCallbacksHoldTheirPlace) {
    Node node("node");
    std::vector<std::string> events;
    Tween sequence = Tween::sequence()
                         .appendCallback([&] { events.push_back("start"); })
                         .append(Tween::moveX(node, 10.0f, 0.5))
                         .appendInterval(0.25)
                         .appendCallback([&] { events.push_back("after hold"); });
    // A callback at time zero needs an advance to run, even one of no length.
    sequence.advance(0.0);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    // The move ends at 0.5 s and the hold lasts until 0.75 s, so 0.6 s falls inside it. The 0.15 s
    // that follow reach its end.
    sequence.advance(0.6);
    EXPECT_FLOAT_EQ(node.position.x, 10.0f);
    EXPECT_EQ(events.size(), 1u) << "the hold is not over";
    sequence.advance(0.15);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "after hold"}));
}

TEST(TweenSequence, LoopingSequenceRestartsEveryPart) {
    Node node("node");
    Tween sequence = Tween::sequence()
                         .append(Tween::moveX(node, 10.0f, 0.5).from(0.0f))
                         .append(Tween::moveX(node, 20.0f, 0.5))
                         .loops(Tween::kEndless);
    sequence.advance(0.75);
    EXPECT_NEAR(node.position.x, 15.0f, 1e-4);
    // At 1.25 s the second pass is 0.25 s old, halfway through its first part.
    sequence.advance(0.5);
    EXPECT_NEAR(node.position.x, 5.0f, 1e-4) << "second pass starts again at 0";
    sequence.advance(0.5);
    EXPECT_NEAR(node.position.x, 15.0f, 1e-4);
}

TEST(TweenManagerFrames, TweenAddedDuringAFrameFirstMovesInTheNext) {
    Node node("node");
    TweenManager tweens;
    tweens.beginFrame(0.1);
    // Added after the frame began, as a component's update would do, so this frame's 0.1 s must
    // not count for it. The following step moves it by a tenth of the way.
    tweens.play(Tween::moveX(node, 10.0f, 1.0));
    tweens.advance();
    EXPECT_FLOAT_EQ(node.position.x, 0.0f);
    tweens.step(0.1);
    EXPECT_NEAR(node.position.x, 1.0f, 1e-5);
}

TEST(TweenManagerFrames, CompletedTweensLeaveAndTheirHandlesGoInert) {
    Node node("node");
    TweenManager tweens;
    int calls = 0;
    TweenHandle handle = tweens.delayedCall(0.05, [&] { ++calls; });
    // Two frames are about 0.033 s, short of the delay; the third brings it to 0.05 s.
    stepFrames(tweens, 2);
    EXPECT_EQ(calls, 0);
    stepFrames(tweens, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.isActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
    // The handle outlives its tween, and using it now must have no effect.
    handle.play();
    handle.pause();
    stepFrames(tweens, 5);
    EXPECT_EQ(calls, 1);
}

TEST(TweenSafety, TweenOnADestroyedNodeIsDroppedSilently) {
    Scene scene("Test");
    Node& strip = scene.root().createChild("strip");
    Node& dialog = scene.root().createChild("dialog");
    bool called = false;
    TweenHandle spin =
        scene.tweens().play(Tween::moveY(strip, -630.0f, 0.78).loops(Tween::kEndless));
    scene.tweens().play(
        Tween::sequence().append(Tween::scale(dialog, {2.0f, 2.0f}, 0.5)).appendCallback([&] {
            called = true;
        }));
    scene.step(1.0f / 60.0f);

    // The node is only marked here and still exists until the coming frame ends. After that step
    // the two references must not be used, so the checks go through the scene.
    strip.destroy();
    dialog.destroy();
    scene.step(1.0f / 60.0f);  // freed at the end of this frame
    EXPECT_EQ(scene.root().childCount(), 0u);

    // Longer than the 0.5 s sequence, so its callback would have run by now if the sequence had
    // survived its node.
    scene.step(1.0f);
    EXPECT_FALSE(spin.isActive());
    EXPECT_EQ(scene.tweens().activeCount(), 0u);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace lumora::engine
