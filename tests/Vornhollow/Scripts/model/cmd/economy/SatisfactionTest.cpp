/*
 * Checks how a city's mood is worked out, which satisfaction level it gives and which shortage is
 * named as its cause. SatisfactionData is tried alone first; the fixture then builds a small city,
 * and the tests steer its coverage by activating buildings and street elements.
 * UpdateOverallSatisfactionCmd writes its result into PlayerProxy and SatisfactionUtil works from
 * that stored data, so a change to the city shows in the reason only after the command has run
 * again.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/cmd/economy/ShowSatisfactionPopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/utils/SatisfactionUtil.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

TEST(SatisfactionData, CoverageLiftsAndProblemsPullDown) {
    struct Case {
        SatisfactionData data;
        float overall;
    };
    // A crime value of 0.25 takes 0.1 off full coverage, and 0.5 takes 0.2 off a coverage of 0.6.
    // The last two cases pin the ends: 0.995 already counts as full, and the result stops at 0
    // however large the problems are.
    for (const Case& c :
         {Case{{1, 1, 0, 0, 0}, 1}, Case{{1, 1, 0.25f, 0, 0}, 0.9f}, Case{{0.6f, 0.6f, 0.5f, 0, 0}, 0.4f},
          Case{{0.995f, 0.995f, 0, 0, 0}, 1}, Case{{0, 0, 1, 1, 1}, 0}})
        EXPECT_FLOAT_EQ(c.data.OverallSatisfaction(), c.overall);
    // On a tie the earlier type wins, in the order crime, health, fire.
    EXPECT_EQ((SatisfactionData{1, 1, 0.3f, 0.3f, 0.1f}).GetHighestCHFType(), CHFType::CRIME);
    EXPECT_EQ((SatisfactionData{1, 1, 0.1f, 0.3f, 0.3f}).GetHighestCHFType(), CHFType::HEALTH);
    EXPECT_EQ((SatisfactionData{1, 1, 0.1f, 0.2f, 0.3f}).GetHighestCHFType(), CHFType::FIREEMERGENCY);
}

class Satisfaction : public CityTest {
protected:
    // Nothing is owned yet after this. The districts are loaded last, once the proxies know the
    // buildings and street elements they list.
    void Build(int level) {
        std::vector<BuildingReferences*> buildings;
        for (int uid = 1; uid <= 4; ++uid) buildings.push_back(&AddBuilding(uid, RESIDENTS));
        buildings.push_back(&AddBuilding(5, STORE));
        std::vector<StreetElement*> elements{&AddStreetElement(1, MapElementType::BENCH),
                                             &AddStreetElement(2, MapElementType::TREE)};
        District& first = AddDistrict("First", 1, level, buildings, elements);
        District& second = AddDistrict("Second", 2, level + 1, {});
        LoadCity(buildings);
        auto& streets = StreetProxy::instance();
        for (StreetElement* element : elements) streets.AddSE(element);
        LoadDistricts({&first, &second});
    }
};

// At district level 1 the head start of 0.8 alone gives level 2.
TEST_F(Satisfaction, AYoungCityStartsContent) {
    Build(1);
    int changes = 0;
    PlayerProxy::instance().StartListening(PlayerProxy::EVENT_CHANGE_SATISFACTION_LEVEL,
                                           [&](const EventData&) { ++changes; });
    UpdateOverallSatisfactionCmd().Run();
    EXPECT_EQ(PlayerProxy::instance().currentSatisfactionLevel, 2);
    // The level stays at 2, so this second run must not send the event again.
    UpdateOverallSatisfactionCmd().Run();
    EXPECT_EQ(changes, 1);
}

TEST_F(Satisfaction, AnOlderCityWantsWhatItLacksMost) {
    Build(5);
    auto& buildings = BuildingProxy::instance();
    for (int uid = 1; uid <= 3; ++uid) buildings.ActivateBuilding(uid);
    StreetProxy::instance().ActivateStreetElement(true, 1);
    UpdateOverallSatisfactionCmd().Run();
    const SatisfactionData& data = PlayerProxy::instance().satisfactionData;
    // Three of the five buildings give 0.6, and one of the two street elements gives 0.5, the
    // lower share and so the reason named below.
    EXPECT_FLOAT_EQ(data.buildings, 0.6f);
    EXPECT_FLOAT_EQ(data.streetElements, 0.5f);
    EXPECT_EQ(PlayerProxy::instance().currentSatisfactionLevel, 1);

    SatisfactionReason reason = SatisfactionUtil::GetReasonForBadSatisfaction();
    EXPECT_TRUE(reason.isStreetElement);
    EXPECT_EQ(reason.streetOrBuildingMissing, "TREE");

    StreetProxy::instance().ActivateStreetElement(true, 2);
    UpdateOverallSatisfactionCmd().Run();
    reason = SatisfactionUtil::GetReasonForBadSatisfaction();
    EXPECT_TRUE(reason.isBuilding);
    // Three of the four homes stand but the single store does not, so the store is the kind that
    // is lacking most.
    EXPECT_EQ(reason.streetOrBuildingMissing, "STORE");
}

TEST_F(Satisfaction, AServiceThatOutweighsTheCoverageIsTheReason) {
    Build(5);
    // Set directly, because the update command would replace it with the values of a city that
    // owns nothing. Coverage lacks 0.4, less than the 0.5 of health and fire, and health wins
    // their tie.
    PlayerProxy::instance().satisfactionData = SatisfactionData{0.6f, 0.6f, 0.1f, 0.5f, 0.5f};
    const SatisfactionReason reason = SatisfactionUtil::GetReasonForBadSatisfaction();
    EXPECT_EQ(reason.chfType, CHFType::HEALTH);
    EXPECT_TRUE(reason.isCHF());
}

TEST_F(Satisfaction, TheClockPenaltyEmptiesTheMood) {
    Build(1);
    auto& player = PlayerProxy::instance();
    player.StartTimeManipulationPunishment();
    UpdateOverallSatisfactionCmd().Run();
    EXPECT_EQ(player.satisfactionData.OverallSatisfaction(), 0);
    EXPECT_EQ(player.currentSatisfactionLevel, 0);
    const SatisfactionReason reason = SatisfactionUtil::GetReasonForBadSatisfaction();
    EXPECT_TRUE(reason.timestampOff);
    EXPECT_EQ(ShowSatisfactionPopupCmd::Description(reason, 0), "unknown error");
    EXPECT_EQ(ShowSatisfactionPopupCmd::Description(SatisfactionReason{}, 2), "unknown error");
    // The counterpart to the two checks above: a reason with a named building has a text of its
    // own.
    SatisfactionReason building;
    building.isBuilding = true;
    building.streetOrBuildingMissing = "STORE";
    EXPECT_NE(ShowSatisfactionPopupCmd::Description(building, 1), "unknown error");
}

}  // namespace
}  // namespace Vornhollow
