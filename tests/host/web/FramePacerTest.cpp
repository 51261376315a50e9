/*
 * Feeds made-up callback times to the pacer and counts how often it says a frame is due. The pacer
 * takes its time from the argument, so ten seconds are tested without waiting. It carries its
 * schedule from one call to the next, which is why each count starts with a new pacer.
 */
#include <gtest/gtest.h>

#include "host/web/FramePacer.h"

namespace mw {
namespace {

// Counts the frames run in `seconds` of animation callbacks every `interval` seconds.
int FramesAt(double interval, double seconds, double start = 10) {
    FramePacer pacer;
    int frames = 0;
    // Due answers yes or no, which adds 1 or 0.
    for (double now = start; now < start + seconds; now += interval) frames += pacer.Due(now);
    return frames;
}

TEST(FramePacerTest, HoldsThirtyFramesASecondAtAnyDisplayRate) {
    for (double hertz : {30.0, 50.0, 60.0, 75.0, 90.0, 120.0, 144.0, 165.0, 240.0}) {
        EXPECT_NEAR(FramesAt(1.0 / hertz, 10), 300, 2) << hertz << " Hz";
    }
}

TEST(FramePacerTest, RunsEveryCallbackOfASlowerDisplay) { EXPECT_EQ(FramesAt(1.0 / 20, 10), 200); }

TEST(FramePacerTest, FollowsAnotherRate) {
    FramePacer pacer;
    int frames = 0;
    for (double now = 0; now < 10; now += 1.0 / 120) frames += pacer.Due(now, 60);
    EXPECT_NEAR(frames, 600, 2);
}

TEST(FramePacerTest, JitteredCallbacksAtSixtyHertzStillGiveThirty) {
    FramePacer pacer;
    int frames = 0;
    double now = 0;
    for (int i = 0; i < 600; ++i) {
        // The steps alternate between about 15.2 and 18.2 ms, yet each pair still lasts 33.3 ms,
        // so 600 callbacks make 300 frames.
        now += 1.0 / 60 + ((i % 2) ? 0.0015 : -0.0015);
        frames += pacer.Due(now);
    }
    EXPECT_NEAR(frames, 300, 2);
}

TEST(FramePacerTest, ALongGapRestartsTheScheduleInsteadOfCatchingUp) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.Due(0));
    EXPECT_TRUE(pacer.Due(5));  // a tab woken after five seconds
    // Five missed seconds are 150 frames; were they made up, this callback would run one.
    EXPECT_FALSE(pacer.Due(5 + 1.0 / 60));
    EXPECT_TRUE(pacer.Due(5 + 2.0 / 60));
}

TEST(FramePacerTest, RestartRunsTheNextCallbackAtOnce) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.Due(1));
    EXPECT_FALSE(pacer.Due(1.01));
    pacer.Restart();
    EXPECT_TRUE(pacer.Due(1.02));
}

}  // namespace
}  // namespace mw
