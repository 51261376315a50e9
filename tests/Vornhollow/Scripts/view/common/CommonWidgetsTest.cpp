/*
 * Exercises the small shared widgets one by one: a test makes an object in code, adds the widget,
 * fills its public part references by hand and then calls its setters. Results are read back from
 * the parts, as active flags, label texts, widths and fill amounts. Apart from the engine, which
 * is reset around a test, the tests share no state. No frame is run, so what is checked has to be
 * in place when the setter returns.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/view/common/ArrowUpAndDown.h"
#include "Vornhollow/Scripts/view/common/BlinkingButton.h"
#include "Vornhollow/Scripts/view/common/Checkmark.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButton.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonWithLevel.h"
#include "Vornhollow/Scripts/view/common/CommonDataRow.h"
#include "Vornhollow/Scripts/view/common/CommonProgressBar.h"
#include "Vornhollow/Scripts/view/common/TitledProgressBar.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {
namespace {

class CommonWidgetsTest : public testing::Test {
protected:
    void SetUp() override { mw::Engine::Reset(); }
    void TearDown() override { mw::Engine::Reset(); }

    // Parts get a RectTransform because widgets such as the status bar and the data row are
    // checked through it. The parent owns the new object in the scene tree, and the Ref only
    // points to it.
    static mw::Ref<mw::GameObject> Part(mw::GameObject& parent, const char* name) {
        auto& object = mw::GameObject::Create(name, &parent);
        object.AddComponent<mw::RectTransform>();
        return mw::Ref<mw::GameObject>(&object);
    }
    static mw::Ref<mw::Label> Text(mw::GameObject& parent, const char* name) {
        return mw::Ref<mw::Label>(&Part(parent, name)->AddComponent<mw::Label>());
    }
    static bool Shown(const mw::Ref<mw::GameObject>& object) { return object->activeSelf(); }
};

TEST_F(CommonWidgetsTest, TheStatusBarTakesItsColourAndWidthFromItsShare) {
    auto& object = mw::GameObject::Create("Status");
    auto& bar = object.AddComponent<TitledProgressBar>();
    bar.imgProgressGreen = Part(object, "Green");
    bar.imgProgressYellow = Part(object, "Yellow");
    bar.imgProgressRed = Part(object, "Red");
    struct Case {
        float percent;
        // Points at one of the bar's own fields, so the loop below can tell the expected image
        // from the others by address.
        const mw::Ref<mw::GameObject>* shown;
        float width;
    };
    // The share is held between 0 and 1 and the width follows 50 + 120 * share: 1.7 counts as 1
    // and gives 170, -2 counts as 0 and gives 50, 0.3 gives 86. The colour cases sit close to a
    // border: 0.5 is still yellow while 0.51 is green.
    for (const Case& c : {Case{1.7f, &bar.imgProgressGreen, 170}, Case{-2, &bar.imgProgressRed, 50},
                          Case{0.5f, &bar.imgProgressYellow, 110}, Case{0.3f, &bar.imgProgressRed, 86},
                          Case{0.51f, &bar.imgProgressGreen, 111.2f}}) {
        bar.Setup(c.percent, 3);
        // Going over the three images in one loop also proves that the colour of the previous case
        // was switched off.
        for (const auto* each : {&bar.imgProgressGreen, &bar.imgProgressYellow, &bar.imgProgressRed})
            EXPECT_EQ(Shown(*each), each == c.shown) << c.percent << " " << (*each)->name();
        EXPECT_FLOAT_EQ((*c.shown)->GetComponent<mw::RectTransform>()->sizeDelta.x, c.width) << c.percent;
    }
}

TEST_F(CommonWidgetsTest, TheArrowsShowTheDirectionOfAChange) {
    auto& object = mw::GameObject::Create("Change");
    auto& arrows = object.AddComponent<ArrowUpAndDown>();
    arrows.greyUp = Part(object, "GreyUp");
    arrows.greyDown = Part(object, "GreyDown");
    arrows.greenUp = Part(object, "GreenUp");
    arrows.redDown = Part(object, "RedDown");
    struct Case {
        int value;
        bool greyUp, greyDown, greenUp, redDown;
    };
    // The arrow for the direction of change swaps its grey image for a coloured one while the
    // opposite arrow stays grey. Zero leaves both grey. The cases run on one widget, so -4 must
    // also undo what 4 switched on.
    for (const Case& c :
         {Case{0, true, true, false, false}, Case{4, false, true, true, false}, Case{-4, true, false, false, true}}) {
        arrows.SetValue(c.value);
        EXPECT_EQ(Shown(arrows.greyUp), c.greyUp) << c.value;
        EXPECT_EQ(Shown(arrows.greyDown), c.greyDown) << c.value;
        EXPECT_EQ(Shown(arrows.greenUp), c.greenUp) << c.value;
        EXPECT_EQ(Shown(arrows.redDown), c.redDown) << c.value;
    }
}

TEST_F(CommonWidgetsTest, ABlinkingButtonChangesOnlyWhenItsStateDoes) {
    auto& object = mw::GameObject::Create("Booster");
    auto& button = object.AddComponent<BlinkingButton>();
    // Before the first call the state is -1, neither hidden nor shown, so the first Hide counts as
    // a change even though the object starts out active.
    EXPECT_EQ(button.state(), -1);
    // Hide returns the button, which allows the chain; the repeated call must leave it hidden.
    button.Hide().Hide();
    EXPECT_FALSE(object.activeSelf());
    button.Show(false);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(button.state(), 1);
}

TEST_F(CommonWidgetsTest, TheLevelPopsOnlyWhenItChanges) {
    auto& object = mw::GameObject::Create("LevelUp");
    auto& button = object.AddComponent<CommonBuyButtonWithLevel>();
    button.topLevelText = Text(object, "Level");
    button.activeImg = Part(object, "Active");
    button.inactiveImg = Part(object, "Inactive");
    button.priceText = Text(object, "Price");
    const auto& level = button.topLevelText->gameObject();

    button.SetTopLevelText("3", true);
    EXPECT_TRUE(mw::Tweens::IsTweening(level));
    // Clears the pop of the first call, so a tween found after the second call could only come
    // from that call. The text is the same there, and no new pop may start even though one is
    // asked for.
    mw::Tweens::KillAll();
    button.SetTopLevelText("3", true);
    EXPECT_FALSE(mw::Tweens::IsTweening(level));

    button.SetMaxReached();
    EXPECT_TRUE(button.MaxReached);
    EXPECT_EQ(button.priceText->text(), "--");
    EXPECT_FALSE(Shown(button.activeImg));
    EXPECT_TRUE(Shown(button.inactiveImg));
    // A price ends the maximum state: it clears the flag and brings the active image back, so a
    // button can be reused after SetMaxReached.
    button.SetPrice(10);
    EXPECT_FALSE(button.MaxReached);
    EXPECT_TRUE(Shown(button.activeImg));
}

TEST_F(CommonWidgetsTest, ACheckmarkTellsItsOwner) {
    auto& object = mw::GameObject::Create("Sound");
    auto& check = object.AddComponent<Checkmark>();
    check.on = Part(object, "On");
    check.off = Part(object, "Off");
    std::vector<bool> heard;
    // The callback takes no argument and asks the checkmark itself, so the new state must be
    // stored before the callback runs. Otherwise the list would lag one call behind.
    check.UpdateStateCallback = [&] { heard.push_back(check.IsOn()); };
    check.SetState(false);
    check.SetState(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Shown(check.off));
}

TEST_F(CommonWidgetsTest, AProgressBarWritesItsProgress) {
    auto& object = mw::GameObject::Create("Progress");
    auto& bar = object.AddComponent<CommonProgressBar>();
    bar.title = Text(object, "Title");
    bar.barImg = mw::Ref<mw::UiImage>(&Part(object, "Fill")->AddComponent<mw::UiImage>());
    bar.Setup(0.456f);
    // The percentage is cut, not rounded: 45.6 is written as 45%. The fill amount keeps the exact
    // share.
    EXPECT_EQ(bar.title->text(), "45%");
    EXPECT_FLOAT_EQ(bar.barImg->fillAmount, 0.456f);
    // With two numbers the title shows them as they are and the fill is their quotient, 3 / 4 =
    // 0.75.
    bar.Setup(3, 4);
    EXPECT_EQ(bar.title->text(), "3 / 4");
    EXPECT_FLOAT_EQ(bar.barImg->fillAmount, 0.75f);
}

TEST_F(CommonWidgetsTest, ADataRowWithNumbersKeepsTheirDigits) {
    auto& object = mw::GameObject::Create("Row");
    auto& row = object.AddComponent<CommonDataRow>();
    row.textTitle = Text(object, "Title");
    row.textValue = Text(object, "Value");
    row.textChangeValue = Text(object, "Change");
    // The currency sign and the plus go into the labels only; shownValue and shownChange keep the
    // bare digits.
    row.Setup("rent", 120, 15, "$");
    EXPECT_EQ(row.textValue->text(), "$120");
    EXPECT_EQ(row.textChangeValue->text(), "+$15");
    EXPECT_EQ(row.shownValue(), "120");
    EXPECT_EQ(row.shownChange(), "15");
    EXPECT_FLOAT_EQ(row.textTitle->GetComponent<mw::RectTransform>()->offsetMin().x, CommonDataRow::kTitleLeft);
}

TEST_F(CommonWidgetsTest, ABuyButtonShowsTheIconOfItsCurrency) {
    auto& object = mw::GameObject::Create("Buy");
    auto& button = object.AddComponent<CommonBuyButton>();
    button.noIcon = Part(object, "None");
    button.sc = Part(object, "Cash");
    button.hc = Part(object, "Gems");
    button.value = Text(object, "Value");
    button.Setup(CurrencyData::HC(5));
    EXPECT_TRUE(Shown(button.hc));
    EXPECT_FALSE(Shown(button.sc));
    EXPECT_FALSE(Shown(button.noIcon));
    // A text has no currency, so this call must also take away the gem icon that the call before
    // it left on.
    button.Setup(std::string("Free"));
    EXPECT_TRUE(Shown(button.noIcon));
    EXPECT_FALSE(Shown(button.hc));
    EXPECT_EQ(button.value->text(), "Free");
}

}  // namespace
}  // namespace Vornhollow
