/*
 * Checks the timed sequences, which run a chain of callbacks and then a completion callback as
 * frames pass. A static registry holds the running sequences, and each Update moves them on by at
 * most one step, so a test counts frames to know which letters its log should hold. A sequence can
 * be ended directly, by the key it was given, or together with all others.
 */
#include <string>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Vornhollow {
namespace {

class TSequenceTest : public testing::Test {
protected:
    // The clock and the registry are static, so leftovers of another test would shift the frame
    // counts.
    void SetUp() override {
        mw::Time::Reset();
        TSequence::KillAll();
    }
    // The callbacks write to this fixture, so none may stay registered after it is destroyed.
    void TearDown() override { TSequence::KillAll(); }
    // One frame of 1/8 s (exact in binary): the clock moves, then the registry steps, as the main-scene root does.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            mw::Time::BeginFrame(0.125, 0);
            TSequence::Update();
        }
    }
    std::string log_;
};

TEST_F(TSequenceTest, DelayedStepsRunInOrderAndCompleteTheFrameAfterTheLast) {
    // The delay applies before every step, counted from the step before. A runs at 1.125 s, B at
    // 2.25 s and C at 3.375 s, and completion follows one frame later without waiting again.
    TSequence::Sequence()
        ->SetDelay(1)
        .AppendCallback([this] { log_ += "A"; })
        .AppendCallback([this] { log_ += "B"; })
        .AppendCallback([this] { log_ += "C"; })
        .SetComplete([this] { log_ += "!"; });
    Frame(8);
    EXPECT_EQ(log_, "");  // at 1 s the clock is not yet strictly later than the delay
    Frame();
    EXPECT_EQ(log_, "A");  // 1.125 s
    Frame(8);
    EXPECT_EQ(log_, "A");
    Frame();
    EXPECT_EQ(log_, "AB");  // 2.25 s
    Frame(9);
    EXPECT_EQ(log_, "ABC");
    Frame();
    EXPECT_EQ(log_, "ABC!");
    EXPECT_EQ(TSequence::Count(), 0u);
}

TEST_F(TSequenceTest, LoopsRepeatThePassAndZeroLoopsOnlyCompletes) {
    TSequence::Sequence()
        ->SetLoops(2)
        .AppendCallback([this] { log_ += "A"; })
        .AppendCallback([this] { log_ += "B"; })
        .SetComplete([this] { log_ += "!"; });
    TSequence::Sequence()->SetLoops(0).AppendCallback([this] { log_ += "x"; }).SetComplete([this] { log_ += "0"; });
    Frame(6);
    // The first sequence gives A, B, A, B and then its completion. The second never runs its step,
    // and its completion falls between the first A and B.
    EXPECT_EQ(log_, "A0BAB!");
}

TEST_F(TSequenceTest, EndlessSequencesRunUntilKilledByKey) {
    int key = 0;
    int runs = 0;
    TSequence::Sequence()->SetInfiniteLoops().AppendCallback([&] { ++runs; }).SetComplete([this] { log_ += "!"; });
    // A loop count of -1 means endless as well. The address of the variable serves as the key.
    TSequence::Sequence()->SetId(&key).SetLoops(-1).AppendCallback([&] { ++runs; });
    Frame(50);
    // Two sequences with one step each run once a frame, so 50 frames give 100 runs. With one
    // killed, ten more frames add only 10.
    EXPECT_EQ(runs, 100);
    TSequence::Kill(&key);
    TSequence::Kill(&runs);  // names nothing
    Frame(10);
    EXPECT_EQ(runs, 110);
    EXPECT_EQ(log_, "");
}

TEST_F(TSequenceTest, AKilledSequenceLeavesTheKeyToItsReplacement) {
    int key = 0;
    auto first = TSequence::Sequence();
    first->SetId(&key).SetInfiniteLoops().AppendCallback([this] { log_ += "1"; });
    first->Kill();  // killed directly: its key stays in the table until it is dropped
    TSequence::Sequence()->SetId(&key).SetInfiniteLoops().AppendCallback([this] { log_ += "2"; });
    Frame(2);
    // When the first sequence is dropped, it must not take away the key, which by now belongs to
    // the second.
    TSequence::Kill(&key);  // must still find the replacement
    Frame(2);
    EXPECT_EQ(log_, "22");
}

TEST_F(TSequenceTest, AFailingStepIsLoggedAndTheSequenceGoesOn) {
    const int errors = mw::Log::ErrorCount();
    TSequence::Sequence()
        ->AppendCallback([] { throw std::runtime_error("step broke"); })
        .AppendCallback([this] { log_ += "B"; })
        .SetComplete([this] { log_ += "!"; });
    // The throwing step takes up its frame like any other: the error in the first, B in the
    // second, completion in the third.
    Frame(3);
    EXPECT_EQ(log_, "B!");
    // The error count runs on across tests, so only the difference is compared.
    EXPECT_EQ(mw::Log::ErrorCount(), errors + 1);
}

TEST_F(TSequenceTest, KillAllForgetsWaitingStepsAndCompletions) {
    TSequence::Sequence()->SetDelay(0.5f).AppendCallback([this] { log_ += "A"; }).SetComplete([this] { log_ += "!"; });
    // Two frames are 0.25 s, so the step is still waiting out its half second when everything is
    // killed. The next 20 frames would be more than enough to run it.
    Frame(2);
    TSequence::KillAll();
    Frame(20);
    EXPECT_EQ(log_, "");
}

}  // namespace
}  // namespace Vornhollow
