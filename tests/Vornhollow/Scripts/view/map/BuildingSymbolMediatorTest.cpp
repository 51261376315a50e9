/*
 * Checks which symbol hangs over a building when it is paused, has an incident, or both. Two
 * bought homes and the service data are set up, a BuildingSymbolMediator is created, and commands
 * and events then drive it while the tests read its two marker maps. Most changes arrive as
 * events, but a start-up draws from the state already in the proxies. The mediator is created
 * without being started, so a test calls StartUp(1) before it expects symbols.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/view/map/BuildingSymbolMediator.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFiles.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

class BuildingSymbols : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        // Drops scene files kept from earlier tests, so that they are read again under the content
        // root just set.
        mw::SceneFiles::ClearCache();
        services.ReadData(0, std::nullopt);
        for (int uid : {1, 2}) homes.push_back(&AddBuilding(uid, RESIDENTS));
        District& district = AddDistrict("First", 1, 1, homes);
        District& next = AddDistrict("Next", 2, 2, {});
        LoadCity(homes);
        LoadDistricts({&district, &next});
        PlayerProxy::instance().GetCityPlayerData()->softCurrency = 1e9f;
        for (auto* home : homes) BuyBuildingCmd().Run(home->uid, Currency::SOFT, false);
        symbols = &mw::GameObject::Create("BuildingSymbols").AddComponent<BuildingSymbolMediator>();
    }

    static void StartUp(int start) {
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, start);
    }
    void Incident(CHFType type, int buildingUid) {
        // The uid joins building and service, so two services over one building get different
        // ones: types 1 and 2 over building 1 would give 11 and 12.
        auto occurrence = std::make_shared<CHFOccurrence>(CHFOccurrence{
            .uid = buildingUid * 10 + static_cast<int>(type), .ticksLeft = 600, .buildingUid = buildingUid});
        services.EnableCHF(type).occurrencies.push_back(occurrence);
        services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_ADDED, occurrence);
    }
    void EndIncident(CHFType type, int buildingUid) {
        auto& list = services.GetCHFDataByType(type)->occurrencies;
        // Holds the incident beyond its removal from the list, because the event still has to
        // carry it. Only the oldest incident of a service can be ended; the check below fails if
        // it belongs to another building.
        const auto occurrence = list.front();
        list.erase(list.begin());
        ASSERT_EQ(occurrence->buildingUid, buildingUid);
        services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_REMOVED, occurrence);
    }
    std::string SymbolOver(int buildingUid) const {
        const auto pause = symbols->pauseMarkers.find(buildingUid);
        const auto incident = symbols->occurranceMarkers.find(buildingUid);
        // Both maps are read and their sprites joined, so two symbols over one building give a
        // text that equals neither name. An empty result means no symbol at all.
        std::string shown;
        if (pause != symbols->pauseMarkers.end()) shown += pause->second->GetComponent<mw::SpriteRenderer>()->sprite;
        if (incident != symbols->occurranceMarkers.end())
            shown += incident->second->GetComponent<mw::SpriteRenderer>()->sprite;
        return shown;
    }

    CHFProxy& services = CHFProxy::instance();
    std::vector<BuildingReferences*> homes;
    BuildingSymbolMediator* symbols = nullptr;
};

TEST_F(BuildingSymbols, AnIncidentTakesThePlaceOfTheQuestionMarkAndLeavesNoSymbolWhenItEnds) {
    StartUp(1);
    PauseBuildingCmd().Run(1, true, false);
    EXPECT_EQ(SymbolOver(1), "UI/quest09.png");
    Incident(CHFType::FIREEMERGENCY, 1);
    EXPECT_EQ(SymbolOver(1), "UI/element01.png");
    Incident(CHFType::CRIME, 1);
    EXPECT_EQ(SymbolOver(1), "UI/element01.png") << "one incident symbol at a time";
    // Lifting the pause and setting it again gives the question mark a fresh chance to appear,
    // which it must not take while an incident is shown.
    PauseBuildingCmd().Run(1, false, false);
    PauseBuildingCmd().Run(1, true, false);
    EXPECT_EQ(SymbolOver(1), "UI/element01.png") << "no question mark beside an incident";

    // Crime is still in its list and the building is still paused, yet neither symbol is put up
    // when the fire's marker goes.
    EndIncident(CHFType::FIREEMERGENCY, 1);
    EXPECT_EQ(SymbolOver(1), "") << "the question mark comes back with the next pause or start-up";
}

TEST_F(BuildingSymbols, AStartUpDrawsIncidentsFirstThenPausedBuildingsAndAStopClearsThem) {
    StartUp(1);
    PauseBuildingCmd().Run(1, true, false);
    PauseBuildingCmd().Run(2, true, false);
    StartUp(0);
    EXPECT_TRUE(symbols->pauseMarkers.empty());
    auto occurrence = std::make_shared<CHFOccurrence>(CHFOccurrence{.uid = 5, .ticksLeft = 600, .buildingUid = 2});
    // No event is sent for this incident, so only the next start-up can find it. Building 2 is
    // paused as well and must show the incident alone, while building 1 gets its question mark
    // back.
    services.EnableCHF(CHFType::HEALTH).occurrencies.push_back(occurrence);

    StartUp(1);
    EXPECT_EQ(SymbolOver(1), "UI/quest09.png");
    EXPECT_EQ(SymbolOver(2), "UI/quest32.png");
}

}  // namespace
}  // namespace Vornhollow
