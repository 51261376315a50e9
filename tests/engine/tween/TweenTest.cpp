/*
 * Tests the tween system: single value tweens, the object tweens for position, scale, rotation and
 * shakes, and sequences that play other tweens in order. Tweens are created through Tweens, which
 * keeps them and hands back references for chained settings. Most tests then move time by calling
 * Tweens::Update through Step, which makes every position computable by hand; two go through the
 * engine's frames instead. Tweens live in one shared list, so counts and kills see everything a
 * test has started and not yet finished.
 */
#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

namespace mw {
namespace {

class TweenTest : public SceneTest {
protected:
    // Tweens the fixture's own value through a getter and a setter. The reference stays useful
    // only while the tween lives; a test that needs to look at it later takes a TweenHandle.
    ValueTween<float>& Tween(float to, float duration) {
        return Tweens::Value<float>([this] { return value; }, [this](const float& v) { value = v; }, to, duration);
    }
    // Moves only the tween clock, without an engine frame. Several small steps and one large step
    // are both used, as the results must not depend on the step size.
    static void Step(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i) Tweens::Update(seconds);
    }

    float value = 0;
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEndsExactlyAtItsTarget) {
    int completions = 0;
    Tween(0.3f, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Step(0.25f);
    value = 10;  // changed during the delay: the tween starts from here
    // The second quarter second uses up the 0.5 s delay, so the start value is read now, as 10.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 10);
    Step(0.5f);
    // Half of the way from 10 to 0.3: 10 - 9.7 * 0.5 = 5.15.
    EXPECT_NEAR(value, 5.15f, 1e-4f);
    Step(0.3f, 2);
    // Time has run to 1.1 s of 1 s. The comparison is exact because the end must be the target
    // itself, not a sum with rounding in it.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0);
    Step(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EasesStartAndEndOnTheirEndsAndBendBetween) {
    // Walks the enum by number, so it covers every ease only while the values are contiguous and
    // InOutBounce is the last.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
    // Points that can be worked out by hand: InOutQuad at 0.25 is 2 * 0.0625 = 0.125, InSine at
    // 0.5 is 1 - cos(45 degrees) = 0.29289, and OutBounce at 1 / 2.75 is the first touch of the
    // end value.
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {{Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
                 {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InSine, 0.5f, 0.29289f},  {Ease::OutSine, 0.5f, 0.70711f},
                 {Ease::OutCirc, 0.5f, 0.86603f},  {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::InOutBounce, 0.5f, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);

    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "back eases pull back before they go";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    float highest = 0;
    float lowestBounce = 1;
    for (float t = 0; t <= 1; t += 0.01f) {
        highest = std::max(highest, Evaluate(Ease::OutElastic, t));
        EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0f + 1e-6f);
        // Looks only at the second half, since the first rise passes through low values too and
        // would hide whether the curve really falls back.
        if (t > 0.5f) lowestBounce = std::min(lowestBounce, Evaluate(Ease::OutBounce, t));
    }
    EXPECT_GT(highest, 1.2f) << "an elastic ease swings past its end";
    EXPECT_LT(lowestBounce, 0.95f) << "a bounce falls back before it settles";
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
    // The loop count is the total number of passes. At 1.25 s the second pass is a quarter done
    // and has started again from 0, giving 2.5.
    Tween(10, 1).SetEase(Ease::Linear).SetLoops(2);
    Step(1.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Step(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(Tweens::Count(), 0);

    value = 0;
    // Every second pass runs backwards: at 1.25 s the value is 10 - 2.5 = 7.5. With three passes
    // the last one runs forwards, so it ends at 10.
    Tween(10, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    Step(1.25f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    Step(2);
    EXPECT_EQ(value, 10);

    // An endless spin by 180 degrees a second, as a loading wheel turns.
    value = 0;
    // Tween before the two colons names the class even though the fixture has a method Tween,
    // because lookup there ignores functions.
    Tween(180, 1).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Incremental).SetId("spin");
    Step(0.5f, 5);
    // 2.5 passes of 180 add up to 450.
    EXPECT_NEAR(value, 450, 1e-3f);
    // One step of 100 s crosses 100 passes, and each must be counted: 450 + 18000. The tolerance
    // is wider because a float is coarser at this size.
    Step(100);
    EXPECT_NEAR(value, 450 + 100 * 180, 1e-1f);
    EXPECT_EQ(Tweens::Count(), 1);
    EXPECT_EQ(Tweens::Kill("spin"), 1);
    Step(1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, KillByTargetOrIdWithOrWithoutCompleting) {
    GameObject& panel = GameObject::Create("panel");
    GameObject& other = GameObject::Create("other");
    int completions = 0;
    Tweens::MoveLocal(panel, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::Scale(other, Vec3(3), 5).SetId("grow");
    Step(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(panel));

    // Kill returns how many tweens it ended. The scale tween on the other object is not touched
    // and goes on until it is killed by its id below.
    EXPECT_EQ(Tweens::Kill(panel), 1);
    Step(0.5f);
    EXPECT_NEAR(panel.transform().localPosition().x, 5, 1e-4f) << "a plain kill leaves the object where it is";
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tweens::IsTweening(panel));

    Tweens::MoveLocal(panel, {-2, 0, 0}, 1).OnComplete([&] { ++completions; });
    Step(0.1f);
    // With true, the tween first jumps to its end value and runs OnComplete, so the object stands
    // at -2 after only 0.1 s.
    EXPECT_EQ(Tweens::Kill(panel, true), 1);
    EXPECT_EQ(panel.transform().localPosition(), Vec3(-2, 0, 0));
    EXPECT_EQ(completions, 1);

    EXPECT_EQ(Tweens::Kill("grow", true), 1);
    EXPECT_EQ(other.transform().localScale(), Vec3(3));
    // The tween ended above no longer answers to its id.
    EXPECT_EQ(Tweens::Kill("grow"), 0);
}

TEST_F(TweenTest, AHandleOutlivesItsTween) {
    TweenHandle handle(Tween(1, 1));
    EXPECT_TRUE(handle.IsActive());
    Step(2);
    EXPECT_FALSE(handle.IsActive());
    handle.Kill(true);  // the tween is gone: nothing happens

    int completions = 0;
    // The handle can be pointed at a new tween once the old one is over.
    handle = TweenHandle(Tween(2, 1).OnComplete([&] { ++completions; }));
    Step(0.5f);
    handle.Kill();
    Step(1);
    EXPECT_EQ(completions, 0);
    // Killed halfway without completion, the value stays between 1 and 2.
    EXPECT_LT(value, 2);
    EXPECT_EQ(Tweens::Count(), 0);
}

// Covers all three kinds of callback: update, completion and a call placed inside a sequence. The
// panel has not moved either, since no step came before the kill.
TEST_F(TweenTest, KillAllRunsNoCallbacks) {
    GameObject& panel = GameObject::Create("panel");
    int calls = 0;
    Tweens::MoveLocal(panel, {1, 0, 0}, 1).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    auto& sequence = Tweens::Sequence();
    sequence.AppendInterval(0.5f).AppendCallback([&] { ++calls; });
    sequence.OnComplete([&] { ++calls; });
    Tweens::KillAll();
    Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(panel.transform().localPosition(), Vec3(0));
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenQuietly) {
    GameObject& panel = GameObject::Create("panel");
    int completions = 0;
    Tweens::Rotate(panel, {0, 90, 0}, 1).OnComplete([&] { ++completions; });
    Frames(3);
    GameObject::Destroy(panel);
    // Runs well past the tween's 1 s, so a completion that still fired for the destroyed object
    // would be counted.
    Frames(40);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TheFrameLoopStepsTweensWithTheGameClock) {
    GameObject& crate = GameObject::Create("crate");
    crate.transform().SetPosition({0, 10, 0});
    bool landed = false;
    Tweens::Move(crate, {0, 0, 0}, 0.8f).SetEase(Ease::OutBounce).OnComplete([&] { landed = true; });
    // The drop takes 0.8 s and must be under way after 12 frames and over after 24, which holds
    // for frames of 1/30 s.
    Frames(12);
    EXPECT_FALSE(landed);
    EXPECT_LT(crate.transform().position().y, 10);
    Frames(12);
    EXPECT_TRUE(landed);
    EXPECT_EQ(crate.transform().position(), Vec3(0));
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessAskedForTheFullTurn) {
    GameObject& dial = GameObject::Create("dial");
    dial.transform().SetLocalEulerAngles({0, 350, 0});
    Tweens::RotateLocal(dial, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // From 350 to 10 the short way is 20 degrees through 360, so the middle is 0; going the long
    // way would pass 180.
    EXPECT_NEAR(dial.transform().localEulerAngles().y, 0, 1e-2f);
    Step(0.5f);
    EXPECT_NEAR(dial.transform().localEulerAngles().y, 10, 1e-2f);

    // 370 is the same direction as 10, so the short way would not move at all. The full mode turns
    // 360 degrees and stands at 10 + 180 = 190 halfway.
    Tweens::RotateLocal(dial, {0, 370, 0}, 1, RotateMode::Full).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(dial.transform().localEulerAngles().y, 190, 1e-2f);
}

TEST_F(TweenTest, ASequencePlaysItsChildrenInTimeEachFromWhereTheLastLeft) {
    // A pop: to 1 at once, to 2 in 0.2 s, back to 1 in 0.4 s, then a call.
    GameObject& label = GameObject::Create("label");
    // A start scale that no step aims for: if the later children read their start when they were
    // made, they would begin at 5 and miss the values below.
    label.transform().SetLocalScale(Vec3(5));
    std::vector<std::string> journal;
    auto& pop = Tweens::Sequence();
    pop.Append(Tweens::Scale(label, Vec3(1), 0))
        .Append(Tweens::Scale(label, Vec3(2), 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(label, Vec3(1), 0.4f).SetEase(Ease::Linear))
        .AppendInterval(0.1f)
        .AppendCallback([&] { journal.push_back("called"); })
        .InsertCallback(0.1f, [&] { journal.push_back("early"); });
    pop.OnComplete([&] { journal.push_back("complete"); });
    EXPECT_EQ(Tweens::Count(), 1) << "the children belong to the sequence";
    // 0 + 0.2 + 0.4 + 0.1 s. The inserted call is placed at an absolute time, 0.1 s, and does not
    // lengthen the sequence although it is added last.
    EXPECT_FLOAT_EQ(pop.Duration(), 0.7f);

    Step(0.1f);
    // Half of the 0.2 s from 1 to 2.
    EXPECT_NEAR(label.transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(journal, std::vector<std::string>{"early"});
    Step(0.2f);
    // At 0.3 s the third child is 0.1 s into its 0.4 s, a quarter of the way from 2 back to 1.
    EXPECT_NEAR(label.transform().localScale().x, 1.75f, 1e-4f);
    Step(0.3f);
    EXPECT_EQ(label.transform().localScale(), Vec3(1));
    EXPECT_EQ(journal.size(), 1u);
    Step(0.1f);
    // A call at the very end of the sequence still runs, and before the completion callback.
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "called", "complete"}));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ASequenceLoopsItsCallsAndJoinsRunSideBySide) {
    // A blink: seven toggles 0.1 s apart, after a wait.
    int toggles = 0;
    auto& blink = Tweens::Sequence();
    blink.AppendInterval(0.7f);
    // The calls fall at 0.7, 0.8 and so on up to 1.3 s. At 0.7 s one is due, at 1.05 s four, and
    // the long last step must run the remaining three once each.
    for (int i = 0; i < 7; ++i) blink.AppendCallback([&] { ++toggles; }).AppendInterval(0.1f);
    Step(0.7f);
    EXPECT_EQ(toggles, 1);
    Step(0.35f);
    EXPECT_EQ(toggles, 4);
    Step(1);
    EXPECT_EQ(toggles, 7);

    int passes = 0;
    auto& twice = Tweens::Sequence();
    twice.Append(Tween(4, 1).SetEase(Ease::Linear))
        .Join(Tweens::Value<float>([] { return 0.0f; }, [&](const float&) {}, 1, 0.5f))
        .AppendCallback([&] { ++passes; });
    twice.SetLoops(2);
    // The joined tween starts together with the one before it, so its 0.5 s lies inside the first
    // second and adds nothing.
    EXPECT_FLOAT_EQ(twice.Duration(), 1);
    Step(1.5f);
    // At 1.5 s the first pass has made its call and the second is halfway, with value at 2 of 4.
    EXPECT_EQ(passes, 1);
    EXPECT_NEAR(value, 2, 1e-4f) << "the second pass starts again from the start value read first";
    EXPECT_TRUE(twice.IsActive());
    Step(0.5f);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(value, 4);
}

TEST_F(TweenTest, KillingASequenceWithCompletionPlaysEverythingLeft) {
    GameObject& banner = GameObject::Create("banner");
    int calls = 0;
    auto& show = Tweens::Sequence();
    show.AppendInterval(1)
        .Append(Tweens::MoveLocal(banner, {0, 5, 0}, 0.5f))
        .AppendInterval(8)
        .Append(Tweens::MoveLocal(banner, {0, -5, 0}, 0.5f))
        .AppendCallback([&] { ++calls; });
    // The target lets the kill by object below find the sequence as a whole.
    show.SetTarget(banner).SetId("toast");
    // 0.2 s into the first move, with the pause, the second move and the call still ahead.
    Step(1.2f);
    // The return value counts the sequence as one tween, not its children.
    EXPECT_EQ(Tweens::Kill(banner, true), 1);
    EXPECT_EQ(banner.transform().localPosition(), Vec3(0, -5, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AShakeSwingsWithinItsStrengthAndComesBackToItsOrigin) {
    GameObject& button = GameObject::Create("button");
    button.transform().SetLocalPosition({100, 50, 0});
    Tweens::ShakePosition(button, 1, {.strength = Vec3(10), .vibrato = 10, .randomness = 0, .fadeOut = true});
    float farthest = 0;
    float lateFarthest = 0;
    // 29 frames end at about 0.97 s, just before the shake is over, so each position checked is
    // one in mid-swing.
    for (int frame = 0; frame < 29; ++frame) {
        Step(1.0f / 30);
        const float away = glm::length(button.transform().localPosition() - Vec3(100, 50, 0));
        EXPECT_LE(away, 10.0f + 1e-3f);
        farthest = std::max(farthest, away);
        // Frames 23 to 28 cover about 0.8 to 0.97 s, where the fade must have made the swings
        // small.
        if (frame > 22) lateFarthest = std::max(lateFarthest, away);
    }
    EXPECT_GT(farthest, 5);
    EXPECT_LT(lateFarthest, 3) << "the swings fade out";
    Step(0.1f);
    // Exact, without a tolerance: the shake must put back the position it read at its start.
    EXPECT_EQ(button.transform().localPosition(), Vec3(100, 50, 0));

    // A shake killed with completion jumps back to where it began, so a second shake starts from the right place.
    Tweens::ShakePosition(button, 1, {.strength = Vec3(10), .randomness = 0});
    Step(0.3f);
    Tweens::Kill(button, true);
    EXPECT_EQ(button.transform().localPosition(), Vec3(100, 50, 0));
}

TEST_F(TweenTest, SequencesRefuseChildrenTheyCannotPlay) {
    auto& running = Tween(1, 1);
    Step(0.1f);  // an empty sequence made before this would already be over
    auto& sequence = Tweens::Sequence();
    auto& endless = Tween(1, 1).SetLoops(Tween::kEndless);
    // An endless child has no end at which the next one could begin.
    EXPECT_THROW(sequence.Append(endless), std::invalid_argument);
    // This one has already been stepped on its own. std::invalid_argument derives from
    // std::logic_error, so either type would satisfy this line, while the other two accept only
    // the narrower one.
    EXPECT_THROW(sequence.Append(running), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::invalid_argument);
}

}  // namespace
}  // namespace mw
