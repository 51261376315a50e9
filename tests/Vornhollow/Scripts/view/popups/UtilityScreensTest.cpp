/*
 * Drives the resource popups by calling their public handlers and reading back the fields of their
 * views. The fixture prepares a bought home, one bought electricity structure and one that is
 * still for sale, so the same city offers a filled list, an empty list and something to build. The
 * popups are reached through their static instances, so the canvas has to be built before a test
 * body runs. Cash is written straight into the player's city record, which lets a test put it just
 * below or exactly at a price.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/BuyResourceStructureCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonWithLevel.h"
#include "Vornhollow/Scripts/view/popups/resources/RequestResourceStructurePopup.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourceButton.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupHeadRow.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupRow.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupStructureRow.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupTotalElementsRow.h"
#include "Vornhollow/TestContent.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

// The utilities popup, the popup that builds a supply structure and the need-and-stock button, from their screens.
namespace Vornhollow {
namespace {

using enum MapElementType;

// The bodies use the uids as plain numbers: structure 1 is built and structure 2 is not. Changing
// either purchase in SetUp changes the counts and the level texts expected below.
class UtilityScreensTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // A fatal failure here leaves SetUp, and gtest then skips the test body, so no body runs
        // against missing content.
        ASSERT_TRUE(UseTestContent());
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        home = &AddBuilding(1, BuildingOperation::RESIDENTS, 2);
        home->resourceFlags = 1 << 2;
        solar = &AddStreetElement(1, RESOURCE_ELECTRICITY, 2);
        solar->gameObject().SetName("ElectricalSolarpanels");
        spare = &AddStreetElement(2, RESOURCE_ELECTRICITY, 2);
        spare->gameObject().SetName("ElectricalSolarpanels (1)");
        // Both structures belong to this district, while the next one holds no buildings or
        // structures. That is where the total of two comes from.
        District& district = AddDistrict("First", 1, 2, {home}, {solar, spare});
        District& next = AddDistrict("Next", 2, 3, {});
        LoadCity({home});
        for (StreetElement* element : {solar, spare}) StreetProxy::instance().AddSE(element);
        LoadDistricts({&district, &next});
        // Has to come before the two purchases, which are paid in soft currency. The rest also
        // pays for the level-ups of structure 1.
        player.GetCityPlayerData()->softCurrency = 1e7f;
        BuyBuildingCmd().Run(1, Currency::SOFT, false);
        BuyResourceStructureCmd().Run(1, Currency::SOFT);
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingReferences* home = nullptr;
    StreetElement* solar = nullptr;
    StreetElement* spare = nullptr;
};

// The total counts structures and the list shows built ones, so the two differ here: one row, but
// "1/2", because the unbuilt structure 2 counts in the second number.
TEST_F(UtilityScreensTest, ThePopupListsTheBuiltStructuresAndCountsThemAgainstAllInTheOpenDistricts) {
    auto& popup = *ResourcesPopup::instance;
    popup.Show(ResourceType::ELECTRICITY, nullptr);
    EXPECT_EQ(popup.shown(), ResourceType::ELECTRICITY);
    ASSERT_EQ(popup.rows().size(), 1u) << "only the built structure has a row";
    EXPECT_EQ(popup.rows()[0]->Uid(), 1);
    EXPECT_EQ(popup.totalElementsRow->value->text(), "1/2");
    EXPECT_TRUE(popup.vidButton->activeSelf());
    EXPECT_EQ(popup.vidButtonText->text(), "x2");
    EXPECT_EQ(popup.headRow->title->text(), "Power");
    EXPECT_NE(popup.productionRow->valueText->text().find("/s"), std::string::npos);
    auto* structures = popup.resourcesListContainer->parent()->GetComponent<mw::RectTransform>();
    // Kept for its range check only. The upper bound of 400 catches a list that takes the full
    // scroll height although it has a single row.
    const float oneRow = structures->sizeDelta.y;
    EXPECT_GT(oneRow, 0);
    EXPECT_LT(oneRow, 400) << "the list is as tall as its one row, not as the room it may scroll in";

    popup.Hide();
    // The city has no water structure, so the same popup has to fall back to "0/0" and a list
    // height of 0. A row left from the electricity list may still be in rows(), but then it must
    // be inactive.
    popup.Show(ResourceType::WATER, nullptr);
    EXPECT_TRUE(popup.rows().empty() || !popup.rows()[0]->gameObject().activeSelf()) << "rows are pooled";
    EXPECT_EQ(popup.totalElementsRow->value->text(), "0/0");
    EXPECT_EQ(structures->sizeDelta.y, 0);
}

// The close action belongs to one opening. The first close raises the counter from 0 to 1; the
// second opening passes no action, so a counter of 2 would mean that the old one was kept.
TEST_F(UtilityScreensTest, ClosingRunsTheCloseActionOnceAndAnUnknownUtilityShowsNothing) {
    auto& popup = *ResourcesPopup::instance;
    int closed = 0;
    popup.Show(ResourceType::GARBAGE, [&closed] { ++closed; });
    popup.OnCloseButton();
    popup.Show(ResourceType::GARBAGE, nullptr);
    popup.OnCloseButton();
    EXPECT_EQ(closed, 1);
    popup.Show(ResourceType::UNDEFINED, nullptr);
    EXPECT_EQ(popup.shown(), ResourceType::UNDEFINED);
}

// Structure 1 starts at level 1 of 10, so nine of the twelve presses raise it and the last three
// must leave it at 10 without logging an error.
TEST_F(UtilityScreensTest, AStructureLevelsUpFromItsRowAndStopsAtTheTop) {
    auto& popup = *ResourcesPopup::instance;
    popup.Show(ResourceType::ELECTRICITY, nullptr);
    ResourcesPopupStructureRow& row = *popup.rows()[0];
    EXPECT_EQ(row.buyButton->topLevelText->text(), "1/10");
    EXPECT_TRUE(row.addValueText->gameObject().activeSelf());
    // Created after the popup is open, so that the errors compared at the end come from the
    // presses and the redraw.
    LogCapture log;
    for (int i = 0; i < 12; ++i) row.OnUpgradeButton();
    EXPECT_EQ(ResourceProxy::instance().GetUpgradeLevel(1), 10);
    EXPECT_EQ(row.buyButton->topLevelText->text(), "10/10") << "each level-up redraws the row";
    EXPECT_TRUE(row.buyButton->MaxReached);
    row.UpdateValues(false);
    EXPECT_FALSE(row.addValueText->gameObject().activeSelf()) << "no gain is offered past the top level";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// Uses structure 2, the one SetUp leaves unbuilt. One coin below the price must change nothing and
// keep the popup open; the exact price must build the structure and close it.
TEST_F(UtilityScreensTest, TheBuildPopupWantsItsPriceAndBuildsTheStructure) {
    auto& popup = *RequestResourceStructurePopup::instance;
    popup.Show(2);
    // The big picture over the name, not the small one of the production row below it.
    ASSERT_TRUE(popup.resourcesIcon);
    EXPECT_EQ(popup.resourcesIcon->gameObject().parent()->name(), "Tile");
    EXPECT_TRUE(popup.resourcesIcon->texture);
    // A price of 0 would make the refusal below meaningless, so it is ruled out first.
    EXPECT_GT(popup.price(), 0);
    EXPECT_EQ(popup.costsText->text(), DefaultPopup::CurrencyShort(popup.price()));
    EXPECT_EQ(popup.rowProduction->titleText->text(), "Production") << "a title, not the word after a number";
    player.GetCityPlayerData()->softCurrency = popup.price() - 1;
    popup.OnButtonBuildSC();
    EXPECT_FALSE(spare->ElementIsActive());
    EXPECT_TRUE(popup.content->activeSelf()) << "it stays open";
    player.GetCityPlayerData()->softCurrency = popup.price();
    popup.OnButtonBuildSC();
    EXPECT_TRUE(spare->ElementIsActive());
    EXPECT_FALSE(popup.content->activeSelf());
}

// The button is put together by hand, without a screen file, so the references it draws with have
// to be set before Setup runs.
TEST_F(UtilityScreensTest, TheButtonComparesRoundedValuesAndShowsNoArrowWithoutStock) {
    auto& object = mw::GameObject::Create("Need");
    auto& button = object.AddComponent<ResourceButton>();
    auto& stock = mw::GameObject::Create("Stock", &object).AddComponent<mw::UiImage>();
    button.botBg = mw::Ref(&stock);
    // The two colours must differ, or the checks below could not tell a covered need from a short
    // one.
    button.coveredColor = mw::Color::Hex(0x00FF00);
    button.shortColor = mw::Color::Hex(0xFF0000);
    button.upIcon = mw::Ref(&mw::GameObject::Create("Up", &object));
    button.downIcon = mw::Ref(&mw::GameObject::Create("Down", &object));
    // Both 3.4 and 2.6 round to 3, so the need counts as covered. Comparing the raw values would
    // give the short colour, since 3.4 is more than 2.6.
    button.Setup(ResourceType::WATER, 3.4f, 2.6f);
    EXPECT_EQ(button.CurrentValue(), 3);
    EXPECT_EQ(button.AvailableValue(), 3);
    EXPECT_EQ(stock.color, button.coveredColor);
    button.UpdateNumbers(4, 2);
    EXPECT_EQ(stock.color, button.shortColor);
    // The fixture's city has no water structure, so neither arrow may show after the refresh.
    button.UpdateAvailableValue();
    EXPECT_FALSE(button.upIcon->activeSelf());
    EXPECT_FALSE(button.downIcon->activeSelf());
}

}  // namespace
}  // namespace Vornhollow
