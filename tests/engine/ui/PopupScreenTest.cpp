/*
 * Builds a popup from game objects on a 1440 x 2560 canvas, draws it offscreen at half size and
 * checks its rectangles and pixels. The helpers add objects and components and return references,
 * so the test can set the remaining fields on what they return. Sizes flow outwards from the
 * content: the wrapped text gives the card its height, and the card helps to give the popup its
 * own. The checks come last because they need the results of layout and drawing.
 */
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "OffscreenGl.h"
#include "TestPictures.h"
#include "UiTestSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiImage.h"

// A popup put together from the toolkit's components and laid out by its rows and columns alone, as a screen file
// would build it: the check that the pieces work as one.
namespace mw {
namespace {

class PopupScreenTest : public test::UiTest {
protected:
    // Without a GL context the skip returns from here at once, so neither the base set-up nor the
    // coin texture is made, and the test body does not run.
    void SetUp() override {
        if (!gl_.Ready()) GTEST_SKIP() << gl_.Why();
        test::UiTest::SetUp();
        coin_ = std::make_shared<UiTexture>(test::Coin());
    }

    // Inside the fixture and its tests this name hides the type of the same name, which is why the
    // test body has to write ::mw::Rect.
    static RectTransform& Rect(GameObject& object, Vec2 size) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.sizeDelta = size;
        return rect;
    }
    static GameObject& Child(GameObject& parent, std::string name, Vec2 size = {0, 0}) {
        GameObject& object = GameObject::Create(std::move(name), &parent);
        Rect(object, size);
        return object;
    }
    // A lip of 0 means no lip, so a pure black one cannot be asked for here. The lip takes 12
    // units at the bottom of the face, and contents that should look centred on the face leave
    // those 12 free.
    static Panel& Face(GameObject& object, std::uint32_t color, float radius, std::uint32_t lip = 0) {
        auto& panel = object.AddComponent<Panel>();
        panel.color = Color::Hex(color);
        panel.radius = Vec4(radius);
        if (lip) panel.lipColor = Color::Hex(lip), panel.lipHeight = 12;
        return panel;
    }
    // The label's rectangle starts at size zero. A parent layout with sizeChildren or a later
    // Stretch has to give it room.
    static Label& Text(GameObject& parent, std::string text, float size, std::uint32_t color,
                       std::string font = "Black") {
        GameObject& object = Child(parent, "Label");
        auto& label = object.AddComponent<Label>();
        label.SetText(std::move(text));
        label.fontSize = size;
        label.color = Color::Hex(color);
        label.font = std::move(font);
        return label;
    }
    UiImage& Icon(GameObject& parent, float size) {
        GameObject& object = Child(parent, "Icon", {size, size});
        auto& image = object.AddComponent<UiImage>();
        image.texture = coin_;
        return image;
    }
    // The column takes its own size from its children and theirs from what they prefer, so labels
    // made with no size can go straight in.
    static ColumnLayout& Stack(GameObject& object, float spacing) {
        auto& column = object.AddComponent<ColumnLayout>();
        column.spacing = spacing;
        column.childAlignment = {0, 0.5f};
        column.fitWidth = column.fitHeight = true;
        column.sizeChildren = true;
        return column;
    }
    static RowLayout& Line(GameObject& object, float spacing) {
        auto& row = object.AddComponent<RowLayout>();
        row.spacing = spacing;
        row.childAlignment = {0, 0.5f};
        return row;
    }

    // The frame has to run before Read, as At looks at the pixels that were read back. A second
    // call overwrites the same snapshot, so the picture kept is the settled one.
    void Draw() {
        gl_.Clear(0x9CD158);
        Engine::Frame(1.0 / 30, 0, gl_.Width(), gl_.Height());
        gl_.Read();
        if (const char* folder = std::getenv("MARROWICK_SNAPSHOTS")) gl_.SavePng(std::string(folder) + "/Popup.png");
    }
    // One pixel covers two canvas units. Both count y upwards from the bottom, so nothing is
    // flipped: canvas (300, 1000) is pixel (150, 500).
    std::array<int, 4> At(Vec2 canvas) const {
        return gl_.Pixel(static_cast<int>(canvas.x / 2), static_cast<int>(canvas.y / 2));
    }

    // Declared before the texture, so that the context is destroyed after it.
    test::OffscreenGl gl_{720, 1280};
    std::shared_ptr<UiTexture> coin_;
};

TEST_F(PopupScreenTest, RowsAndColumnsBuildAPopupThatFitsItsContent) {
    GameObject& dimmer = Child(*canvasObject_, "Dimmer");
    RectOf(dimmer).Stretch();
    dimmer.AddComponent<Panel>().color = Color::Hex(0x231D40, 0.63f);

    // The height of 0 is a placeholder that fitHeight replaces.
    GameObject& popup = Child(dimmer, "Popup", {1240, 0});
    Face(popup, 0xFFF1D6, 64, 0xD9BE94);
    auto& body = popup.AddComponent<ColumnLayout>();
    // The order is left, right, top, bottom. The top leaves 200 for the header, which the column
    // does not place, and a gap of 24 below it.
    body.padding = {40, 40, 224, 52};
    body.spacing = 24;
    body.stretchChildren = true;
    body.fitHeight = true;

    GameObject& header = Child(popup, "Header", {0, 200});
    auto& headerRect = RectOf(header);
    // Anchored along the whole top edge with the pivot on it, the header is as wide as the popup
    // although its own width is 0, and hangs 200 down.
    headerRect.anchorMin = {0, 1};
    headerRect.anchorMax = {1, 1};
    headerRect.pivot = {0.5f, 1};
    // Without this the column would place the header as one of its rows and add its 200 to the
    // height.
    header.AddComponent<LayoutElement>().ignoreLayout = true;
    Face(header, 0x14939B, 0, 0x0C646E).radius = {64, 64, 0, 0};
    auto& headerRow = Line(header, 24);
    headerRow.padding = {40, 40, 0, 12};
    GameObject& badge = Child(header, "Badge", {124, 124});
    Face(badge, 0xFFFFFF, 62);
    // 20 + 84 + 20 = 124, so the icon fills the badge's inner square exactly.
    Line(badge, 0).padding = {20, 20, 20, 20};
    Icon(badge, 84);
    GameObject& titles = Child(header, "Titles");
    Stack(titles, 0);
    Text(titles, "Building", 36, 0xFFFFFF, "ExtraBold");
    Text(titles, "Apartment House", 72, 0xFFFFFF);
    GameObject& close = Child(header, "Close", {116, 116});
    auto& closeRect = RectOf(close);
    closeRect.anchorMin = closeRect.anchorMax = {1, 0.5f};
    // Measured from the middle of the header's right edge: 40 of margin plus half the width of 116
    // make 98, and 6 is half the lip, which centres the button on the visible face.
    closeRect.anchoredPosition = {-98, 6};
    close.AddComponent<LayoutElement>().ignoreLayout = true;
    Face(close, 0xEE5350, 40, 0xAE2F3B);
    close.AddComponent<Button>();
    Label& cross = Text(close, "\xC3\x97", 80, 0xFFFFFF);
    cross.align = TextAlign::Center;
    RectOf(cross.gameObject()).Stretch();

    GameObject& row = Child(popup, "Rent", {0, 190});
    Face(row, 0xFFFFFF, 40);
    auto& rowLine = Line(row, 24);
    rowLine.padding = {24, 24, 24, 24};
    rowLine.sizeChildren = true;
    GameObject& tile = Child(row, "Tile", {120, 120});
    Face(tile, 0xCDEBF5, 32);
    Line(tile, 0).padding = {18, 18, 18, 18};
    UiImage& fill = Icon(tile, 84);
    fill.filled = true;
    fill.fillAmount = 0.7f;
    GameObject& texts = Child(row, "Texts");
    // The row decides the width here, so the column must not shrink to its texts.
    Stack(texts, 0).fitWidth = false;
    // Takes the width left over in the row, which pushes the buy button against the right padding.
    texts.AddComponent<LayoutElement>().flexible = {1, 0};
    Text(texts, "Rent per apartment", 48, 0x38305A);
    Text(texts, "<color=#1E8535>+24 /min</color> each", 42, 0x71658A, "ExtraBold");
    GameObject& buy = Child(row, "Buy", {360, 132});
    // The row sizes its children by preference, so the button states its size here as well as in
    // its rectangle.
    buy.AddComponent<LayoutElement>().preferredSize = {360, 132};
    Face(buy, 0x2FA83F, 40, 0x1C7530);
    buy.AddComponent<Button>();
    auto& buyLine = Line(buy, 16);
    buyLine.childAlignment = {0.5f, 0.5f};
    // Keeps the icon and the price above the lip.
    buyLine.padding = {0, 0, 0, 12};
    buyLine.sizeChildren = true;
    Icon(buy, 64);
    Text(buy, "2,400", 56, 0xFFFFFF);

    GameObject& card = Child(popup, "Card", {0, 0});
    Face(card, 0xFFFFFF, 40);
    auto& cardColumn = card.AddComponent<ColumnLayout>();
    cardColumn.padding = {40, 40, 32, 32};
    cardColumn.stretchChildren = true;
    // The label gets the card's inner width, wraps to it, and returns the height that fitHeight
    // then passes on to the card.
    cardColumn.sizeChildren = true;
    cardColumn.fitHeight = true;
    Text(card,
         "Raise the rent to earn more cash every minute. <color=#1E8535>Happy tenants</color> pay on time, even "
         "while you are away. \xD0\x90\xD1\x80\xD0\xB5\xD0\xBD\xD0\xB4\xD0\xB0 <color=#EE5350>\xD1\x80\xD0\xB0\xD1"
         "\x81\xD1\x82\xD1\x91\xD1\x82</color> \xD0\xBA\xD0\xB0\xD0\xB6\xD0\xB4\xD1\x8B\xD0\xB9 \xD0\xB4\xD0\xB5\xD0"
         "\xBD\xD1\x8C.",
         42, 0x38305A, "ExtraBold")
        .align = TextAlign::Left;

    GameObject& pause = Child(popup, "Pause", {0, 136});
    Face(pause, 0xFFC93C, 40, 0xD48A12);
    pause.AddComponent<Button>();
    Label& pauseText = Text(pause, "Pause building", 48, 0x38305A);
    pauseText.align = TextAlign::Center;
    RectOf(pauseText.gameObject()).Stretch();
    // Lifts the lower edge above the lip after Stretch has set both corners, so the text is
    // centred on the face.
    RectOf(pauseText.gameObject()).SetOffsetMin({0, 12});

    Draw();
    Draw();  // wrapped text settles its height one layout after its width

    const ::mw::Rect popupRect = RectOf(popup).CanvasRect();
    const ::mw::Rect cardRect = RectOf(card).CanvasRect();
    EXPECT_NEAR(popupRect.Center().x, 720, 0.5f);
    EXPECT_NEAR(popupRect.Center().y, 1280, 0.5f);
    EXPECT_GT(cardRect.Size().y, 3 * 50);  // three lines or more
    // Top padding, row, gap, card, gap, pause button and bottom padding. The fixed parts make 650,
    // so a card 300 high would give a popup of 950.
    EXPECT_NEAR(popupRect.Size().y, 224 + 190 + 24 + cardRect.Size().y + 24 + 136 + 52, 0.5f);
    const ::mw::Rect buyRect = RectOf(buy).CanvasRect();
    // The popup's padding of 40 and the row's of 24: the popup ends at 1340, so the button ends at
    // 1276.
    EXPECT_NEAR(buyRect.max.x, popupRect.max.x - 40 - 24, 0.5f);
    // 4 units up is within the lip of 12, and 30 across is still inside the corner of radius 40.
    EXPECT_TRUE(test::Near(At({buyRect.min.x + 30, buyRect.min.y + 4}), 0x1C7530));
    // 150 below the top is 50 above the header's lower edge, well clear of its lip.
    EXPECT_TRUE(test::Near(At({popupRect.min.x + 200, popupRect.max.y - 150}), 0x14939B));
}

}  // namespace
}  // namespace mw
