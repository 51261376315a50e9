/*
 * Drives the building model through small made-up cities and checks its records, the scene objects
 * it shows and the events it raises. A typical test adds building references, hands them to
 * LoadCity, buys some by uid and then ticks, upgrades or reloads them. The proxy is one shared
 * instance, and later expectations in a test build on the state that earlier steps left, so the
 * order of the calls matters.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/view/common/map/ExtensionUtils.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

class Buildings : public CityTest {
protected:
    // Starts recording the numbers sent with `event`; read them with HeardOf, whose index is the
    // order of the Heard calls. The listener holds its own share of the list, so the list stays
    // valid however long the proxy keeps the listener.
    std::vector<int> Heard(const std::string& event) {
        auto heard = std::make_shared<std::vector<int>>();
        proxy.StartListening(event, [heard](const EventData& data) { heard->push_back(data.DataInt()); });
        heards.push_back(heard);
        return {};
    }
    const std::vector<int>& HeardOf(std::size_t i) const { return *heards[i]; }

    BuildingProxy& proxy = BuildingProxy::instance();
    std::vector<std::shared_ptr<std::vector<int>>> heards;
};

TEST_F(Buildings, RegistrationRefusesWhatCannotBeABuilding) {
    BuildingReferences& a = AddBuilding(1, RESIDENTS);
    BuildingReferences& twin = AddBuilding(1, STORE);
    BuildingReferences& bad = AddBuilding(0, STORE);
    BuildingReferences& excluded = AddBuilding(5, STORE);
    excluded.gameObject().SetTag("ExcludeFromBuilding");
    // Starts from a city without a file, so the only buildings present are those registered below.
    proxy.ReadData(0, std::nullopt);

    // Capturing begins after the load, so the list holds only what registration reports.
    LogCapture log;
    // The repeated reference, the second owner of uid 1 and uid 0 give one error each, in that
    // order, and the null reference below gives the fourth. The tagged building is passed over
    // without a line. Uid 1 still leads to the building that came first.
    for (BuildingReferences* building : {&a, &a, &twin, &bad, &excluded}) proxy.AddBuilding(building);
    proxy.AddBuilding(nullptr);
    EXPECT_EQ(proxy.MaxBuildings(), 2);
    EXPECT_EQ(proxy.GetBuildingRefByUid(1), &a);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"BuildingProxy AddBuilding reference already present",
                                                    "BuildingProxy AddBuilding reference in hashmap already present 1, "
                                                    "name Building_1",
                                                    "BuildingProxy AddBuilding uid invalid 0",
                                                    "BuildingProxy AddBuilding trying to add null reference "}));
}

TEST_F(Buildings, ABoughtBuildingIsShownAndBuildsOverTicks) {
    BuildingReferences& quick = AddBuilding(1, RESIDENTS, 1);
    BuildingReferences& slow = AddBuilding(2, RESIDENTS, 3);
    // Listening begins after the load, so the events counted are those of the purchases made here.
    LoadCity({&quick, &slow});
    Heard(BuildingProxy::EVENT_BUILDING_ACTIVATED);

    proxy.ActivateBuilding(1);
    proxy.ActivateBuilding(2);
    EXPECT_EQ(HeardOf(0), (std::vector<int>{1, 2}));
    EXPECT_TRUE(proxy.dirty);
    EXPECT_TRUE(quick.gameObject().activeSelf());
    // A building of size argument 1 is finished as soon as it is bought: no scaffolding and no
    // waiting, unlike the slow one below, which starts with at least 60 ticks to go.
    EXPECT_FALSE(quick.scaffolding->activeSelf());
    EXPECT_TRUE(proxy.GetActiveBuildingDataByUid(1)->IsBuilt());

    const auto record = proxy.GetActiveBuildingDataByUid(2);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->volume, 15000);
    EXPECT_EQ(record->buildingOperation, RESIDENTS);
    EXPECT_GE(record->tickLeftToBuild, 60);
    EXPECT_TRUE(slow.scaffolding->activeSelf());
    EXPECT_TRUE(proxy.HasWaitingBuilding(RESIDENTS));
    EXPECT_EQ(proxy.GetWaitingBuildingRefereces(UNKNOWN), std::vector<BuildingReferences*>{&slow});

    // Buying the same building twice is refused with an error line: the count stays at 2 and no
    // third event is raised.
    LogCapture log;
    proxy.ActivateBuilding(2);
    EXPECT_EQ(log.errors, std::vector<std::string>{"building state wont change"});
    EXPECT_EQ(proxy.CountBuildingsActivated(), 2);
    EXPECT_EQ(HeardOf(0).size(), 2u);

    // The counter goes 2, 1, 0, and the uid is reported only on the tick that reaches 0. The list
    // is emptied by hand before the third tick, which shows that a finished building is not
    // reported again.
    record->tickLeftToBuild = 2;
    proxy.OnTick();
    EXPECT_TRUE(proxy.completedBuildingsByTick.empty());
    proxy.OnTick();
    EXPECT_EQ(proxy.completedBuildingsByTick, std::vector<int>{2});
    proxy.completedBuildingsByTick.clear();
    proxy.OnTick();
    EXPECT_TRUE(proxy.completedBuildingsByTick.empty());
}

TEST_F(Buildings, ConstructionCanBeShortenedFinishedOrCaughtUp) {
    std::vector<BuildingReferences*> city;
    for (int uid = 1; uid <= 4; ++uid) city.push_back(&AddBuilding(uid, STORE, 4));
    LoadCity(city);
    for (int uid = 1; uid <= 4; ++uid) proxy.ActivateBuilding(uid);
    // The values for uids 1 to 4, in order: an odd number to halve, a long wait to cut short, one
    // to catch up, and one that the next tick finishes.
    const int left[] = {61, 1000, 300, 1};
    for (int uid = 1; uid <= 4; ++uid) proxy.GetActiveBuildingDataByUid(uid)->tickLeftToBuild = left[uid - 1];

    // Halving is whole-number division, so 61 becomes 30 and the odd tick is dropped.
    proxy.CutBuildtimeInHalf(1);
    EXPECT_EQ(proxy.GetActiveBuildingDataByUid(1)->tickLeftToBuild, 30);
    // Completing does not report the building by itself; the next tick does, together with
    // building 4, whose counter goes from 1 to 0.
    proxy.CompleteBuilding(2);
    proxy.OnTick();
    EXPECT_EQ(proxy.completedBuildingsByTick, (std::vector<int>{2, 4}));
    // Halving a finished building leaves it at 0, so it cannot fall back into construction.
    proxy.CutBuildtimeInHalf(4);
    EXPECT_EQ(proxy.GetActiveBuildingDataByUid(4)->tickLeftToBuild, 0);

    Heard(BuildingProxy::EVENT_BUILDING_COMPLETED);
    proxy.completedBuildingsByTick.clear();
    // Catching up subtracts the whole span at once. Building 3 went from 300 to 299 in the tick
    // above and now lands at -701, so a counter below 0 also means built. The scaffolding goes,
    // but neither the list nor the completed event tells of it, unlike a normal tick.
    proxy.CatchUpTicks(1000);
    EXPECT_EQ(proxy.GetActiveBuildingDataByUid(3)->tickLeftToBuild, 299 - 1000);
    EXPECT_FALSE(city[2]->scaffolding->activeSelf());
    EXPECT_TRUE(proxy.completedBuildingsByTick.empty());
    EXPECT_TRUE(HeardOf(0).empty());
    EXPECT_EQ(proxy.CountBuiltBuildings(), 4);

    proxy.GetActiveBuildingDataByUid(1)->tickLeftToBuild = 50;
    // Finishing everything leaves one tick on the counter instead of 0, so the building still has
    // to pass through an ordinary tick to complete.
    proxy.FinishAllBuildings();
    EXPECT_EQ(proxy.GetActiveBuildingDataByUid(1)->tickLeftToBuild, 1);
}

TEST_F(Buildings, RentCountsWhatIsBuiltAndPausedOnlyForIdle) {
    BuildingReferences& home = AddBuilding(1, RESIDENTS);
    BuildingReferences& paused = AddBuilding(2, RESIDENTS);
    BuildingReferences& police = AddBuilding(3, POLICEDEP);
    LoadCity({&home, &paused, &police});
    for (int uid = 1; uid <= 3; ++uid) proxy.ActivateBuilding(uid);
    const float rent = proxy.GetActiveBuildingDataByUid(1)->GetRent();
    ASSERT_GT(rent, 0);
    Heard(BuildingProxy::EVENT_PAUSE);
    proxy.PauseBuilding(2, true);
    EXPECT_EQ(HeardOf(0), std::vector<int>{2});

    // Only the first home pays here: the paused one is left out and the police station adds
    // nothing. The rent of a building is spread over 60 ticks.
    EXPECT_FLOAT_EQ(proxy.GetRentPerTick(), rent / 60);
    const float idle = proxy.GetActiveBuildingDataByUid(1)->GetRentIdle();
    // Idle rent still counts the paused home, so the sum is that of two equal homes.
    EXPECT_FLOAT_EQ(proxy.GetRentIdle(), idle + idle);
    EXPECT_EQ(proxy.CountBuildings(true), 2);
    EXPECT_EQ(proxy.CountBuildings(false), 3);

    proxy.AutoPauseBuilding(1, true);
    EXPECT_TRUE(proxy.GetActiveBuildingDataByUid(1)->autoPaused);
    // Lifting the ordinary pause also clears the automatic one, so a building cannot stay stopped
    // by a flag set earlier.
    proxy.PauseBuilding(1, false);
    EXPECT_FALSE(proxy.GetActiveBuildingDataByUid(1)->autoPaused);
}

TEST_F(Buildings, LevelsRaiseTheirEventAndNeedAnOwnedBuilding) {
    BuildingReferences& home = AddBuilding(1, RESIDENTS);
    BuildingReferences& police = AddBuilding(2, POLICEDEP);
    LoadCity({&home, &police});
    proxy.ActivateBuilding(1);
    proxy.ActivateBuilding(2);
    Heard(BuildingProxy::EVENT_LEVELUP);
    const float rent = proxy.GetActiveBuildingDataByUid(1)->GetRent();
    proxy.LevelUpRent(1);
    proxy.LevelUpApartments(1);
    proxy.LevelUpCommonBuildingImprovement(2);
    // The three kinds of upgrade raise the same event with nothing but the uid, so a listener
    // cannot tell from it which level rose.
    EXPECT_EQ(HeardOf(0), (std::vector<int>{1, 1, 2}));
    EXPECT_GT(proxy.GetActiveBuildingDataByUid(1)->GetRent(), rent);
    // Levels start at 1, so one upgrade gives 2.
    EXPECT_EQ(proxy.GetActiveBuildingDataByUid(2)->commonBuildingImprovedLevel, 2);
    // No building has uid 9, and the call throws instead of ignoring it; callers must pass the uid
    // of an owned building.
    EXPECT_THROW(proxy.LevelUpRent(9), std::out_of_range);
    EXPECT_THROW(proxy.PauseBuilding(9, true), std::out_of_range);
}

TEST_F(Buildings, ASharedExtensionWaitsUntilEveryNeighbourIsBought) {
    BuildingReferences& left = AddBuilding(1, RESIDENTS);
    BuildingReferences& right = AddBuilding(2, RESIDENTS);
    // The first antenna belongs to both buildings, the second antenna and the helipad to the left
    // one alone.
    mw::GameObject& shared = AddExtension("Antenna_01", {&left, &right}, {1.5f, 2.5f, -0.4f});
    mw::GameObject& second = AddExtension("Antenna_02", {&left});
    mw::GameObject& pad = AddExtension("Helipad_01", {&left});
    LoadCity({&left, &right});
    proxy.ActivateBuilding(1);

    const auto record = proxy.GetActiveBuildingDataByUid(1);
    // Three objects give two records, because objects whose names differ only in the number share
    // one record under the short name.
    ASSERT_EQ(record->extensionsData.size(), 2u);
    const ExtensionData& antenna = record->extensionsData[0];
    EXPECT_EQ(antenna.shortName, "Antenna_");
    // Coordinates are rounded to whole numbers with halves going to the even neighbour: 1.5 and
    // 2.5 both give 2, and -0.4 gives 0.
    EXPECT_EQ(antenna.position, (Vector3Data{2, 2, 0}));
    EXPECT_GT(antenna.addRentPercent, 0);
    EXPECT_EQ(record->extensionsData[1].shortName, "Helipad_");
    const int antennaUid = antenna.uid;

    // The antenna is held back because its first object also hangs on the right building, which is
    // not bought yet; the helipad has no such neighbour.
    std::vector<std::string> offered;
    for (const ExtensionData* e : proxy.GetActivateableExtensionsData(1)) offered.push_back(e->shortName);
    EXPECT_EQ(offered, std::vector<std::string>{"Helipad_"});

    LogCapture log;
    // Activating the antenna by uid works although it was not offered. The record turns active and
    // the unshared object appears, while the shared one stays hidden and is reported.
    proxy.ActivateExtension(1, antennaUid);
    EXPECT_FALSE(shared.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    EXPECT_TRUE(record->HasActiveExtension("Antenna_"));
    EXPECT_EQ(log.errors, std::vector<std::string>{"IsThereAnInactiveBuildingWithExtension returned true, building "
                                                   "Building_1, extension Antenna_01"});

    EXPECT_TRUE(ExtensionUtils::IsExtension({&right.gameObject()}, &shared));
    EXPECT_FALSE(ExtensionUtils::IsExtension({&right.gameObject()}, &pad));
    // Buying the neighbour does not bring up the helipad, which still has to be purchased.
    proxy.ActivateBuilding(2);
    EXPECT_FALSE(pad.activeSelf());
    ExtensionData* helipad = record->GetExtensionByShortName("Helipad_");
    std::vector<ExtensionData> purchased;
    proxy.StartListening(BuildingProxy::EVENT_EXTENSION_PURCHASE,
                         [&](const EventData& data) { purchased.push_back(data.Get<ExtensionData>()); });
    proxy.ActivateExtension(1, helipad->uid);
    EXPECT_TRUE(pad.activeSelf());
    ASSERT_EQ(purchased.size(), 1u);
    EXPECT_EQ(purchased[0].shortName, "Helipad_");
    EXPECT_FALSE(proxy.HasActivateableExtensionsData(1));
    EXPECT_EQ(proxy.GetExtensionsByShortName("Helipad_").size(), 1u);
}

TEST_F(Buildings, TheFileBringsBackWhatWasBoughtAndKeepsUnknownRecords) {
    BuildingReferences& home = AddBuilding(1, RESIDENTS, 3);
    mw::GameObject& antenna = AddExtension("Antenna_01", {&home});
    BuildingReferences& store = AddBuilding(2, STORE);
    LoadCity({&home, &store});
    proxy.ActivateBuilding(1);
    const auto record = proxy.GetActiveBuildingDataByUid(1);
    proxy.ActivateExtension(1, record->extensionsData[0].uid);
    proxy.LevelUpRent(1);
    const int left = record->tickLeftToBuild;
    // A record whose uid no building in the city has, as a file could hold after a building was
    // taken out.
    auto ghost = std::make_shared<BuildingData>();
    ghost->uid = 77;
    proxy.buildingDataContainer->activeBuildings.push_back(ghost);
    const std::string file = mw::ToJson(*proxy.buildingDataContainer);

    // Both objects are hidden first, so that whatever shows after the load was brought back by the
    // file.
    home.gameObject().SetActive(false);
    antenna.SetActive(false);
    // A new reference with the same uid stands for the building in the next run; the record finds
    // it by uid, not by object.
    BuildingReferences& again = AddBuilding(1, RESIDENTS, 3);
    again.extensions.emplace_back(&antenna);
    LogCapture log;
    LoadCity({&again, &store}, file);
    EXPECT_TRUE(again.BuildingIsActive());
    EXPECT_TRUE(again.scaffolding->activeSelf());
    EXPECT_TRUE(antenna.activeSelf());
    EXPECT_FALSE(store.BuildingIsActive());
    const auto loaded = proxy.GetActiveBuildingDataByUid(1);
    EXPECT_EQ(loaded->GetRentLevel(), 2);
    EXPECT_EQ(loaded->tickLeftToBuild, left);
    EXPECT_EQ(loaded->volume, 15000);
    // The home and the unknown record make 2; the store was never bought. Writing the container
    // again must give the same text, so loading neither drops nor alters anything.
    EXPECT_EQ(proxy.CountBuildingsActivated(), 2);
    EXPECT_EQ(mw::ToJson(*proxy.buildingDataContainer), file);
}

TEST_F(Buildings, AnUnreadableFileGivesANewCity) {
    // The text breaks off in the middle of a record. A container must exist all the same, since
    // the other calls read from it.
    proxy.ReadData(0, std::string("{\"activeBuildings\":[{\"uid\":"));
    ASSERT_TRUE(proxy.buildingDataContainer);
    EXPECT_EQ(proxy.CountBuildingsActivated(), 0);
    // The null entry is dropped and the good record kept. The uid counter continues from the
    // stored 4, so the next uid is 5.
    proxy.ReadData(0, std::string(R"({"uidCounter":4,"activeBuildings":[null,{"uid":3}]})"));
    EXPECT_EQ(proxy.CountBuildingsActivated(), 1);
    EXPECT_EQ(proxy.NextUid(), 5);
    EXPECT_EQ(proxy.SAVE_FILE(), "xBuildingProxy20.txt");
    // A first argument other than 0 goes in front of the file name, which keeps the saves apart.
    proxy.ReadData(2, std::nullopt);
    EXPECT_EQ(proxy.SAVE_FILE(), "2_xBuildingProxy20.txt");
}

TEST_F(Buildings, DistributionAndSatisfactionOfTheOpenDistricts) {
    std::vector<BuildingReferences*> city;
    for (int uid = 1; uid <= 8; ++uid) city.push_back(&AddBuilding(uid, RESIDENTS));
    city.push_back(&AddBuilding(9, STORE));
    city.push_back(&AddBuilding(10, STORE));
    // The last argument puts this store in district 2, so district 1 holds ten buildings: eight
    // homes and two stores.
    city.push_back(&AddBuilding(11, STORE, 1, 2));
    LoadCity(city);
    proxy.ActivateBuilding(1);
    proxy.ActivateBuilding(9);
    const int open[] = {1};

    // Two of the ten buildings in district 1 are bought, which gives 0.2.
    EXPECT_FLOAT_EQ(proxy.GetOverallPercentBuilt(open), 0.2f);
    EXPECT_FLOAT_EQ(proxy.GetOverallSatisfactionForBuildings(1, open), 1);
    EXPECT_FLOAT_EQ(proxy.GetOverallSatisfactionForBuildings(4, open), 0.4f);
    EXPECT_FLOAT_EQ(proxy.GetOverallSatisfactionForBuildings(5, open), 0.2f);
    // With no open district there is nothing to be dissatisfied about, and the result is the full
    // 1.
    EXPECT_EQ(proxy.GetOverallSatisfactionForBuildings(5, std::span<const int>{}), 1);
    // Homes come first, with 1 of 8 bought against 1 of 2 stores.
    EXPECT_EQ(proxy.GetBuildingOperationWithWorstDistribution(open),
              (std::vector<BuildingOperation>{RESIDENTS, STORE}));
    const BuildingDistribution stores = proxy.GetBuildingDistributionForDistrictUids(open, STORE);
    EXPECT_EQ(stores.current, 1);
    EXPECT_EQ(stores.desired, 2);
    EXPECT_EQ(proxy.GetTotalBuiltBuildingsInDistrict(1), 2);
    // This count is not limited to the open district: stores 10 and 11 are both unbought.
    EXPECT_EQ(proxy.GetInactiveBuildingRefereces(STORE).size(), 2u);
    EXPECT_GT(proxy.MaxApartmentUpgradesForResidentBuildings, 0);
    EXPECT_GT(proxy.CalculatePercentResidentBuildingsBuilt(), 0);
}

TEST_F(Buildings, TheClosestBuildingOfAnOperationPrefersTheEarlierOnATie) {
    BuildingReferences& a = AddBuilding(1, STORE);
    BuildingReferences& b = AddBuilding(2, STORE);
    BuildingReferences& c = AddBuilding(3, HOTEL);
    a.transform().SetPosition({10, 0, 0});
    b.transform().SetPosition({-10, 0, 0});
    c.transform().SetPosition({1, 0, 0});
    // From the origin both stores are 10 away and the first in the list wins; the hotel at
    // distance 1 is nearer but of another operation. From -1 the distances are 11 and 9, so the
    // second store wins. With no building of the wanted operation the result is null.
    EXPECT_EQ(BuildingProxy::GetClosestBuilding({&a, &b, &c}, STORE, {0, 0, 0}), &a);
    EXPECT_EQ(BuildingProxy::GetClosestBuilding({&a, &b, &c}, STORE, {-1, 0, 0}), &b);
    EXPECT_EQ(BuildingProxy::GetClosestBuilding({&a, &b}, HOTEL, {0, 0, 0}), nullptr);
}

}  // namespace
}  // namespace Vornhollow
