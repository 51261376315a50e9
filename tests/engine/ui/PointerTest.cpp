#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMask.h"

namespace mw {
namespace {

// Window pixels (y down) of a canvas point, at half a pixel a unit in a window 1280 high.
Vec2 Screen(Vec2 canvas) { return {canvas.x / 2, 1280 - canvas.y / 2}; }

class PointerTest : public test::UiTest {
public:
    void OnClick() { ++clicks_; }

protected:
    GameObject& PanelBox(GameObject& parent, std::string name, Vec2 min, Vec2 max) {
        GameObject& object = Box(parent, std::move(name), min, max);
        object.AddComponent<Panel>();
        return object;
    }
    std::vector<std::string> NamesAt(Vec2 canvas) {
        std::vector<std::string> names;
        for (const Graphic* graphic : UiSystem::Raycast(Screen(canvas))) names.push_back(graphic->gameObject().name());
        return names;
    }
    void Tap(Vec2 down, Vec2 up) {
        Input::PointerDown(1, Screen(down), false);
        Frames();
        Input::PointerMove(1, Screen(up));
        Frames();
        Input::PointerUp(1, Screen(up));
        Frames();
    }
    int clicks_ = 0;
};

TEST_F(PointerTest, FindsWhatIsUnderAPointTopmostFirst) {
    GameObject& popup = PanelBox(*canvasObject_, "Popup", {100, 100}, {1300, 1300});
    PanelBox(popup, "Card", {100, 100}, {600, 600});
    GameObject& hidden = PanelBox(popup, "Hidden", {0, 0}, {1200, 1200});
    hidden.SetActive(false);
    GameObject& caption = Box(popup, "Caption", {100, 100}, {600, 600});
    caption.AddComponent<Label>().SetText("no presses");
    GameObject& scroll = PanelBox(popup, "Scroll", {700, 100}, {1100, 500});
    scroll.AddComponent<RectMask>();
    PanelBox(scroll, "Row", {0, 0}, {400, 800});
    Frames();
    EXPECT_EQ(NamesAt({300, 300}), (std::vector<std::string>{"Card", "Popup"}));
    EXPECT_EQ(NamesAt({1000, 400}), (std::vector<std::string>{"Row", "Scroll", "Popup"}));
    EXPECT_EQ(NamesAt({1000, 800}), (std::vector<std::string>{"Popup"}));  // the row, outside its mask
    EXPECT_TRUE(NamesAt({50, 50}).empty());
    EXPECT_TRUE(UiSystem::IsOverInterface(Screen({300, 300})));
    EXPECT_FALSE(UiSystem::IsOverInterface(Screen({50, 50})));
}

TEST_F(PointerTest, ButtonsClickWhenReleasedOverThemselves) {
    GameObject& object = PanelBox(*canvasObject_, "Buy", {100, 100}, {460, 232});
    auto& button = object.AddComponent<Button>();
    GameObject& caption = Box(object, "Caption", {0, 0}, {360, 132});
    caption.AddComponent<Label>().SetText("2,400");
    button.onClick.AddListener({this, &PointerTest::OnClick});
    Frames();

    Tap({200, 150}, {210, 160});  // on the caption, which lets presses through
    EXPECT_EQ(clicks_, 1);
    Tap({200, 150}, {600, 600});
    EXPECT_EQ(clicks_, 1);
    button.interactable = false;
    Tap({200, 150}, {200, 150});
    EXPECT_EQ(clicks_, 1);
    button.interactable = true;
    button.onClick.RemoveListener({this, &PointerTest::OnClick});
    Tap({200, 150}, {200, 150});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerTest, ButtonsAreHeldOnlyWhileTheFingerIsOnThem) {
    GameObject& object = PanelBox(*canvasObject_, "Buy", {100, 100}, {460, 232});
    auto& button = object.AddComponent<Button>();
    PanelBox(*canvasObject_, "Cover", {300, 100}, {460, 232});
    Frames();
    Input::PointerDown(1, Screen({150, 150}), false);
    Frames();
    EXPECT_TRUE(button.held());
    Input::PointerMove(1, Screen({150, 600}));
    Frames();
    EXPECT_FALSE(button.held());
    Input::PointerUp(1, Screen({150, 600}));
    Frames();
    Input::PointerDown(1, Screen({400, 150}), false);  // on the cover, which has no handler
    Frames();
    EXPECT_FALSE(button.held());
    Input::PointerUp(1, Screen({400, 150}));
    Frames();
}

// A small close button takes a finger over its whole touch area, but a picture on top keeps its presses, and so
// does a neighbouring button's picture that the area reaches over.
TEST_F(PointerTest, AButtonTakesPressesOverItsTouchAreaBeyondItsPicture) {
    GameObject& object = PanelBox(*canvasObject_, "Close", {200, 200}, {300, 300});
    auto& button = object.AddComponent<Button>();
    button.touchSize = {160, 120};
    button.onClick.AddListener({this, &PointerTest::OnClick});
    PanelBox(*canvasObject_, "Later", {300, 200}, {400, 300});
    int below = 0;
    auto& neighbour = PanelBox(*canvasObject_, "Below", {200, 40}, {300, 190}).AddComponent<Button>();
    neighbour.touchSize = {0, 200};
    neighbour.onClick.AddListener([&below] { ++below; });
    Frames();
    EXPECT_EQ(button.TouchArea({{200, 200}, {300, 300}}), (Rect{{170, 190}, {330, 310}}));

    Tap({175, 305}, {175, 305});  // past the picture, inside the area
    EXPECT_EQ(clicks_, 1);
    Tap({165, 250}, {165, 250});  // past the area
    Tap({310, 250}, {310, 250});  // inside the area, under the later sibling
    Tap({250, 185}, {250, 185});  // on the picture below, which the area reaches over
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(below, 1);
    Tap({250, 205}, {250, 205});  // on the close button's picture, which the area below reaches over
    EXPECT_EQ(clicks_, 2);
    EXPECT_EQ(below, 1);
    // Sliding out of the picture but not out of the area keeps the button held.
    Input::PointerDown(1, Screen({250, 250}), false);
    Frames();
    Input::PointerMove(1, Screen({180, 250}));
    Frames();
    EXPECT_TRUE(button.held());
    Input::PointerUp(1, Screen({180, 250}));
    Frames();
    EXPECT_EQ(clicks_, 3);
}

TEST_F(PointerTest, AButtonDestroyedByItsOwnClickEndsThePressSafely) {
    GameObject& object = PanelBox(*canvasObject_, "Close", {100, 100}, {216, 216});
    auto& button = object.AddComponent<Button>();
    button.onClick.AddListener([&object, this] {
        ++clicks_;
        GameObject::Destroy(object);
    });
    Frames();
    Tap({150, 150}, {150, 150});
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks_, 1);
}

}  // namespace
}  // namespace mw
