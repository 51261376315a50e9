/*
 * Opens the building popups in their fullest states and checks that texts stay whole, frames stay
 * inside the safe area and buttons are large enough. The fixture opens a stage for the screen
 * under test, loads the city and only then builds the canvas. A test brings the records into the
 * state it needs, shows a popup, settles it and measures it. That order matters, because the
 * popups read their data from shared proxies when they are shown.
 */
#include <string>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/ShowCHFOccurrancePopupCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"
#include "Vornhollow/Scripts/view/common/CommonAlertButton.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonLarge.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonWithLevel.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewExtensionEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewLevelEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPopup.h"
#include "Vornhollow/Scripts/view/popups/city/BuyReqularBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/city/CommonBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/city/ConsumptionRows.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourceButton.h"
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingRows.h"
#include "engine/scene/SceneFiles.h"

// The building popups drawn from their screen files on the screens and in the languages the game ships for, over
// a small city whose home stands in the second district, so that it uses every utility.
namespace Vornhollow {
namespace {

using enum BuildingOperation;
using look::Look;

// The home and the police building start unbought. Tests that need an active record call Buy
// first, since a building has none before that.
class BuildingPopupsLookTest : public CityTest, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The skip returns from SetUp at once, so the pointers stay null, but gtest does not run
        // the body then. It does still call TearDown, so the stage gets closed even when it could
        // not be opened.
        if (!stage_.Open(GetParam())) GTEST_SKIP() << stage_.Why();
        CHFProxy::instance().ReadData(0, std::nullopt);

        home = &AddBuilding(1, RESIDENTS, 2, 2, 6);
        home->resourceFlags = 7;
        // Four extensions give the overview its four rows, which one test below counts.
        for (const char* extension : {"Antenna_01", "Solar_Panels_01", "Water_Tank_01", "Trash_Container_01"})
            AddExtension(extension, {home});
        police = &AddBuilding(2, POLICEDEP);
        District& first = AddDistrict("First", 1, 1, {police});
        District& second = AddDistrict("Second", 2, 2, {home});
        LoadCity({home, police});
        LoadDistricts({&first, &second});
        // Needs the districts loaded above, since it looks the district up by its number.
        DistrictProxy::instance().UnlockDistrict(2, false);
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        Draw();
    }
    // Undoes SetUp in reverse order: the stage goes before the city that was loaded after it was
    // opened.
    void TearDown() override {
        stage_.Close();
        CityTest::TearDown();
    }

    void Draw() { stage_.Draw(); }
    // Draws twelve frames so that layout and opening movement can come to rest before the snapshot
    // and the measuring.
    void Settle(const std::string& name) {
        for (int i = 0; i < 12; ++i) Draw();
        stage_.Snapshot(name);
    }
    // Refills the cash on each call, so an earlier purchase cannot make a later one fail for lack
    // of money.
    void Buy(BuildingReferences& building) {
        PlayerProxy::instance().GetCityPlayerData()->softCurrency = 1e9f;
        BuyBuildingCmd().Run(building.uid, Currency::SOFT, false);
    }

    look::Stage stage_;
    BuildingReferences* home = nullptr;
    BuildingReferences* police = nullptr;
};

// The home is bought but the police building is not, because the purchase popup is for a building
// that is still for sale.
TEST_P(BuildingPopupsLookTest, ThePurchasePopupFitsWithEveryTextWhole) {
    Buy(*home);
    auto& popup = *BuyReqularBuildingPopup::instance;
    popup.Show(police->uid);
    Settle("BuyReqularBuildingPopup");
    look::ExpectWhole(*popup.content, *popup.content->FindDeep("Frame"));
    look::ExpectTappable(popup.buyScButton->gameObject());
    look::ExpectTappable(*popup.content->FindDeep("Close"));
}

TEST_P(BuildingPopupsLookTest, TheOverviewWithFourExtensionsAndItsUtilitiesFits) {
    Buy(*home);
    // Nine calls raise the rent from level 1 to level 10, the top, so the button is measured with
    // its final texts.
    for (int level = 1; level < 10; ++level) BuildingProxy::instance().LevelUpRent(home->uid);
    auto& popup = *BuildingOverviewPopup::instance;
    popup.Show(home->uid);
    Settle("BuildingOverviewPopup");
    // Fatal, because back() below must not be called on an empty list.
    ASSERT_EQ(popup.extensionRows.size(), 4u);
    ASSERT_TRUE(popup.consumptionRows->gameObject().activeSelf()) << "the home uses all three utilities";
    look::ExpectWhole(*popup.content, *popup.content->FindDeep("Frame"));
    EXPECT_TRUE(popup.rentEntry->buyButton->MaxReached) << "the top level reads whole too";
    look::ExpectTappable(popup.rentEntry->buyButton->gameObject());
    look::ExpectTappable(*popup.extensionRows.back()->gameObject().FindDeep("Button"));
    look::ExpectTappable(*popup.content->FindDeep("Stop"));
}

TEST_P(BuildingPopupsLookTest, TheServicePopupWithItsThreeUtilitiesFits) {
    police->resourceFlags = 0b11100;  // electricity, water and garbage
    Buy(*home);
    Buy(*police);
    // The police building stands in the first district, where utilities do not count yet, so its
    // record is lifted to the first level at which they do. The record exists only after the
    // purchase above.
    BuildingProxy::instance().GetActiveBuildingDataByUid(police->uid)->districtLevel =
        BalanceGlobals::MIN_DISTRICT_LEVEL_FOR_RESOURCES;
    auto& popup = *CommonBuildingPopup::instance;
    popup.Show(police->uid);
    Settle("CommonBuildingPopup");
    look::ExpectWhole(*popup.content, *popup.content->FindDeep("Frame"));
    look::ExpectTappable(popup.buyButtonUpgrade->gameObject());
    look::ExpectTappable(*popup.overviewButton);
    for (auto& button : popup.resourceButtons) {
        // A hidden button could have a fine size and still be missing from the screen, so it must
        // be active before it is measured.
        ASSERT_TRUE(button->gameObject().activeSelf()) << button->gameObject().name();
        look::ExpectTappable(button->gameObject());
    }
}

TEST_P(BuildingPopupsLookTest, TheDepartmentPopupWithItsStaffAndCarsFits) {
    police->resourceFlags = 0b11100;
    Buy(*home);
    Buy(*police);
    // Guards the pointer used in the next line: the crime record has to exist by now.
    ASSERT_TRUE(CHFProxy::instance().HasData(CHFType::CRIME));
    // Gives the department cars, so that the cars row is measured with a number in it.
    CHFProxy::instance().GetCHFDataByType(CHFType::CRIME)->totalCars = 2;
    auto& popup = *CHFBuildingPopup::instance;
    popup.Show(police->uid);
    Settle("CHFBuildingPopup");
    look::ExpectWhole(*popup.content, *popup.content->FindDeep("Frame"));
    look::ExpectTappable(*popup.buyButton->FindDeep("Button"));
    look::ExpectTappable(*popup.carsRow->buyCarsButton);
    look::ExpectTappable(*popup.content->FindDeep("Close"));
}

TEST_P(BuildingPopupsLookTest, TheIncidentAlertWithItsCashPriceFits) {
    Buy(*home);
    Buy(*police);
    // Ends the building time of the home, so the incident happens in a finished building.
    BuildingProxy::instance().GetActiveBuildingDataByUid(home->uid)->tickLeftToBuild = 0;
    // The incident names the home by uid, and the command below is given the same uid to find it.
    CHFProxy::instance()
        .GetCHFDataByType(CHFType::CRIME)
        ->occurrencies.push_back(std::make_shared<CHFOccurrence>(
            CHFOccurrence{.uid = 1, .ticksLeft = 420, .buildingUid = home->uid, .textId = 6}));
    District& sixth = AddDistrict("Sixth", 6, 6, {});
    LoadDistricts({&sixth});
    DistrictProxy::instance().UnlockDistrict(6, false);
    // Nothing here keeps the command after this statement, so what the alert's buttons need later
    // must be held elsewhere.
    std::make_shared<ShowCHFOccurrancePopupCmd>()->Run(home->uid);
    auto& alert = *CommonAlertPopup::instance;
    // Without a cash price the alert would be smaller and the test would measure the wrong case,
    // so it stops here.
    ASSERT_TRUE(alert.buttonSc->gameObject().activeSelf());
    Settle("IncidentAlert");
    look::ExpectWhole(*alert.content, *alert.content->FindDeep("Frame"));
    look::ExpectTappable(alert.buttonSc->gameObject());
    look::ExpectTappable(alert.buttonVid->gameObject());
}

// Six screens and five tests make thirty cases. The list is shared, so a screen added there is
// covered here too.
INSTANTIATE_TEST_SUITE_P(Screens, BuildingPopupsLookTest, look::Screens(), look::Name);

}  // namespace
}  // namespace Vornhollow
