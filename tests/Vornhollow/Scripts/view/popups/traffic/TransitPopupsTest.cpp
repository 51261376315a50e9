/*
 * Presses the buttons of the transit and parking popups and checks both the texts shown and the
 * proxies behind them. SetUp loads the city, buys its buildings and only then builds the popup
 * canvas, so the popups start over a finished city. A press runs through the button's own onClick
 * into the proxies, and the popup shows the outcome on that press, on the next Show or on a screen
 * tick. Error sounds are recorded, since a refused press leaves no other trace in the data.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonLarge.h"
#include "Vornhollow/Scripts/view/common/CommonDataRow.h"
#include "Vornhollow/Scripts/view/popups/traffic/ParkingBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/traffic/ParkingBuildingPriceButton.h"
#include "Vornhollow/Scripts/view/popups/traffic/PublicTransportationCarRow.h"
#include "Vornhollow/Scripts/view/popups/traffic/PublicTransportationPopup.h"
#include "Vornhollow/TestContent.h"
#include "engine/core/Translations.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The transit and parking popups as the popup layer builds them from their screen files, in English, over a small
// city built in code: a home and two parking buildings in a district of level 3.
namespace Vornhollow {
namespace {

using enum BuildingOperation;

class TransitPopups : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The expected texts are English ones from the test content, so the set-up stops here if
        // it can't be loaded.
        ASSERT_TRUE(UseTestContent());
        LogProxy::instance().ReadData();
        transit.ReadData(0);
        parking.ReadData(0);
        auto& home = AddBuilding(1, RESIDENTS, 3);
        auto& garage = AddBuilding(2, PARKING, 3);
        auto& otherGarage = AddBuilding(3, PARKING, 3);
        District& district = AddDistrict("First", 1, 3, {&home, &garage, &otherGarage});
        LoadCity({&home, &garage, &otherGarage});
        LoadDistricts({&district});
        // At 1e9 neighbouring floats lie 64 apart, so sums taken from this balance are compared
        // with EXPECT_FLOAT_EQ and not exactly.
        player.GetCityPlayerData()->softCurrency = 1e9f;
        player.playerData->hardCurrency = 1000;
        // Paid in hard currency, so the soft balance is still the full 1e9 when a test starts to
        // spend it.
        for (const int uid : {1, 2, 3}) BuyBuildingCmd().Run(uid, Currency::HARD, false);
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        // Registered last, so the list holds no sound from the purchases above.
        SoundProxy::instance().StartListening(SoundProxy::EVENT_PLAY_ONCE,
                                              [this](const EventData& d) { sounds.push_back(d.DataString()); });
    }
    void TearDown() override {
        // The translations are global, so the English texts are cleared before the next test.
        mw::Translations::Get().Clear();
        CityTest::TearDown();
    }
    // Needs a component whose own object carries the Button; invoking onClick runs the handlers
    // wired to it, as a tap would.
    static void Press(mw::Component& on) { on.GetComponent<mw::Button>()->onClick.Invoke(); }
    static std::string Text(const mw::Ref<mw::Label>& label) { return label->text(); }
    std::vector<CarType> RowTypes() const {
        std::vector<CarType> types;
        for (const auto& row : PublicTransportationPopup::instance->rows) types.push_back(row->type);
        return types;
    }
    // Throws when the city has no row of that kind, so a wrong list fails the test there and then.
    // The reference holds only until the rows are made again, which a change of city brings about.
    PublicTransportationCarRow& Row(CarType ct) const {
        for (const auto& row : PublicTransportationPopup::instance->rows)
            if (row->type == ct) return *row;
        throw std::logic_error("no row of that kind");
    }
    // Joins a button's text with its selected state, so one comparison covers the prices, their
    // order and which single one is chosen.
    std::vector<std::string> RentTexts() const {
        std::vector<std::string> shown;
        for (const auto& button : ParkingBuildingPopup::instance->parkingButtons)
            shown.push_back(Text(button->buttonText) + (button->bgGreen->activeSelf() ? " selected" : ""));
        return shown;
    }

    PlayerProxy& player = PlayerProxy::instance();
    PublicTransportationProxy& transit = PublicTransportationProxy::instance();
    ParkingProxy& parking = ParkingProxy::instance();
    std::vector<std::string> sounds;
};

TEST_F(TransitPopups, EachCityListsItsOwnKindsAndTheRowsAreMadeAgainOnlyAfterACityChange) {
    using enum CarType;
    auto& popup = *PublicTransportationPopup::instance;
    // Sets the city, then opens and closes the popup. The rows are refreshed by Show and outlive
    // Hide, so they can still be read afterwards.
    const auto rowsIn = [&](int city) {
        player.playerData->cityIndex = city;
        popup.Show();
        popup.Hide();
        return RowTypes();
    };
    EXPECT_EQ(rowsIn(0), (std::vector{TAXI, BUS, SCOOLBUS}));
    // Compared by address: an equal list of types alone would not tell kept rows from new ones.
    const auto* first = popup.rows.front().TryGet();
    EXPECT_EQ(rowsIn(0), (std::vector{TAXI, BUS, SCOOLBUS}));
    EXPECT_EQ(popup.rows.front().TryGet(), first) << "kept within one city";
    EXPECT_EQ(rowsIn(2), (std::vector{TAXI, BUS, SCOOLBUS, TRAM}));
    EXPECT_EQ(rowsIn(3), (std::vector{TAXI, BUS, SCOOLBUS, TRAIN, SAILBOAT, YACHT}));
    // A frame passes before the children are counted, so that rows whose removal waits for the end
    // of a frame are no longer in the list.
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_EQ(popup.list->children().size(), 6u) << "the rows of the earlier cities are gone";
}

TEST_F(TransitPopups, ARowShowsCountIncomeAndPriceAndAtItsCapAPressOnlyShakes) {
    // One district allows two taxis, which is the cap that the two presses below reach.
    transit.SetTotalDistricts(1);
    auto& popup = *PublicTransportationPopup::instance;
    popup.Show();
    PublicTransportationCarRow& taxi = Row(CarType::TAXI);
    EXPECT_EQ(Text(taxi.titleText), "Taxi");
    EXPECT_EQ(Text(taxi.buyButton->title), "+1 Taxi");
    Press(*taxi.buyButton);
    Press(*taxi.buyButton);
    EXPECT_EQ(transit.CountCars(CarType::TAXI), 2);
    // The price grows with the number owned: 150,000 for the first taxi and 300,000 for the
    // second.
    EXPECT_FLOAT_EQ(player.SoftCurrency(), 1e9f - 150000 - 300000);
    EXPECT_EQ(Text(taxi.totalText), "2/2");
    // Two taxis at $1,500 a minute each; the change beside it is what one more would add.
    EXPECT_EQ(taxi.dataRow->shownValue(), "$3,000/min");
    EXPECT_EQ(taxi.dataRow->shownChange(), "+$1,500/min");
    // The third taxi's price, 3 x 150,000, is still worked out at the cap, although the button
    // shows Max. in its place.
    EXPECT_EQ(taxi.costs, CurrencyData::SC(450000));
    EXPECT_TRUE(taxi.maxReached);
    EXPECT_EQ(Text(taxi.buyButton->title), "Top level!");
    EXPECT_EQ(Text(taxi.buyButton->value), "Max.");

    sounds.clear();
    Press(*taxi.buyButton);
    EXPECT_EQ(transit.CountCars(CarType::TAXI), 2);
    EXPECT_EQ(sounds, std::vector<std::string>{SoundProxy::SND_ERROR});

    // A district more lifts the cap: the next refresh offers the third taxi again.
    popup.Hide();
    // Set while the popup is closed; Show refreshes the row. The taxi reference is still good
    // because the city has not changed.
    transit.SetTotalDistricts(2);
    popup.Show();
    EXPECT_FALSE(taxi.maxReached);
    EXPECT_EQ(Text(taxi.buyButton->title), "+1 Taxi");
    EXPECT_EQ(Text(taxi.buyButton->value), "450k");
}

TEST_F(TransitPopups, WithoutTheCashTheRowShakesAndNothingIsBought) {
    // Lowered before Show, and short of the price of the first bus.
    player.GetCityPlayerData()->softCurrency = 100000;
    auto& popup = *PublicTransportationPopup::instance;
    popup.Show();
    sounds.clear();
    Press(*Row(CarType::BUS).buyButton);
    EXPECT_EQ(transit.CountCars(CarType::BUS), 0);
    EXPECT_FLOAT_EQ(player.SoftCurrency(), 100000);
    EXPECT_EQ(sounds, std::vector<std::string>{SoundProxy::SND_ERROR});
}

// A rent step is its index x 100 x the district level, so at level 3 the steps are 0, 300, 600 and
// 900.
TEST_F(TransitPopups, TheRentStepsOfLevelThreeAreFreeToNineHundredAndAPressChoosesOne) {
    auto& popup = *ParkingBuildingPopup::instance;
    popup.Show(2);
    EXPECT_EQ(RentTexts(), (std::vector<std::string>{"Free selected", "$300", "$600", "$900"}));
    EXPECT_EQ(Text(popup.incomeValue), "$0/min");
    // Index 2 is the third button, $600; the choice is kept in the parking data and the green
    // background moves with it.
    Press(*popup.parkingButtons[2]);
    EXPECT_EQ(parking.GetParking(2)->selectedPriceIndex, 2);
    EXPECT_EQ(RentTexts(), (std::vector<std::string>{"Free", "$300", "$600 selected", "$900"}));

    // Written straight into the data; the popup picks it up on the tick that follows.
    parking.GetParking(2)->currentWorkloadPercent = 0.25f;
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_EQ(Text(popup.workloadPercentText), "25%");
    // A quarter of 40 spaces taken at $600 each: 10 x 600 = 6,000.
    EXPECT_EQ(Text(popup.incomeValue), "$6,000/min");  // 0.25 x 3 x 2 x 40 x 100

    // Pausing has two effects: the popup shows a dash for the income, and the occupancy the garage
    // aims at drops to 0.
    PauseBuildingCmd().Run(2, true, false);
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_EQ(Text(popup.incomeValue), "-");
    EXPECT_FLOAT_EQ(parking.GetParking(2)->desiredWorkloadPercent, 0);
}

TEST_F(TransitPopups, TheUpgradeRowHidesAtTheTopLevelAndShowsAgainForABuildingBelowIt) {
    auto& popup = *ParkingBuildingPopup::instance;
    // Level 10 is the top, so there is nothing left to sell and the row disappears.
    BuildingProxy::instance().GetActiveBuildingDataByUid(2)->commonBuildingImprovedLevel = 10;
    popup.Show(2);
    EXPECT_FALSE(popup.addMoreParkingSpacesRow->activeSelf());
    EXPECT_EQ(Text(popup.workloadTitle), "Occupancy (10/10)");
    popup.Hide();

    // The same popup instance serves both garages, so the row hidden for the first has to be
    // switched on again for this one.
    popup.Show(3);
    EXPECT_TRUE(popup.addMoreParkingSpacesRow->activeSelf());
    EXPECT_EQ(Text(popup.totalParkingSpacesText), "1/10");
    const auto& upgrade = *popup.addMoreParkingSpacesRow->FindDeep("Button")->GetComponent<mw::Button>();
    upgrade.onClick.Invoke();
    EXPECT_EQ(Text(popup.totalParkingSpacesText), "2/10");
    // One upgrade takes the garage from level 1 to 2 and adds two spaces to its 40.
    EXPECT_EQ(parking.GetParking(3)->totalParkingSpaces, 42);
}

}  // namespace
}  // namespace Vornhollow
