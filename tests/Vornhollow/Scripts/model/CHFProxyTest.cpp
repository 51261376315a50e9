/*
 * Tests the incidents that city services open on homes, all through the one shared CHFProxy, which
 * SetUp resets and gives an empty container. A test sets up buildings, a service's value and the
 * built share, then calls OnTick by hand, so it decides how many ticks pass. Results are read from
 * the service records and from the copies that the two listeners store. Further tests cover
 * service cars, enabling, the saved JSON and the translated texts.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameReset.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "engine/core/Random.h"
#include "engine/core/Records.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

using enum CHFType;

class Services : public testing::Test {
protected:
    void SetUp() override {
        test::ResetGame();
        mw::Random::Shared().Seed(7);
        proxy.ReadData(0, std::nullopt);
        proxy.dirty = false;
        // Both listeners store a copy, so a later tick that counts the live record down leaves the
        // stored one as it was at the event.
        proxy.StartListening(CHFProxy::EVENT_OCCURRENCE_ADDED,
                             [this](const EventData& d) { added.push_back(*d.DataRecord<CHFOccurrence>()); });
        proxy.StartListening(CHFProxy::EVENT_OCCURRENCE_REMOVED,
                             [this](const EventData& d) { removed.push_back(*d.DataRecord<CHFOccurrence>()); });
    }
    void TearDown() override { test::ResetGame(); }

    /// A finished residential building of that uid, or one of another kind or state.
    std::shared_ptr<BuildingData> Home(int uid, BuildingOperation operation = BuildingOperation::RESIDENTS) {
        auto data = std::make_shared<BuildingData>();
        data->uid = uid;
        data->buildingOperation = operation;
        return data;
    }
    CHFData& Service(CHFType type, float value, float builtOut) {
        CHFData& data = proxy.EnableCHF(type);
        data.currentValue = value;
        proxy.percentResidentBuildingsBuilt = builtOut;
        return data;
    }

    CHFProxy& proxy = CHFProxy::instance();
    std::vector<CHFOccurrence> added;
    std::vector<CHFOccurrence> removed;
};

TEST_F(Services, AnIncidentOpensOnARunningFinishedHomeWithoutOneAndEndsSixHundredTicksLater) {
    auto paused = Home(1);
    paused->paused = true;
    auto building = Home(2);
    building->tickLeftToBuild = 5;
    // The first three buildings each fail one condition: paused, still being built, or not a home.
    // Only uid 4 qualifies, so the chosen building does not depend on the random draw.
    proxy.SetActiveBuildingsForOccurrancies({paused, building, Home(3, BuildingOperation::BANK), Home(4)}, 0.5f);
    CHFData& fire = Service(FIREEMERGENCY, 0.5f, 0.5f);

    proxy.OnTick();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].buildingUid, 4);
    EXPECT_EQ(added[0].uid, 1);
    EXPECT_GE(added[0].textId, 0);
    EXPECT_LT(added[0].textId, 28);
    EXPECT_EQ(fire.occurrencies[0]->ticksLeft, 599) << "counted down in the tick that opened it";
    // (1 - 0.5) x 60 + (2 - 0.5) x 180 + 30..89
    EXPECT_GE(fire.ticksUntilNextOccurance, 330);
    // With both inputs at 0.5 the fixed part is 30 + 270 = 300, and the random 30 to 89 gives 330
    // to 389.
    EXPECT_LE(fire.ticksUntilNextOccurance, 389);
    EXPECT_TRUE(proxy.dirty);
    EXPECT_EQ(proxy.GetTypeByOccurranceUid(1), FIREEMERGENCY);
    EXPECT_TRUE(proxy.HasOccurrences(4));

    // The opening tick left 599, so these 599 ticks reach 0 without ending the incident; the tick
    // after them removes it. The wait for the next incident also runs out on the way, but the one
    // fit home is taken.
    for (int tick = 1; tick < 600; ++tick) proxy.OnTick();
    EXPECT_TRUE(removed.empty());
    proxy.OnTick();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].uid, 1);
    EXPECT_FALSE(proxy.HasOccurrences());
}

TEST_F(Services, TheValueAndTheBuildOutCapTheOpenIncidentsOfAService) {
    struct Case {
        float value, builtOut;
        int cap;
    };
    // The last two cases mark the threshold: 0.0101 still allows one incident with nothing built,
    // while exactly 0.01 allows none even with everything built.
    for (const Case c : {Case{1, 1, 10}, Case{0.5f, 0.1f, 2}, Case{0.0101f, 0, 1}, Case{0.01f, 1, 0}}) {
        proxy.ReadData(0, std::nullopt);
        std::vector<std::shared_ptr<BuildingData>> homes;
        // Thirty homes outnumber the 15 attempts, and these exceed the largest cap of 10, so the
        // homes never run out first. Fifteen ticks are also too few for a 600-tick incident to
        // end.
        for (int uid = 1; uid <= 30; ++uid) homes.push_back(Home(uid));
        proxy.SetActiveBuildingsForOccurrancies(homes, c.builtOut);
        CHFData& crime = Service(CRIME, c.value, c.builtOut);
        for (int attempt = 0; attempt < 15; ++attempt) {
            // Clearing the wait makes the coming tick an attempt; otherwise the service would wait
            // after each incident it opens.
            crime.ticksUntilNextOccurance = 0;
            proxy.OnTick();
        }
        EXPECT_EQ(crime.occurrencies.size(), static_cast<std::size_t>(c.cap)) << c.value << " " << c.builtOut;
    }
}

TEST_F(Services, AtTheThresholdNothingIsArmedSoTheFirstTickAboveItTriesAtOnce) {
    proxy.SetActiveBuildingsForOccurrancies({Home(1)}, 1);
    CHFData& health = Service(HEALTH, 0.01f, 1);
    for (int tick = 0; tick < 5; ++tick) proxy.OnTick();
    // The wait starts at 0 and falls by one a tick with nothing to set it again. A negative value
    // means that an attempt is already due.
    EXPECT_EQ(health.ticksUntilNextOccurance, -5);
    EXPECT_TRUE(added.empty());

    health.currentValue = 0.02f;
    proxy.OnTick();
    EXPECT_EQ(added.size(), 1u);
    EXPECT_GT(health.ticksUntilNextOccurance, 0);
}

TEST_F(Services, ABuildingCarriesOneIncidentAcrossAllServices) {
    proxy.SetActiveBuildingsForOccurrancies({Home(1)}, 1);
    Service(CRIME, 1, 1);
    Service(HEALTH, 1, 1);
    proxy.OnTick();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(proxy.GetTotalOccurencies(), 1);
    EXPECT_EQ(proxy.GetOccurrence(1)->uid, added[0].uid);
}

TEST_F(Services, OneIncidentOfAServiceEndsPerTickAndEndingEarlyNeedsMoreThanOneTickLeft) {
    // A value of 0 is below the threshold, so no new incident can open and mix with the three
    // placed by hand.
    CHFData& crime = Service(CRIME, 0, 0);
    for (int uid : {10, 11, 12}) {
        crime.occurrencies.push_back(
            std::make_shared<CHFOccurrence>(CHFOccurrence{.uid = uid, .ticksLeft = 0, .buildingUid = uid * 10}));
    }
    crime.occurrencies[2]->ticksLeft = 50;
    proxy.OnTick();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].uid, 10);
    EXPECT_EQ(crime.occurrencies[0]->ticksLeft, 0) << "not counted down in the tick the first one ended";
    proxy.OnTick();
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[1].uid, 11);

    crime.occurrencies[0]->ticksLeft = 1;
    proxy.EndOccuarance(120);
    EXPECT_EQ(crime.occurrencies[0]->ticksLeft, 1);
    crime.occurrencies[0]->ticksLeft = 2;
    // Ending early only sets the countdown to 0. The record stays until the next tick, which
    // removes it and raises the event.
    proxy.EndOccuarance(120);
    EXPECT_EQ(crime.occurrencies[0]->ticksLeft, 0);
    proxy.OnTick();
    EXPECT_EQ(removed.size(), 3u);
}

TEST_F(Services, CarsStopAtSixAndAServiceThatIsNotEnabledTakesNone) {
    LogCapture log;
    EXPECT_FALSE(proxy.AddCar(CRIME));
    CHFData& crime = proxy.EnableCHF(CRIME);
    int carEvents = 0;
    proxy.StartListening(CHFProxy::EVENT_CAR_ADDED, [&](const EventData&) { ++carEvents; });
    for (int car = 0; car < 6; ++car) EXPECT_TRUE(proxy.AddCar(CRIME));
    EXPECT_FALSE(proxy.AddCar(CRIME));
    EXPECT_EQ(crime.totalCars, 6);
    EXPECT_EQ(carEvents, 6);
    EXPECT_EQ(log.errors.back(), "CHFProxy cant add more cars, limit reached");
}

TEST_F(Services, EnablingMakesOneRecordPerServiceInTheOrderReached) {
    int enabled = 0;
    proxy.StartListening(CHFProxy::EVENT_ENABLE_CHF, [&](const EventData&) { ++enabled; });
    proxy.EnableCHF(HEALTH);
    proxy.EnableCHF(CRIME);
    proxy.EnableCHF(HEALTH);
    EXPECT_EQ(enabled, 2);
    EXPECT_EQ(proxy.GetExistingCHFTypes(), (std::vector{HEALTH, CRIME}));
    EXPECT_FALSE(proxy.HasData(FIREEMERGENCY));
    EXPECT_EQ(proxy.GetCHFValue(FIREEMERGENCY), 0);
}

TEST_F(Services, TheFileKeepsItsKeysInOrderAndABadOneGivesAFreshContainer) {
    CHFData& fire = Service(FIREEMERGENCY, 0.25f, 0);
    fire.occurrencies.push_back(
        std::make_shared<CHFOccurrence>(CHFOccurrence{.uid = 3, .ticksLeft = 40, .buildingUid = 9, .textId = 5}));
    // The incident above was added without the proxy, so the counter is set by hand to match its
    // uid 3.
    proxy.container->uidCounter = 3;
    const std::string expected =
        R"({"uidCounter":3,"data":[{"type":2,"currentValue":0.25,"ticksUntilNextOccurance":0,)"
        R"("totalBuildingsAvailableSinceStart":0,"occurrencies":[{"uid":3,"ticksLeft":40,"buildingUid":9,)"
        R"("textId":5}],"totalCars":0,"textIdCounter":0}]})";
    EXPECT_EQ(mw::ToJson(*proxy.container), expected);

    proxy.ReadData(1, expected);
    ASSERT_TRUE(proxy.HasOccurrences(9));
    EXPECT_EQ(proxy.SAVE_FILE(), "1_CHFProxy.txt");

    // This text lacks its closing brackets, so it cannot be parsed, and the result has no
    // services. The next text is valid JSON with a null incident, which must not count as one.
    proxy.ReadData(0, std::string("{\"data\":[{\"occurrencies\":[null]}"));
    EXPECT_TRUE(proxy.GetExistingCHFTypes().empty());
    proxy.ReadData(0, std::string(R"({"data":[{"type":0,"occurrencies":[null]}]})"));
    EXPECT_FALSE(proxy.HasOccurrences());
}

TEST_F(Services, EveryIncidentHasATitleAndAStoryInEveryLanguage) {
    mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
    auto& texts = mw::Translations::Get();
    // The translations are shared by the process, so they are cleared before loading and again at
    // the end, to keep this test's texts out of others.
    texts.Clear();
    texts.LoadFolder();
    CHFData unknown{.type = UNKNOWN};
    unknown.occurrencies.push_back(std::make_shared<CHFOccurrence>());
    EXPECT_FALSE(unknown.GetOccurenceTitleAndDesc());
    for (const char* language : {"en", "de", "es", "fr", "ru"}) {
        ASSERT_TRUE(texts.SetLanguage(language));
        for (CHFType type : {CRIME, HEALTH, FIREEMERGENCY}) {
            CHFData data{.type = type};
            EXPECT_FALSE(data.GetOccurenceTitleAndDesc()) << "no incident, nothing to tell";
            data.occurrencies.push_back(std::make_shared<CHFOccurrence>());
            for (int textId = 0; textId < CHFProxy::kTextIds; ++textId) {
                data.occurrencies.front()->textId = textId;
                // The result can be dereferenced because the record has an incident and a known
                // type; without either it is empty. The checks below take a leading '[' as the
                // sign of a missing text.
                const auto [title, story] = *data.GetOccurenceTitleAndDesc();
                EXPECT_FALSE(title.starts_with('[')) << language << " " << title;
                EXPECT_FALSE(story.starts_with('[')) << language << " " << story;
            }
        }
    }
    texts.Clear();
}

}  // namespace
}  // namespace Vornhollow
