/*
 * Loads screens written as scene files and checks that names in the file become components, field
 * values, references and button handlers. The set-up puts fonts and a small picture into the
 * folder the files are loaded from, then installs the UI system. One test loads a full popup, lays
 * it out and presses its button; the other checks the messages for unknown names.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "OffscreenGl.h"
#include "engine/core/Screen.h"
#include "engine/scene/Input.h"
#include "engine/scene/files/SceneFileTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

// Screens written as scene files, with the toolkit's components and their fields by name.
namespace mw {
namespace {

using testing::HasSubstr;

class ScreenFileTest : public SceneFileTest {
protected:
    void SetUp() override {
        SceneFileTest::SetUp();
        // The base set-up has to come first, since the links and pictures go into its folder.
        std::filesystem::create_directory_symlink(std::string(MARROWICK_TEST_CONTENT) + "/fonts", folder / "fonts");
        // A white, opaque picture of 4 x 4 pixels with four bytes each.
        const auto png = test::EncodePng(4, 4, std::vector<std::uint8_t>(std::size_t{4} * 4 * 4, 255));
        std::filesystem::create_directories(folder / "icons");
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before a test loads it.
        std::ofstream(folder / "icons/coin.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Half the reference size, so one pixel is two canvas units.
        Screen::Set(720, 1280);
        UiSystem::Install();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp.
        UiSystem::Uninstall();
        SceneFileTest::TearDown();
    }
};

// The root carries the Probe that receives the button's call, two levels above the button. The
// card's height of 600 is there to be replaced by fitHeight.
constexpr const char* kPopup = R"(
  <Canvas name="Popup" with="Probe">
    <Panel name="Card" with="RectTransform ColumnLayout" color="#FFF1D6" radius="64" lipColor="#D9BE94" lipHeight="12"
           sizeDelta="1240 600" padding="40" spacing="24" stretchChildren="true" fitHeight="true">
      <Label name="Title" with="RectTransform" key="popup_title" fontSize="72" align="Center" sizeDelta="0 100"/>
      <Button name="Buy" with="RectTransform Panel" onClick="OnClose" color="#2FA83F" sizeDelta="0 132"/>
      <UiImage name="Coin" with="RectTransform" picture="icons/coin" filled="true" fillMethod="Radial360"
               fillOrigin="Left" fillAmount="0.25" sizeDelta="84 84"/>
    </Panel>
    <ScrollView name="Scroll" with="RectTransform RectMask" content="List" vertical="true" elasticity="0">
      <Object name="List" with="RectTransform ColumnLayout"/>
    </ScrollView>
  </Canvas>)";

TEST_F(ScreenFileTest, BuildsAScreenOfTheToolkitsComponents) {
    const auto roots = Load(kPopup);
    // Stops the test here if loading gave no root, as the next lines use the first one.
    ASSERT_EQ(roots.size(), 1u);
    Frames();
    GameObject& popup = *roots[0];
    GameObject& card = *popup.Find("Card");
    EXPECT_EQ(card.GetComponent<Panel>()->color, Color::Hex(0xFFF1D6));
    // A single number in the file fills all four parts.
    EXPECT_EQ(card.GetComponent<Panel>()->radius, Vec4(64));
    EXPECT_EQ(card.GetComponent<ColumnLayout>()->padding, Vec4(40));
    const Rect cardRect = card.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_FLOAT_EQ(cardRect.Size().x, 1240);
    // Padding, three children and two gaps: 444 instead of the 600 in the file.
    EXPECT_FLOAT_EQ(cardRect.Size().y, 40 + 100 + 24 + 132 + 24 + 84 + 40);
    EXPECT_FLOAT_EQ(cardRect.Center().x, 720);
    // A key without a translation shows as the key in brackets.
    EXPECT_EQ(popup.Find("Card/Title")->GetComponent<Label>()->text(), "[popup_title]");
    EXPECT_EQ(popup.Find("Card/Title")->GetComponent<Label>()->align, TextAlign::Center);
    const auto* coin = popup.Find("Card/Coin")->GetComponent<UiImage>();
    EXPECT_EQ(coin->picture.name, "icons/coin");
    EXPECT_EQ(coin->fillOrigin, FillOrigin::Left);
    EXPECT_FLOAT_EQ(coin->fillAmount, 0.25f);
    auto* scroll = popup.Find("Scroll")->GetComponent<ScrollView>();
    // The name in the file has become a reference to the list's rectangle.
    EXPECT_EQ(scroll->content.TryGet(), popup.Find("Scroll/List")->GetComponent<RectTransform>());
    EXPECT_EQ(scroll->elasticity, 0);

    // The button calls the operation the file named, on the nearest object that has it.
    const Rect buy = popup.Find("Card/Buy")->GetComponent<RectTransform>()->CanvasRect();
    // Converts canvas units to window pixels: half the size, with y counted from the top.
    const Vec2 at{buy.Center().x / 2, 1280 - buy.Center().y / 2};
    // Press and release each get their own frames, so the button sees them one after the other.
    Input::PointerDown(1, at, false);
    Frames();
    Input::PointerUp(1, at);
    Frames();
    // Exactly one call, although the button and the card have no Probe themselves.
    EXPECT_THAT(popup.GetComponent<Probe>()->calls, testing::ElementsAre("OnClose"));
}

TEST_F(ScreenFileTest, NamesThatTheToolkitDoesNotKnowAreErrors) {
    EXPECT_THAT(ErrorOf(R"(<UiImage picture="icons/none"/>)"), HasSubstr("no picture icons/none.png"));
    // The message lists the values that are allowed.
    EXPECT_THAT(ErrorOf(R"(<Label align="Middle"/>)"), HasSubstr("Left, Center, Right"));
    EXPECT_THAT(ErrorOf(R"(<Button onClick="OnNothing"/>)"), HasSubstr("OnNothing"));
}

}  // namespace
}  // namespace mw
