/*
 * Checks where row, column and grid layouts put their children, in exact canvas coordinates. Each
 * test builds a container with Box, adds children with Item, runs UiSystem::LayoutAll and reads
 * the results with At. Changed settings take effect at the next LayoutAll, so each change is
 * followed by one before the rectangles are read. Canvas y counts upwards, so the first child of a
 * column or grid has the highest y.
 */
#include <gtest/gtest.h>

#include "../CountedAllocations.h"
#include "UiTestSupport.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"

namespace mw {
namespace {

class LayoutGroupTest : public test::UiTest {
protected:
    GameObject& Item(GameObject& parent, Vec2 size) {
        return Box(parent, "Item" + std::to_string(parent.childCount()), {0, 0}, size);
    }
    // The index counts inactive and ignored children too, so it is the order of adding and not the
    // place in the layout.
    Rect At(GameObject& parent, std::size_t index) { return RectOf(parent.GetChild(index)).CanvasRect(); }
};

TEST_F(LayoutGroupTest, RowPlacesChildrenLeftToRightWithPaddingSpacingAndAlignment) {
    GameObject& bar = Box(*canvasObject_, "Bar", {0, 100}, {1000, 300});
    auto& row = bar.AddComponent<RowLayout>();
    row.padding = {40, 40, 10, 10};
    row.spacing = 24;
    row.childAlignment = {0, 0.5f};
    Item(bar, {100, 100});
    Item(bar, {200, 50});
    // Inactive, so it takes neither room nor spacing.
    Item(bar, {300, 80}).SetActive(false);
    Item(bar, {50, 180}).AddComponent<LayoutElement>().ignoreLayout = true;
    UiSystem::LayoutAll();
    // Padding leaves y 110 to 290, and a child 100 high centred in those 180 units starts at 110 +
    // 40 = 150. The next begins at x 40 + 100 + 24 = 164.
    EXPECT_EQ(At(bar, 0), (Rect{{40, 150}, {140, 250}}));
    EXPECT_EQ(At(bar, 1), (Rect{{164, 175}, {364, 225}}));
    EXPECT_EQ(At(bar, 3), (Rect{{0, 100}, {50, 280}}));  // where its own anchors put it

    row.childAlignment = {1, 0};
    UiSystem::LayoutAll();
    // Aligned right, the row ends at 1000 - 40 = 960, and aligned low it starts at 100 + 10 = 110.
    EXPECT_EQ(At(bar, 1), (Rect{{760, 110}, {960, 160}}));
}

TEST_F(LayoutGroupTest, ColumnRunsTopDownAndSharesSpareRoomByFlexibleShares) {
    GameObject& list = Box(*canvasObject_, "List", {0, 0}, {600, 1000});
    auto& column = list.AddComponent<ColumnLayout>();
    column.spacing = 20;
    column.sizeChildren = true;
    column.stretchChildren = true;
    Item(list, {100, 200});
    Item(list, {100, 100}).AddComponent<LayoutElement>().flexible = {0, 1};
    Item(list, {100, 100}).AddComponent<LayoutElement>().flexible = {0, 3};
    UiSystem::LayoutAll();
    // 1000 - 400 - 40 = 560 spare: a quarter to the second, three to the third.
    EXPECT_EQ(At(list, 0), (Rect{{0, 800}, {600, 1000}}));
    // The second gets 100 + 140 = 240 and starts 20 below the first, from 780 down to 540. The
    // third gets 100 + 420 = 520 and ends exactly at 0.
    EXPECT_EQ(At(list, 1), (Rect{{0, 540}, {600, 780}}));
    EXPECT_EQ(At(list, 2), (Rect{{0, 0}, {600, 520}}));
}

TEST_F(LayoutGroupTest, EvenSharesSplitARowEquallyWhateverTheChildrensSizes) {
    GameObject& bar = Box(*canvasObject_, "Bar", {0, 0}, {1000, 148});
    auto& row = bar.AddComponent<RowLayout>();
    row.spacing = 40;
    row.evenShares = true;
    Item(bar, {520, 148});
    Item(bar, {420, 148});
    Item(bar, {300, 148}).SetActive(false);
    UiSystem::LayoutAll();
    // Two active children share 1000 - 40, so each is 480 wide; the inactive third gets no share.
    EXPECT_EQ(At(bar, 0), (Rect{{0, 0}, {480, 148}}));
    EXPECT_EQ(At(bar, 1), (Rect{{520, 0}, {1000, 148}}));

    bar.GetChild(1).SetActive(false);
    UiSystem::LayoutAll();
    EXPECT_EQ(At(bar, 0), (Rect{{0, 0}, {1000, 148}})) << "a button alone takes the whole row";

    row.loneShare = 0.75f;
    row.childAlignment = {0.5f, 0.5f};
    UiSystem::LayoutAll();
    // Three quarters of 1000 is 750, which leaves 125 on each side.
    EXPECT_EQ(At(bar, 0), (Rect{{125, 0}, {875, 148}})) << "or its share of it, in the middle";
}

TEST_F(LayoutGroupTest, GroupsSizeThemselvesToTheirChildrenAndLabels) {
    GameObject& card = Box(*canvasObject_, "Card", {100, 100}, {200, 200});
    auto& column = card.AddComponent<ColumnLayout>();
    column.padding = {10, 10, 20, 20};
    column.spacing = 10;
    column.fitWidth = column.fitHeight = true;
    GameObject& row = Box(card, "Row", {0, 0}, {10, 10});
    auto& rowLayout = row.AddComponent<RowLayout>();
    rowLayout.fitWidth = rowLayout.fitHeight = true;
    rowLayout.spacing = 5;
    Item(row, {84, 84});
    GameObject& text = Box(row, "Text", {0, 0}, {10, 10});
    auto& label = text.AddComponent<Label>();
    label.SetText("Apartments");
    label.fontSize = 48;
    rowLayout.sizeChildren = true;
    Item(card, {300, 40});
    UiSystem::LayoutAll();
    UiSystem::LayoutAll();  // settled: a second pass changes nothing

    // The text's size depends on the font, so the expected sizes are built from what the label
    // reports instead of fixed numbers.
    const Vec2 textSize = label.PreferredSize();
    EXPECT_GT(textSize.x, 200);
    const float rowWidth = 84 + 5 + textSize.x;
    const float rowHeight = std::max(84.0f, textSize.y);
    EXPECT_NEAR(RectOf(row).CanvasRect().Size().x, rowWidth, 0.01f);
    const Rect cardRect = RectOf(card).CanvasRect();
    EXPECT_NEAR(cardRect.Size().x, std::max(rowWidth, 300.0f) + 20, 0.01f);
    // The row, the spacing of 10, the item's 40 and the padding of 20 above and below.
    EXPECT_NEAR(cardRect.Size().y, rowHeight + 10 + 40 + 40, 0.01f);
    EXPECT_EQ(cardRect.min, Vec2(100, 100));  // grows from its pivot, the lower left

    label.SetText("Apartments and more");
    UiSystem::LayoutAll();
    EXPECT_GT(RectOf(card).CanvasRect().Size().x, cardRect.Size().x);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
    GameObject& tray = Box(*canvasObject_, "Tray", {0, 0}, {1000, 600});
    auto& grid = tray.AddComponent<GridLayout>();
    grid.cellSize = {200, 224};
    grid.cellSpacing = {24, 24};
    grid.padding = {40, 40, 40, 40};
    for (int i = 0; i < 5; ++i) Item(tray, {1, 1});
    UiSystem::LayoutAll();
    // (1000 - 80 + 24) / 224 = 4 columns.
    EXPECT_EQ(At(tray, 0), (Rect{{40, 336}, {240, 560}}));
    EXPECT_EQ(At(tray, 3), (Rect{{712, 336}, {912, 560}}));
    EXPECT_EQ(At(tray, 4), (Rect{{40, 88}, {240, 312}}));
    grid.columns = 2;
    grid.fitHeight = true;
    UiSystem::LayoutAll();
    // Five children in two columns need three rows, so the height is 672 + 48 + 80 = 800.
    EXPECT_EQ(RectOf(tray).CanvasRect().Size().y, 3 * 224 + 2 * 24 + 80);
}

TEST_F(LayoutGroupTest, LayingOutAgainAllocatesNothing) {
    GameObject& list = Box(*canvasObject_, "List", {0, 0}, {600, 1000});
    auto& column = list.AddComponent<ColumnLayout>();
    column.sizeChildren = true;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = Item(list, {100, 100});
        // Only the first row splits evenly, so both ways of sizing a row are run under the count.
        row.AddComponent<RowLayout>().evenShares = i == 0;
        for (int j = 0; j < 4; ++j) Item(row, {50, 50});
    }
    Item(list, {100, 100}).AddComponent<GridLayout>().cellSize = {10, 10};
    // The first layout happens before counting starts, so buffers that it has to grow don't count;
    // only repeats have to be free of allocations.
    UiSystem::LayoutAll();
    const Rect placed = At(list, 1);
    const test::CountedAllocations allocations;
    for (int i = 0; i < 5; ++i) UiSystem::LayoutAll();
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(At(list, 1), placed);
}

}  // namespace
}  // namespace mw
