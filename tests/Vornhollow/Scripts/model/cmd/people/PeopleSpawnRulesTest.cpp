/*
 * Asks the spawn rules directly who may walk, from which building and to which, against a small
 * city placed by hand. No spawn command or game loop runs. Besides their arguments the rules read
 * shared state from the proxies, such as the people already out, the wished-for type and the
 * boosters, so the order in which a test adds these decides what the next question answers.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/cmd/people/PeopleSpawnRules.h"
#include "engine/core/Random.h"

// Who may come out into the streets: the buildings people walk between, the caps and the order of the professionals,
// the minions' booster and Santa's December.
namespace Vornhollow {
namespace {

using R = PeopleSpawnRules;
using enum PeopleType;

class SpawnRules : public CityTest {
protected:
    /// A bought building of that operation at `x` along the street, with an entrance unless told otherwise.
    BuildingReferences& Shown(int uid, BuildingOperation bo, float x, bool entrance = true) {
        BuildingReferences& building = AddBuilding(uid, bo);
        building.gameObject().SetActive(true);
        building.transform().SetPosition({x, 0, 0});
        if (entrance) building.entrancePos = {x, 0, 12};
        return building;
    }
    // The kind of person follows from the presentation class name: "M_minionWork_01" later counts
    // as a MINION_BUILDER. Being registered with the proxy is what makes the counting rules see
    // the walker.
    std::shared_ptr<PeopleData> Walker(const std::string& presClass) {
        auto pd = PeopleProxy::GetNewPeopleData(presClass);
        people.AddPerson(pd);
        return pd;
    }

    PeopleProxy& people = PeopleProxy::instance();
};

TEST_F(SpawnRules, PeopleWalkToAShownNeighbourElseToAnyOther) {
    mw::Random::Shared().Seed(3);
    auto& home = Shown(1, BuildingOperation::RESIDENTS, 0);
    auto& near = Shown(2, BuildingOperation::OFFICE, 50);
    auto& far = Shown(3, BuildingOperation::OFFICE, 500);
    auto& hidden = AddBuilding(4, BuildingOperation::RESIDENTS);
    EXPECT_EQ(R::GetRandCloseBuildings(&home, {}), nullptr);
    EXPECT_EQ(R::GetRandCloseBuildings(&home, {&home}), &home) << "a list of one gives that one";
    // At 50 along the street the office counts as close, at 500 it does not. The hidden building
    // is passed over although nothing placed it far away.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(R::GetRandCloseBuildings(&home, {&home, &near, &far, &hidden}), &near) << "only one is close";
    bool sawFar = false, sawHidden = false;
    // Without the near office two candidates are left, so many draws are taken to see both. The
    // hidden one is allowed now: this fallback does not ask whether a building is shown.
    for (int i = 0; i < 40; ++i) {
        auto* target = R::GetRandCloseBuildings(&home, {&home, &far, &hidden});
        EXPECT_NE(target, &home);
        sawFar |= target == &far;
        sawHidden |= target == &hidden;
    }
    EXPECT_TRUE(sawFar && sawHidden) << "with nothing close, any other of the list";
}

TEST_F(SpawnRules, CiviliansLeaveHomesAndOfficesWithADoorButNotTheLastOneLeft) {
    auto& home = Shown(1, BuildingOperation::RESIDENTS, 0);
    auto& office = Shown(2, BuildingOperation::OFFICE, 30);
    auto& shop = Shown(3, BuildingOperation::STORE, 60);
    auto& doorless = Shown(4, BuildingOperation::RESIDENTS, 90, false);
    auto& unbought = AddBuilding(5, BuildingOperation::RESIDENTS);
    // Given an entrance so that only being unbought can keep it off the list.
    unbought.entrancePos = {1, 0, 1};
    const std::vector<BuildingReferences*> all{&home, &office, &shop, &doorless, &unbought};
    // The second argument is the uid of the building left last: 0 matches none here, so both stay,
    // while 1 drops the home.
    EXPECT_EQ(R::CivilianStarts(all, 0), (std::vector<BuildingReferences*>{&home, &office}));
    EXPECT_EQ(R::CivilianStarts(all, 1), std::vector<BuildingReferences*>{&office});
}

TEST_F(SpawnRules, OneOwnedBuildingIsWalkedByOneCivilian) {
    auto& home = Shown(1, BuildingOperation::RESIDENTS, 0);
    LoadCity({&home});
    BuildingProxy::instance().ActivateBuilding(1);
    // The argument is the number of buildings in the scene. With 1 there is nowhere to walk to, so
    // the answer is yes even with nobody out; with 2 the cap of one civilian decides.
    EXPECT_TRUE(R::CiviliansAreEnough(1)) << "fewer than two buildings in the scene";
    EXPECT_FALSE(R::CiviliansAreEnough(2));
    Walker("M_civilian_01");
    EXPECT_TRUE(R::CiviliansAreEnough(2));
    Walker("M_doctor_01");
    EXPECT_TRUE(R::CiviliansAreEnough(2)) << "a doctor counts as no civilian, and the cap is still reached";
}

TEST_F(SpawnRules, ABanditQuestSendsOneBanditAndOtherWishesChangeNothing) {
    EXPECT_EQ(R::CivilianTypeToSpawn(), CIVIL);
    people.SetAdditionalTypeToSpawn(WORKER);
    EXPECT_EQ(R::CivilianTypeToSpawn(), CIVIL);
    people.SetAdditionalTypeToSpawn(BANDIT);
    EXPECT_EQ(R::CivilianTypeToSpawn(), BANDIT);
    // The wish for a bandit is still set here; the one already walking is what turns the answer
    // back to CIVIL.
    Walker("M_bandit_01");
    EXPECT_EQ(R::CivilianTypeToSpawn(), CIVIL);
}

TEST_F(SpawnRules, PoliceThenDoctorsThenFireWorkersWalkOutToOrdinaryBuildings) {
    EXPECT_EQ(R::MissingProfessionalDepartment(), BuildingOperation::POLICEDEP);
    Walker("M_police_01");
    EXPECT_EQ(R::MissingProfessionalDepartment(), BuildingOperation::MEDICAL);
    Walker("F_doctor_01");
    EXPECT_EQ(R::MissingProfessionalDepartment(), BuildingOperation::FIREDEP);
    Walker("M_worker_01");
    EXPECT_EQ(R::MissingProfessionalDepartment(), std::nullopt);

    auto& home = Shown(1, BuildingOperation::RESIDENTS, 0);
    // Shown and with an entrance like the others, so being a fire station is all that rules it out
    // as a target.
    auto& station = Shown(2, BuildingOperation::FIREDEP, 30);
    auto& shop = Shown(3, BuildingOperation::STORE, 60);
    EXPECT_EQ(R::ProfessionalTargets({&home, &station, &shop}), (std::vector<BuildingReferences*>{&home, &shop}));
}

TEST_F(SpawnRules, AMinionSetsOutWhileItsBoosterRunsAndNoneOfItsKindWalks) {
    auto& player = PlayerProxy::instance();
    EXPECT_FALSE(R::MinionMaySetOut(MINION_BUILDER));
    player.AddSecLeft(PlayerReward::KARMA_MINION_BUILDER, 600);
    EXPECT_TRUE(R::MinionMaySetOut(MINION_BUILDER));
    EXPECT_FALSE(R::MinionMaySetOut(MINION_GARDENER)) << "the gardener has its own booster";
    // The booster keeps its 600 seconds, so the refusal after this comes from the walker alone.
    Walker("M_minionWork_01");
    EXPECT_FALSE(R::MinionMaySetOut(MINION_BUILDER));
    LogCapture log;
    EXPECT_FALSE(R::MinionMaySetOut(CIVIL));
    EXPECT_EQ(log.errors, std::vector<std::string>{"SpawnMinionCMD unknown peopleType passed CIVIL"});
}

TEST_F(SpawnRules, AMinionsWorkIsTheUnbuiltElementsOfItsKindsInUnlockedDistricts) {
    using enum MapElementType;
    auto& home = AddBuilding(1, BuildingOperation::RESIDENTS, 1);
    StreetElement& bench = AddStreetElement(1, BENCH);
    StreetElement& swing = AddStreetElement(2, SWING);
    StreetElement& tree = AddStreetElement(3, TREE);
    StreetElement& farBench = AddStreetElement(4, BENCH);
    District& open = AddDistrict("First", 1, 1, {&home}, {&bench, &swing, &tree});
    District& locked = AddDistrict("Next", 2, 3, {}, {&farBench});
    LoadCity({&home});
    for (StreetElement* element : {&bench, &swing, &tree, &farBench}) StreetProxy::instance().AddSE(element);
    LoadDistricts({&open, &locked});

    EXPECT_EQ(R::MinionWork(MINION_BUILDER), (std::vector<StreetElement*>{&bench, &swing}));
    EXPECT_EQ(R::MinionWork(MINION_GARDENER), std::vector<StreetElement*>{&tree});
    EXPECT_TRUE(R::MinionWork(CIVIL).empty());
    // An active game object is what marks an element as built, so the work list shrinks without
    // any proxy being told.
    for (StreetElement* element : {&bench, &swing}) element->gameObject().SetActive(true);
    EXPECT_TRUE(R::MinionWork(MINION_BUILDER).empty()) << "everything a builder makes stands already";
}

TEST_F(SpawnRules, SantaComesInDecemberAtTheSpacingOfTheDistrictLevel) {
    constexpr long long t = 1'000'000;
    people.lastSantaSpawnTimestamp = static_cast<int>(t);
    struct Case {
        int owned, month, level;
        long long after;
        bool comes;
    };
    for (const Case& c : {
             // The spacing is inclusive: at level 5 Santa may return after 60 s but not 59, at
             // level 4 after 180 but not 179. Level 2, November or only two owned buildings refuse
             // him even after 10'000 s.
             Case{3, 12, 5, 60, true},
             Case{3, 12, 5, 59, false},
             Case{3, 12, 4, 179, false},
             Case{3, 12, 4, 180, true},
             Case{3, 12, 3, 180, true},
             Case{3, 12, 2, 10'000, false},
             Case{3, 11, 5, 10'000, false},
             Case{2, 12, 5, 10'000, false},
         })
        EXPECT_EQ(R::SantaMayCome(c.owned, c.month, t + c.after, c.level), c.comes)
            << c.owned << " owned, month " << c.month << ", level " << c.level << ", " << c.after << " s after";
    // The values asked below satisfy month, spacing and level, which leaves the walking Santa as
    // the one reason to refuse.
    Walker("M_santa");
    EXPECT_FALSE(R::SantaMayCome(3, 12, t + 10'000, 5)) << "one Santa at a time";
}

}  // namespace
}  // namespace Vornhollow
