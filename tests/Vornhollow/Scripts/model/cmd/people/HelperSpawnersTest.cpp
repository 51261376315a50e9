/*
 * Plays whole outings of the builder minion and of Santa on a small walkable street, frame by
 * frame on a simulated wall clock. SetUp prepares the paths and the people view, then each walking
 * case calls Street for its buildings and benches before sending anyone out. Spawning is not
 * immediate: a person appears in PeopleProxy some frames after the command ran, so the cases wait
 * with Until. Results are read from the registered people, the figures under content, the active
 * benches and the player's cash.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/PersonTemplates.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/cmd/people/SpawnMinionCMD.h"
#include "Vornhollow/Scripts/model/cmd/people/SpawnSantaCmd.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/view/people/PeopleMediatorMod.h"
#include "Vornhollow/Scripts/view/people/PeopleOnPath.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavBuilder.h"
#include "engine/nav/PathFinder.h"
#include "engine/render/Animator.h"
#include "engine/scene/BoxCollider.h"

// The helpers that come out on their own: builder and gardener minions who buy street elements while their booster
// runs, and the December Santa.
namespace Vornhollow {
namespace {

using enum PeopleType;

// 2026-12-24, noon UTC.
constexpr double kChristmasEve = 1798113600;

/// A pavement 300 m along x with homes on its north side, their doors on it, benches along its middle, three open
/// districts, and the people view with the builder, gardener and Santa templates.
class HelpersStreet : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Set before anything else, since Santa depends on the date.
        mw::Time::SetWallClock(clock);
        mw::Random::Shared().Seed(5);
        // A static that keeps its value from case to case, so it is put back to "no building".
        SpawnSantaCmd::lastUsedBuildingUid = -1;
        // The strip is centred on x 150 and reaches 150 m either way, along z 10.
        mw::PathFinder::instance().Load(mw::NavBuilder::Build({{{150, 0, 10}, 150, 3, 0}}));
        auto& root = mw::GameObject::Create("PeopleMediatorMod");
        // The root stays inactive until the content and the templates are in place, so the
        // mediator is not switched on half set up.
        root.SetActive(false);
        mediator = &root.AddComponent<PeopleMediatorMod>();
        content = &mw::GameObject::Create("People", &root);
        auto& templates = mw::GameObject::Create("Templates", &root);
        templates.SetActive(false);
        mediator->content = content;
        mediator->loadedCacheIndex = 0;
        for (const char* name : {"M_minionWork", "M_minionFarm", "M_santa"}) Template(templates, name);
        root.SetActive(true);
    }

    void Template(mw::GameObject& parent, const std::string& name) { AddPersonTemplate(*mediator, parent, name); }

    /// `homes` bought homes 30 m apart and `benches` unbought benches 9 m apart, in the first of three open districts.
    void Street(int homes, int benches, BuildingOperation bo = BuildingOperation::RESIDENTS) {
        std::vector<BuildingReferences*> buildings;
        for (int uid = 1; uid <= homes; ++uid) {
            auto& building = AddBuilding(uid, bo);
            // Homes stand at x 15, 45, 75 and so on at z 25. The door offset of -13 brings the
            // entrance to z 12, close to the strip's middle at z 10.
            building.transform().SetPosition({15 + 30 * static_cast<float>(uid - 1), 0, 25});
            building.entrancePos = {0, 0, -13};
            buildings.push_back(&building);
        }
        std::vector<StreetElement*> elements;
        for (int uid = 1; uid <= benches; ++uid) {
            auto& bench = AddStreetElement(100 + uid, MapElementType::BENCH);
            // The thirtieth bench stands at 10 + 9 * 29 = 271 m, still within the 300 m of
            // pavement.
            bench.transform().SetPosition({10 + 9 * static_cast<float>(uid - 1), 0, 10});
            elements.push_back(&bench);
        }
        auto& first = AddDistrict("First", 1, 1, buildings, elements);
        auto& second = AddDistrict("Second", 2, 2, {});
        auto& third = AddDistrict("Third", 3, 3, {});
        LoadCity(buildings);
        for (StreetElement* bench : elements) StreetProxy::instance().AddSE(bench);
        LoadDistricts({&first, &second, &third});
        // With these two open the city is at district level 3, on which Santa's spacing depends.
        DistrictProxy::instance().UnlockDistrict(2, false);
        DistrictProxy::instance().UnlockDistrict(3, false);
        for (auto* building : buildings) BuildingProxy::instance().ActivateBuilding(building->uid);
        BuildingProxy::instance().FinishAllBuildings();
        // Started last, once the districts are open and the homes are finished.
        mediator->OnStartUpMediator(true);
    }
    void Booster(PlayerReward booster, int seconds) {
        // The end time is overwritten so that the booster runs out on the test's own clock.
        player.AddKarmaBoosters(booster, 1)->completeTimestamp = static_cast<int>(clock) + seconds;
    }
    /// Game time on the wall clock of Christmas Eve.
    void Frames(int count = 1) {
        // The clock member moves along with each frame, so booster ends and Santa's stamp can be
        // compared with it.
        for (int i = 0; i < count; ++i) test::Frames(1, clock += 1.0 / test::kFramesPerSecond);
    }
    void Seconds(float seconds) { Frames(test::FramesIn(seconds)); }
    /// Plays until `done` holds, for at most `seconds`; whether it came.
    bool Until(auto done, float seconds) {
        for (int i = 0; i < test::FramesIn(seconds); ++i) {
            if (done()) return true;
            Frames();
        }
        // Asked once more, because the last frame may have brought the result.
        return done();
    }
    int Built() const {
        int built = 0;
        for (StreetElement* bench : StreetProxy::instance().GetStreetElementReferences())
            built += bench->ElementIsActive() ? 1 : 0;
        return built;
    }
    // The pointer is a temporary and the minion is registered only later, so a caller has to play
    // frames before looking for it.
    void SendMinion() { std::make_shared<SpawnMinionCMD>()->Run(content, MINION_BUILDER); }

    double clock = kChristmasEve;
    PeopleProxy& people = PeopleProxy::instance();
    PlayerProxy& player = PlayerProxy::instance();
    PeopleMediatorMod* mediator = nullptr;
    mw::GameObject* content = nullptr;
};

TEST_F(HelpersStreet, ABuilderBuysTwentyFiveBenchesInARowWhileItsBoosterRunsThenGoesHome) {
    // Thirty benches are more than one outing may build, so it is the limit of 25 that ends it and
    // not a lack of work.
    Street(3, 30);
    player.ChangeSoftCurrency(1e7f);
    SendMinion();
    EXPECT_EQ(content->childCount(), 0u) << "no booster, no builder";

    Booster(PlayerReward::KARMA_MINION_BUILDER, 3600);
    std::vector<int> particles;
    QuestProxy::instance().StartListening(QuestProxy::EVENT_SHOW_PARTICLES,
                                          [&](const EventData&) { particles.push_back(1); });
    SendMinion();
    ASSERT_TRUE(Until([&] { return people.HasPeopleByType(MINION_BUILDER); }, 2)) << "registered once its way came";
    SendMinion();
    // Gives a second builder time to register before the count is taken.
    Frames(2);
    EXPECT_EQ(people.GetTotalPeopleByType(MINION_BUILDER), 1) << "one builder at a time";

    ASSERT_TRUE(Until([&] { return Built() == 1; }, 30));
    EXPECT_EQ(particles.size(), 1u) << "each bench goes up in a puff";
    ASSERT_TRUE(Until([&] { return !people.HasPeopleByType(MINION_BUILDER); }, 600)) << "it goes home in the end";
    EXPECT_EQ(Built(), SpawnMinionCMD::ELEMENTS_TO_BUILD_IN_A_ROW) << "at most 25 in a row";
    // The figure may outlast the person's entry in the proxy, so it gets a second to vanish.
    Seconds(1);
    EXPECT_EQ(content->childCount(), 0u) << "and its figure with it";

    SendMinion();
    // The booster is still running: all waits in this case add up to less than 840 of its 3600
    // seconds.
    EXPECT_TRUE(Until([&] { return Built() == 26; }, 200)) << "the next one takes up the rest, far down the street";
}

TEST_F(HelpersStreet, ABuilderTakenAwayOrLeftBehindByACityChangeBuysNothingMore) {
    Street(3, 5);
    player.ChangeSoftCurrency(1e7f);
    Booster(PlayerReward::KARMA_MINION_BUILDER, 3600);
    const float cash = player.SoftCurrency();
    // Both passes share one street and one booster. The first must leave no builder behind,
    // because only one is let out at a time.
    for (const bool cityChange : {false, true}) {
        SendMinion();
        ASSERT_TRUE(Until([&] { return people.HasPeopleByType(MINION_BUILDER); }, 2));
        const auto builder = people.GetPeopleDataByType(MINION_BUILDER);
        auto* presentation = builder->presTransform->GetComponent<PeoplePresentation>();
        // Catches the builder at the bench but before it has bought, when a purchase may still be
        // under way.
        ASSERT_TRUE(Until([&] { return presentation->currentAnimation == PeoplePresentation::ANI_TEXT; }, 30))
            << "standing at its first bench";
        if (cityChange)
            people.Reset();
        else
            people.RemovePerson(builder);
        // Leaves a purchase already begun time to go through, which would show in the bench count
        // and in the cash.
        Seconds(5);
        EXPECT_EQ(Built(), 0) << (cityChange ? "after a city change" : "after it was taken away");
        EXPECT_EQ(player.SoftCurrency(), cash);
    }
}

TEST_F(HelpersStreet, AMinionStandsOnTheGroundAtItsDistanceFromTheElement) {
    for (const float turn : {0.f, 0.25f, 0.6f}) {
        const mw::Vec3 element{40, 0.5f, 10};
        const mw::Vec3 stand = SpawnMinionCMD::StandPoint(element, turn);
        EXPECT_EQ(stand.y, element.y) << turn;
        // The height is carried over exactly, but the distance comes from rounded float arithmetic
        // and needs a tolerance.
        EXPECT_NEAR(glm::distance(stand, element), SpawnMinionCMD::DISTANCE_TO_STREET_ELEMENT, 1e-4f) << turn;
    }
}

TEST_F(HelpersStreet, SantaWalksBetweenTwoHomesOnChristmasEveAndComesAgainOnlyAfterHisSpacing) {
    Street(4, 0);
    const auto santa = [&] { return people.GetPeopleDataByType(SANTA); };
    std::make_shared<SpawnSantaCmd>()->Run(content);
    ASSERT_TRUE(Until([&] { return santa() != nullptr; }, 2));
    EXPECT_EQ(people.lastSantaSpawnTimestamp, static_cast<int>(clock));
    EXPECT_EQ(santa()->presTransform->transform().localScale(), mw::Vec3(1)) << "Santa keeps his own size";
    // Santa is still walking, so a second one must not join him.
    std::make_shared<SpawnSantaCmd>()->Run(content);
    Frames(2);
    EXPECT_EQ(people.GetTotalPeopleByType(SANTA), 1);

    ASSERT_TRUE(Until([&] { return santa() == nullptr; }, 200)) << "he arrives and is gone";
    std::make_shared<SpawnSantaCmd>()->Run(content);
    Frames(2);
    EXPECT_EQ(santa(), nullptr) << "at district level 3, not within 180 s";
    // Waiting the full 180 s on top of the walk gets past the spacing.
    Seconds(180);
    std::make_shared<SpawnSantaCmd>()->Run(content);
    EXPECT_TRUE(Until([&] { return santa() != nullptr; }, 2));
}

TEST_F(HelpersStreet, WithoutAHomeToLeaveNoSantaComesAtAll) {
    // The same four buildings in the same places, only run as stores, so their kind is the sole
    // reason why nobody comes.
    Street(4, 0, BuildingOperation::STORE);
    std::make_shared<SpawnSantaCmd>()->Run(content);
    Frames(3);
    // Counting figures under content also catches one that was created but never registered.
    EXPECT_EQ(content->childCount(), 0u) << "no home or office: no Santa out of the origin";
}

TEST_F(HelpersStreet, WithoutANodeAtTheDoorNoSantaComesAtAll) {
    Street(4, 0);
    // Replaces the paths from SetUp by a strip at z 500, far from the doors at z 12, so no
    // entrance has a node near it.
    mw::PathFinder::instance().Load(mw::NavBuilder::Build({{{150, 0, 500}, 150, 3, 0}}));
    // Has to exist before the command runs, or the message would be missed.
    LogCapture log;
    std::make_shared<SpawnSantaCmd>()->Run(content);
    Frames(3);
    EXPECT_EQ(content->childCount(), 0u);
    // Just one message: the command gives up at the first home without a node and does not go on
    // to the other three.
    EXPECT_EQ(log.Starting("Cant building node for building ").size(), 1u);
}

}  // namespace
}  // namespace Vornhollow
