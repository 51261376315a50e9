/*
 * Plays through the building popups the way a player would and checks what changes in the proxies,
 * on the buttons and in the preview. The fixture sets up four unbought buildings, loads them,
 * builds the popup canvas and then starts recording sounds. Tests buy what they need, show a
 * popup, press a button or call its handler, and compare the drawn text with the building's
 * record. Popups, rows and preview camera are reused between showings, so several tests show twice
 * in a row to find state left behind.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/view/common/CommonAlertButton.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonLarge.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonWithLevel.h"
#include "Vornhollow/Scripts/view/common/CommonDataRow.h"
#include "Vornhollow/Scripts/view/common/PrefabCam.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewExtensionEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewLevelEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPopup.h"
#include "Vornhollow/Scripts/view/popups/city/BuyReqularBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/city/CommonBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourceButton.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RawImage.h"

// The building popups as the popup layer builds them from their screen files, over a small city built in code.
namespace Vornhollow {
namespace {

using enum BuildingOperation;

// The home has two extensions, the shop one, and the station and the police have none. Several
// tests count rows by these numbers.
class BuildingPopups : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The root has to be set before the canvas is built, and the cache is cleared so that a
        // screen file read under another root is not used again.
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        // Starts without service records. Buying a home later brings in crime, which the
        // department tests depend on.
        CHFProxy::instance().ReadData(0, std::nullopt);
        home = &AddBuilding(1, RESIDENTS);
        AddExtension("Antenna_01", {home});
        AddExtension("Solar_Panels_01", {home});
        shop = &AddBuilding(2, STORE);
        AddExtension("Billboard_01", {shop});
        station = &AddBuilding(3, TRAINSTATION);
        police = &AddBuilding(4, POLICEDEP);
        District& district = AddDistrict("First", 1, 1, {home, shop, station, police});
        District& next = AddDistrict("Next", 2, 2, {});
        LoadCity({home, shop, station, police});
        LoadDistricts({&district, &next});
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        // Recording starts last, so sounds made while the city was set up do not count.
        sounds.clear();
        SoundProxy::instance().StartListening(SoundProxy::EVENT_PLAY_ONCE,
                                              [this](const EventData& d) { sounds.push_back(d.DataString()); });
    }

    /// The preview camera as the main scene holds it, with a model for every building of the city.
    PrefabCam& PreviewCamera() {
        mw::GameObject& stage = mw::GameObject::Create("Stage");
        mw::GameObject& container = mw::GameObject::Create("Container", &stage);
        mw::GameObject& camera = mw::GameObject::Create("PrefabCam", &stage);
        camera.AddComponent<mw::Camera>();
        auto& cam = camera.AddComponent<PrefabCam>();
        // The camera puts its copy of a building under this object, which is why the preview tests
        // count its children.
        cam.container = mw::Ref<mw::GameObject>(&container);
        // The preview copies a building's prefab. The tests look at the number, layer and scale of
        // the copies, not at their shape, so one prefab serves the four buildings.
        for (auto* building : {home, shop, station, police}) building->prefab = mw::Prefab::Load("UI/TermsDialog");
        return cam;
    }
    // Sets the cash anew before buying, so afterwards the player still has plenty. Tests about a
    // lack of money must therefore set their amount after this call.
    void Buy(BuildingReferences& building) {
        player.GetCityPlayerData()->softCurrency = 1e9f;
        BuyBuildingCmd().Run(building.uid, Currency::SOFT, false);
    }
    // Invokes the click event of the button on the same object, so the connection from button to
    // handler is tested as well.
    static void Press(mw::Component& on) { on.GetComponent<mw::Button>()->onClick.Invoke(); }
    static void Press(const mw::Ref<CommonBuyButtonWithLevel>& button) { Press(*button); }
    static std::string Text(const mw::Ref<mw::Label>& label) { return label->text(); }
    // Rows are pooled, so the list can hold more rows than the building has extensions. The active
    // ones are those on show.
    std::vector<BuildingOverviewExtensionEntry*> ShownRows(BuildingOverviewPopup& popup) const {
        std::vector<BuildingOverviewExtensionEntry*> rows;
        for (const auto& row : popup.extensionRows)
            if (row->gameObject().activeSelf()) rows.push_back(row.TryGet());
        return rows;
    }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingProxy& buildings = BuildingProxy::instance();
    BuildingReferences* home = nullptr;
    BuildingReferences* shop = nullptr;
    BuildingReferences* station = nullptr;
    BuildingReferences* police = nullptr;
    // Names of the sounds played, in order. Tests clear it right before a press to see that press
    // alone.
    std::vector<std::string> sounds;
};

// Follows the rent from level 1 to 2, then to the top. The drawn level and the stored price have
// to match the record after the first press, not at the next opening.
TEST_F(BuildingPopups, ALevelPressRaisesTheRentAndTheRowShowsTheNextLevelAndItsPrice) {
    Buy(*home);
    auto& popup = *BuildingOverviewPopup::instance;
    popup.Show(home->uid);
    ASSERT_TRUE(popup.content->activeSelf());
    auto& rent = *popup.rentEntry;
    EXPECT_EQ(Text(rent.buyButton->topLevelText), "1/10");

    sounds.clear();
    Press(rent.buyButton);
    const auto record = buildings.GetActiveBuildingDataByUid(home->uid);
    EXPECT_EQ(record->GetRentLevel(), 2);
    EXPECT_EQ(Text(rent.buyButton->topLevelText), "2/10");
    EXPECT_FLOAT_EQ(rent.curUpgradeCosts, record->GetRentLevelupCosts());
    EXPECT_EQ(sounds.front(), SoundProxy::SND_BUTTON_CLICK);

    while (!record->MaxRentReached()) Press(rent.buyButton);
    // At the top the button shows a dash text in place of a price, since there is no next level to
    // pay for.
    EXPECT_EQ(Text(rent.buyButton->topLevelText), "10/10");
    EXPECT_EQ(Text(rent.buyButton->priceText), "--");
    const float cash = player.SoftCurrency();
    sounds.clear();
    Press(rent.buyButton);
    // Compares the whole list, so a click sound or a second error sound would fail too. The
    // refused press must cost nothing.
    EXPECT_EQ(sounds, std::vector<std::string>{SoundProxy::SND_ERROR});
    EXPECT_EQ(player.SoftCurrency(), cash);
}

TEST_F(BuildingPopups, WithoutTheCashALevelPressChangesNothing) {
    Buy(*home);
    auto& popup = *BuildingOverviewPopup::instance;
    popup.Show(home->uid);
    // Set after the purchase, which leaves far more. One coin is too little for the level, so both
    // level and cash must stay as they are.
    player.GetCityPlayerData()->softCurrency = 1;
    Press(popup.apartmentsEntry->buyButton);
    EXPECT_EQ(buildings.GetActiveBuildingDataByUid(home->uid)->GetApartmentsLevel(), 1);
    EXPECT_EQ(player.SoftCurrency(), 1);
}

// Buying an extension changes the price of the next levels, so the open popup has to redraw
// entries that were not pressed. Otherwise the button would show one price and charge another.
TEST_F(BuildingPopups, BuyingAnExtensionRedrawsTheLevelPricesItRaised) {
    Buy(*home);
    auto& popup = *BuildingOverviewPopup::instance;
    popup.Show(home->uid);
    const float apartmentsBefore = popup.apartmentsEntry->curUpgradeCosts;
    ASSERT_EQ(ShownRows(popup).size(), 2u);

    Press(*ShownRows(popup).front()->gameObject().FindDeep("Button")->GetComponent<mw::Button>());
    const auto record = buildings.GetActiveBuildingDataByUid(home->uid);
    // Fatal on purpose: if the extension did not raise the price, an entry that was not redrawn
    // would pass the checks below.
    ASSERT_GT(record->GetApartmentsLevelupCosts(), apartmentsBefore) << "the extension raised the price";
    EXPECT_FLOAT_EQ(popup.apartmentsEntry->curUpgradeCosts, record->GetApartmentsLevelupCosts());
    EXPECT_FLOAT_EQ(popup.rentEntry->curUpgradeCosts, record->GetRentLevelupCosts());
    // The bought extension leaves the list of offers, so two rows become one.
    EXPECT_EQ(ShownRows(popup).size(), 1u);

    // A smaller balance makes the difference exact enough to compare. Near 1e9 neighbouring floats
    // are 64 apart, near 1e6 only 0.0625.
    player.GetCityPlayerData()->softCurrency = 1e6f;
    const float shown = popup.apartmentsEntry->curUpgradeCosts;
    Press(popup.apartmentsEntry->buyButton);
    EXPECT_FLOAT_EQ(1e6f - player.SoftCurrency(), shown) << "the price charged is the one on the button";
}

// The home fills two pooled rows and the shop needs one, so a row of the home is left over.
// Folding hides the list, and unfolding must bring back one row, not two.
TEST_F(BuildingPopups, UnfoldingTheExtensionsShowsOnlyTheRowsOfTheBuildingShown) {
    Buy(*home);
    Buy(*shop);
    auto& popup = *BuildingOverviewPopup::instance;
    popup.Show(home->uid);
    popup.Hide();
    popup.Show(shop->uid);
    ASSERT_EQ(ShownRows(popup).size(), 1u);
    popup.OnExtensionParentClick();
    EXPECT_TRUE(ShownRows(popup).empty());
    EXPECT_TRUE(popup.extensionStateArrows[1]->activeSelf());
    popup.OnExtensionParentClick();
    ASSERT_EQ(ShownRows(popup).size(), 1u) << "the pooled row of the home stays hidden";
    // Proves that the visible row belongs to the shop: its extension is "Billboard_01", and the
    // short name has lost the digits.
    EXPECT_EQ(ShownRows(popup).front()->extensionData.shortName, "Billboard_");
}

// Tries the purchase at both sides of the limit. With one coin too few there is no active record
// and the popup stays; with the exact price the record appears, the popup closes and the balance
// is 0.
TEST_F(BuildingPopups, ThePurchasePopupBuysForCashAndClosesOrShakesAndStaysOpen) {
    Buy(*home);
    auto& popup = *BuyReqularBuildingPopup::instance;
    popup.Show(shop->uid);
    EXPECT_TRUE(popup.buyScButton->gameObject().activeSelf());
    EXPECT_FALSE(popup.buyHcButton->gameObject().activeSelf()) << "a building that builds at once has no gem price";
    EXPECT_TRUE(popup.incomeRow->activeSelf());
    EXPECT_FALSE(popup.chfRow->activeSelf());

    player.GetCityPlayerData()->softCurrency = popup.scPrice - 1;
    popup.OnSoftCurrencyButton();
    EXPECT_FALSE(buildings.GetActiveBuildingDataByUid(shop->uid));
    EXPECT_TRUE(popup.content->activeSelf());

    player.GetCityPlayerData()->softCurrency = popup.scPrice;
    popup.OnSoftCurrencyButton();
    EXPECT_TRUE(buildings.GetActiveBuildingDataByUid(shop->uid));
    EXPECT_FALSE(popup.content->activeSelf());
    EXPECT_EQ(player.SoftCurrency(), 0) << "exactly the price shown";
}

// The row for the service rate depends on the city having a record of that service, not on the
// building alone. The same popup is shown with the record and again after it is gone.
TEST_F(BuildingPopups, ADepartmentShowsTheFallOfItsRateOnlyOnceTheCityHasTheService) {
    Buy(*home);
    auto& popup = *BuyReqularBuildingPopup::instance;
    popup.Show(police->uid);
    EXPECT_FALSE(popup.incomeRow->activeSelf());
    EXPECT_TRUE(popup.chfRow->activeSelf()) << "the home made the city reach crime";

    // Reading empty data drops the crime record that came with the home. Showing the popup again
    // makes it read the new state.
    CHFProxy::instance().ReadData(0, std::nullopt);
    popup.Show(police->uid);
    EXPECT_FALSE(popup.chfRow->activeSelf()) << "no service record: nothing to read";
    // The second value is higher than the first, so there is no fall to report and the text stops
    // at "0%" instead of turning the sign.
    EXPECT_EQ(BuyReqularBuildingPopup::CHFChangeText(0.2f, 0.3f), "0%");
}

// The station has no service and the police has crime, so showing them one after the other checks
// that the shared popup hides the service parts and brings them back.
TEST_F(BuildingPopups, AServiceBuildingOfNoServiceHidesTheServiceRowAndItsButtons) {
    Buy(*home);
    Buy(*station);
    Buy(*police);
    auto& popup = *CommonBuildingPopup::instance;
    popup.Show(station->uid);
    EXPECT_FALSE(popup.rowCHF->gameObject().activeSelf());
    EXPECT_FALSE(popup.buyButtonUpgrade->gameObject().activeSelf());
    EXPECT_FALSE(popup.overviewButton->activeSelf());
    // The parent of the upgrade button is hidden too, as it would take up room in the layout with
    // nothing in it.
    EXPECT_FALSE(popup.buyButtonUpgrade->gameObject().parent()->activeSelf()) << "no empty strip under the needs";
    popup.Hide();

    ASSERT_TRUE(CHFProxy::instance().HasData(CHFType::CRIME));
    popup.Show(police->uid);
    EXPECT_TRUE(popup.rowCHF->gameObject().activeSelf());
    EXPECT_TRUE(popup.buyButtonUpgrade->gameObject().activeSelf());
    EXPECT_TRUE(popup.buyButtonUpgrade->gameObject().parent()->activeSelf());
    EXPECT_FALSE(popup.rowCHF->shownValue().empty());
}

// The popup holds one button per utility in the order of AllResources and hides those the building
// does not use. Position therefore decides which utility a button stands for.
TEST_F(BuildingPopups, AServiceBuildingShowsAButtonForEachUtilityItUsesGreyedWhilePaused) {
    police->resourceFlags = 1 << 2;  // electricity only
    Buy(*home);
    Buy(*police);
    // Utilities count from the second district on.
    BuildingProxy::instance().GetActiveBuildingDataByUid(police->uid)->districtLevel =
        BalanceGlobals::MIN_DISTRICT_LEVEL_FOR_RESOURCES;
    const auto usage = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(police->uid);
    // Checks the starting point: one utility in use and one not, so the loop meets both a shown
    // and a hidden button.
    ASSERT_TRUE(usage.HasValue(ResourceType::ELECTRICITY));
    ASSERT_FALSE(usage.HasValue(ResourceType::WATER));
    auto& popup = *CommonBuildingPopup::instance;
    popup.Show(police->uid);
    ASSERT_EQ(popup.resourceButtons.size(), ResourceTypeUtil::AllResources.size());
    EXPECT_TRUE(popup.resourcesRow->activeSelf());
    for (std::size_t i = 0; i < ResourceTypeUtil::AllResources.size(); ++i) {
        const ResourceType rt = ResourceTypeUtil::AllResources[i];
        ResourceButton& button = *popup.resourceButtons[i];
        EXPECT_EQ(button.rtype(), rt);
        EXPECT_EQ(button.gameObject().activeSelf(), usage.GetValueByTypePerTick(rt) > 0) << mw::EnumName(rt);
        // Checked for hidden buttons as well, so that the colour change after the pause is known
        // to start from black.
        EXPECT_EQ(button.text->color, (mw::Color{0, 0, 0, 1}));
    }
    // The popup is not shown again after the command, so it has to react to the pause by itself
    // while it is open.
    PauseBuildingCmd().Run(police->uid, true, false);
    for (auto& button : popup.resourceButtons) EXPECT_EQ(button->text->color, BuildingPopup::kPausedNumbers);
}

TEST_F(BuildingPopups, TwoPreviewsInARowLeaveOneCopyAndStoppingLeavesNone) {
    PrefabCam& cam = PreviewCamera();
    // Lets the new camera component run once, after which it has switched its own object off.
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    mw::GameObject& camera = cam.gameObject();
    EXPECT_FALSE(camera.activeSelf()) << "idle until a preview starts";
    mw::RawImage& image = mw::GameObject::Create("Image").AddComponent<mw::RawImage>();

    cam.StartRenderInto(image, *home);
    cam.StartRenderInto(image, *home);
    // Gives a copy dropped by the second start a frame to disappear before the children are
    // counted.
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    ASSERT_EQ(cam.container->children().size(), 1u);
    EXPECT_TRUE(camera.activeSelf());
    // The copy must carry the preview layer, which keeps it apart from objects on other layers.
    EXPECT_EQ(cam.container->children().front()->layer(), PrefabCam::kLayer);

    cam.StopRender();
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_TRUE(cam.container->children().empty());
    EXPECT_FALSE(camera.activeSelf());

    // A tower is shown smaller, so that the camera keeps its roof in the picture.
    home->size.y = 48;
    cam.StartRenderInto(image, *home);
    ASSERT_EQ(cam.container->children().size(), 1u);
    // With a height of 48 the copy must be scaled below one half.
    EXPECT_LT(cam.container->children().front()->transform().localScale().y, 0.5f);
}

// Opening the overview closes the purchase popup, and that closing must not stop a preview that by
// now belongs to the other popup.
TEST_F(BuildingPopups, APopupThatClosesAsAnotherOpensLeavesTheNewPreviewRunning) {
    PrefabCam& cam = PreviewCamera();
    Buy(*home);
    BuyReqularBuildingPopup::instance->Show(shop->uid);
    auto& overview = *BuildingOverviewPopup::instance;
    overview.Show(home->uid);
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_FALSE(BuyReqularBuildingPopup::instance->content->activeSelf());
    // The camera's current image tells whose preview is running. One child shows that the copy of
    // the shop has made way for the home.
    EXPECT_EQ(cam.currentImg.TryGet(), overview.renderImg.TryGet());
    EXPECT_EQ(cam.container->children().size(), 1u);

    // Here the popup that closes is the one that owns the preview, so the container must be empty
    // afterwards.
    overview.Hide();
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_TRUE(cam.container->children().empty());
}

}  // namespace
}  // namespace Vornhollow
