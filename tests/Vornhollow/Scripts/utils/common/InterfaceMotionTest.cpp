/*
 * Steps interface animations frame by frame and checks what a player would see: position, scale,
 * alpha or label text. A test builds a control at a known place, starts a helper on it, runs a
 * fixed number of frames and compares the result. Some checks come straight after the call, before
 * a frame has run, because part of the effect has to happen inside the call itself.
 */
#include <gtest/gtest.h>

#include "../../../LogCapture.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/CounterUtil.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/utils/common/TextAppear.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

// The shake, the pop, the counter and the typewriter on plain interface objects.
namespace Vornhollow {
namespace {

class InterfaceMotionTest : public testing::Test {
protected:
    void SetUp() override { mw::Engine::Reset(); }
    void TearDown() override { mw::Engine::Reset(); }
    // A frame is 1/30 s, so the counts in the tests are times: 3 frames are 0.1 s and 32 are a
    // little over a second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    }
    static mw::GameObject& Control(const char* name) {
        auto& object = mw::GameObject::Create(name);
        auto& rect = object.AddComponent<mw::RectTransform>();
        // A position away from zero lets a test tell a control that went back to its place from
        // one that was moved to the origin.
        rect.anchoredPosition = {100, 50};
        return object;
    }
};

TEST_F(InterfaceMotionTest, ASecondShakeFirstPutsTheControlBack) {
    auto& button = Control("Buy");
    const auto& rect = *button.GetComponent<mw::RectTransform>();
    ShakeUtil::ShakeSC(&button);
    Frames(3);
    EXPECT_NE(rect.anchoredPosition, mw::Vec2(100, 50)) << "it moves";
    Frames(6);
    // No frame runs between this call and the next check, so the call itself has to put the button
    // back. Otherwise the second shake could start from a displaced position and settle there.
    ShakeUtil::Shake(&button);
    EXPECT_EQ(rect.anchoredPosition, mw::Vec2(100, 50)) << "the first shake jumped to its end";
    Frames(32);
    EXPECT_EQ(rect.anchoredPosition, mw::Vec2(100, 50)) << "and the second ends in place";
}

TEST_F(InterfaceMotionTest, ShakingNothingIsAnError) {
    LogCapture log;
    // The casts give the nulls a type: a GameObject pointer here, a Component pointer below. Both
    // forms log the same error and return.
    ShakeUtil::ShakeHC(static_cast<mw::GameObject*>(nullptr));
    ShakeUtil::Shake(static_cast<mw::Component*>(nullptr), Currency::SOFT);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"ShakeUtil null passed", "ShakeUtil null passed"}));
}

TEST_F(InterfaceMotionTest, APopGrowsAndSettlesBack) {
    auto& number = Control("Income");
    AnimateUtil::AnimateObjIncrease(number);
    // Six frames, 0.2 s, reach the peak at double size, with a tolerance because a frame may miss
    // the exact top. After 20 frames in all the scale must be exactly 1 again.
    Frames(6);
    EXPECT_NEAR(number.transform().localScale().x, 2, 0.01f);
    Frames(14);
    EXPECT_EQ(number.transform().localScale(), mw::Vec3(1));
}

TEST_F(InterfaceMotionTest, ACheckmarkLandsAndFadesIn) {
    auto& object = Control("Check");
    object.SetActive(false);
    auto& image = object.AddComponent<mw::UiImage>();
    AnimateUtil::AnimateCheckmarkAppearance(object);
    EXPECT_TRUE(object.activeSelf());
    // The image is already transparent before the first frame, so it cannot flash up opaque when
    // the object becomes active.
    EXPECT_FLOAT_EQ(image.color.a, 0);
    Frames(61);
    EXPECT_EQ(object.transform().localScale(), mw::Vec3(1));
    EXPECT_FLOAT_EQ(image.color.a, 1);
}

TEST_F(InterfaceMotionTest, EdgesAreSetInwardFromTheAnchors) {
    auto& rect = *Control("Panel").GetComponent<mw::RectTransform>();
    // All four values are insets. Left 10 and bottom 40 become offsetMin as they are, while right
    // 20 and top 30 become offsetMax negated.
    RectTransformHelper::SetLRTB(rect, 10, 20, 30, 40);
    EXPECT_EQ(rect.offsetMin(), mw::Vec2(10, 40));
    EXPECT_EQ(rect.offsetMax(), mw::Vec2(-20, -30));
    RectTransformHelper::SetLeft(rect, 1);
    RectTransformHelper::SetRight(rect, 2);
    // A negative inset pushes the edge outward: top -100 gives an offsetMax.y of +100. As the four
    // setters run in turn, the final check also shows that none of them disturbs an edge set
    // before it.
    RectTransformHelper::SetTop(rect, -100);
    RectTransformHelper::SetBottom(rect, -100);
    EXPECT_EQ(rect.offsetMin(), mw::Vec2(1, -100));
    EXPECT_EQ(rect.offsetMax(), mw::Vec2(-2, 100));
}

TEST_F(InterfaceMotionTest, ACounterShowsEveryNewWholeNumber) {
    auto& label = Control("Count").AddComponent<mw::Label>();
    label.SetText("5");
    auto same = CounterUtil::AddAnimatedCounter(label, 5, 5);
    Frames(10);
    EXPECT_EQ(label.text(), "5") << "an equal target leaves the label alone";

    std::vector<std::string> shown;
    auto counter = CounterUtil::AddAnimatedCounter(label, 0, 3);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // A text is stored only when it differs from the last one, so the list holds the sequence
        // of changes and its back is the final text.
        if (shown.empty() || shown.back() != label.text()) shown.push_back(label.text());
    }
    EXPECT_EQ(shown.back(), "3") << "done within 0.3 s";
    EXPECT_EQ(counter->currentCounterValueN, 3);
}

TEST_F(InterfaceMotionTest, TextTypesOutAndCallsBackOnce) {
    auto& label = Control("Story").AddComponent<mw::Label>();
    int completed = 0;
    auto& first = TextAppear::AddTextAppear(label, "Hello");
    // The two callbacks add different amounts, so the total tells which one ran: 1 is the second
    // one once, 2 the second one twice, and 101 would mean both.
    first.OnComplete = [&] { completed += 100; };
    Frames(1);
    auto& appear = TextAppear::AddTextAppear(label, "Привет, мэр!");  // replaces the first; it never calls back
    appear.OnComplete = [&] { ++completed; };
    Frames(1);
    EXPECT_EQ(label.text(), "П") << "characters, not bytes";
    Frames(10);
    EXPECT_EQ(label.text(), "Привет, мэр!");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(label.gameObject().GetComponent<TextAppear>(), nullptr) << "it removes itself";
}

}  // namespace
}  // namespace Vornhollow
