/*
 * Runs PeopleMediatorMod on a small walkable street and checks the people it registers in
 * PeopleProxy. The fixture builds the path graph, the mediator and its person templates; a test
 * then lays out buildings with Street or places figures with Standing, calls OnStartUpMediator,
 * and moves time on with Frames, Seconds or Tick. Spawn commands put figures under the mediator's
 * content, and a person is found in PeopleProxy only once a path is ready, so frames must pass
 * between a spawn and a look at Walking.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/PersonTemplates.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/cmd/people/SpawnCivilianCmd.h"
#include "Vornhollow/Scripts/model/cmd/people/SpawnProfessionalCmd.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/view/people/PeopleMediatorMod.h"
#include "Vornhollow/Scripts/view/people/PeopleOnPath.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "Vornhollow/Scripts/view/people/Profession.h"
#include "engine/core/Random.h"
#include "engine/nav/NavBuilder.h"
#include "engine/nav/PathFinder.h"
#include "engine/render/Animator.h"
#include "engine/scene/BoxCollider.h"

// The people on the streets: who comes out at a city's start and on the ticks, how they walk, stand and leave, and
// how the stuck check, the people setting and the game speed treat them.
namespace Vornhollow {
namespace {

using enum PeopleType;
using test::Frames;
using test::Seconds;

/// One street of pavement, 300 m along x and 6 m wide, with homes, offices and departments on its north side, their
/// doors on the pavement.
class PeopleStreet : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // A fixed seed makes whatever draws from the shared generator repeat from run to run.
        mw::Random::Shared().Seed(7);
        // This is static and would carry over from the test before; -1 matches no building, since
        // Street numbers them from 1.
        SpawnCivilianCmd::lastUsedBuildingUid = -1;
        // The half sizes 150 and 3 around the centre (150, 0, 10) make pavement from x 0 to 300
        // and z 7 to 13. Doors have to lie within it to be reached.
        mw::PathFinder::instance().Load(mw::NavBuilder::Build({{{150, 0, 10}, 150, 3, 0}}));
        auto& root = mw::GameObject::Create("PeopleMediatorMod");
        // The root stays off until content, the graph index and the templates are in place, so the
        // mediator doesn't start half set up.
        root.SetActive(false);
        mediator = &root.AddComponent<PeopleMediatorMod>();
        auto& shown = mw::GameObject::Create("People", &root);
        auto& templates = mw::GameObject::Create("Templates", &root);
        // Stays off even when the root goes on, which keeps the templates themselves from
        // appearing as people.
        templates.SetActive(false);
        mediator->content = &shown;
        mediator->loadedCacheIndex = 0;  // the street's graph is loaded
        for (const char* name : {"M_civilian_0", "F_civilian_1", "M_bandit"}) Template(templates, name);
        Template(templates, "M_police").AddComponent<Profession>().AssignedProfession = BuildingOperation::POLICEDEP;
        Template(templates, "M_doctor").AddComponent<Profession>().AssignedProfession = BuildingOperation::MEDICAL;
        root.SetActive(true);
    }

    mw::GameObject& Template(mw::GameObject& parent, const std::string& name) {
        return AddPersonTemplate(*mediator, parent, name);
    }

    /// Bought buildings 30 m apart, each of the operation given in turn.
    void Street(const std::vector<BuildingOperation>& operations) {
        std::vector<BuildingReferences*> buildings;
        for (const BuildingOperation bo : operations) {
            const int uid = static_cast<int>(buildings.size()) + 1;
            auto& building = AddBuilding(uid, bo);
            // Uid 1 stands at x 15, uid 2 at 45 and uid 10 at 285. An eleventh would be at 315,
            // past the end of the pavement at 300.
            const float x = 15 + 30 * static_cast<float>(uid - 1);
            building.transform().SetPosition({x, 0, 25});
            building.entrancePos = {0, 0, -13};  // its door on the pavement, at z 12
            buildings.push_back(&building);
        }
        // The buildings are loaded before the proxy is asked to activate them by uid, and
        // finishing comes last so that it covers all of them.
        LoadCity(buildings);
        for (auto* building : buildings) BuildingProxy::instance().ActivateBuilding(building->uid);
        BuildingProxy::instance().FinishAllBuildings();
    }

    // Filters the registered people by type alone, so someone standing counts too. The result is a
    // copy of shared pointers: a test can step frames while people come and go, and can still read
    // the uid of a person who has left.
    std::vector<std::shared_ptr<PeopleData>> Walking(PeopleType type) const {
        std::vector<std::shared_ptr<PeopleData>> found;
        for (const auto& person : people.peopleData)
            if (person->peopleType == type) found.push_back(person);
        return found;
    }

    // For spawned people only: a figure made by Standing has no PeopleOnPath, and the dereference
    // would fail on it.
    static PeopleOnPath& Agent(const PeopleData& person) { return *person.presTransform->GetComponent<PeopleOnPath>(); }

    /// A registered person standing at `at` with a figure but no agent.
    std::shared_ptr<PeopleData> Standing(const std::string& name, mw::Vec3 at) {
        auto& figure = mw::GameObject::Create(name, &*mediator->content);
        figure.transform().SetPosition(at);
        // The data is made from the name alone, so the name has to carry what a test needs, such
        // as M_civilian_0 against M_bandit.
        auto person = PeopleProxy::GetNewPeopleData(name);
        // The figure is attached before the person is registered, so nobody in the proxy is
        // without one.
        person->presTransform = &figure;
        people.AddPerson(person);
        return person;
    }

    // Bound when the fixture is constructed, before SetUp runs, so it relies on instance() giving
    // the same object throughout.
    PeopleProxy& people = PeopleProxy::instance();
    PeopleMediatorMod* mediator = nullptr;
};

// Short names let a list of operations read as the street itself, in order of rising x.
constexpr auto H = BuildingOperation::RESIDENTS;
constexpr auto O = BuildingOperation::OFFICE;

// Follows one civilian through its whole life: registered, walking, standing at a door, gone.
TEST_F(PeopleStreet, AStartSendsHalfTheCapOfCiviliansWhoWalkStandAtTheirDoorAndLeave) {
    Street({H, O, H, O, H, O, H, O, H, O});
    people.MaxCivilians = 30;
    mediator->OnStartUpMediator(true);
    // The path search needs frames before the figures are registered; counting earlier would find
    // too few.
    Frames(2);
    const auto civilians = Walking(CIVIL);
    ASSERT_EQ(civilians.size(), 5u) << "10 owned buildings, one each, give 10: half of them start";
    EXPECT_EQ(mediator->content->childCount(), 5u) << "each figure was registered once its way was found";
    const auto first = civilians.front();
    auto& agent = Agent(*first);
    EXPECT_GE(agent.maxSpeed, 2.f);
    EXPECT_LE(agent.maxSpeed, 3.f);
    EXPECT_EQ(first->presTransform->GetComponent<PeoplePresentation>()->currentAnimation, PeoplePresentation::ANI_WALK);

    const mw::Vec3 from = first->pos();
    Seconds(1);
    EXPECT_GT(glm::distance(from, first->pos()), 1.f) << "walking along the pavement";
    // Arrival shows as maxSpeed dropping to 0 while the person is still registered. The limit of
    // 3600 rounds makes a civilian who doesn't arrive fail the checks below instead of hanging the
    // test.
    for (int i = 0; i < 30 * 120 && people.GetPeopleData(first->_peopleUid) && agent.maxSpeed > 0; ++i) Frames();
    ASSERT_TRUE(people.GetPeopleData(first->_peopleUid)) << "arrived, standing";
    EXPECT_EQ(first->presTransform->GetComponent<PeoplePresentation>()->currentAnimation, PeoplePresentation::ANI_TEXT);
    // A door's z is 25 - 13 = 12 for every building, so this checks the side of the pavement and
    // not which building was reached.
    EXPECT_NEAR(first->pos().z, 12, 1.5f) << "at the target's door";
    Seconds(1.1f);
    EXPECT_FALSE(people.GetPeopleData(first->_peopleUid)) << "gone a second after arriving";
}

// The command avoids the door used last, so it needs a second candidate to fall back on. The door
// is read right after Run with no frame between, which means it must be chosen within the call and
// not when the path is found.
TEST_F(PeopleStreet, TheCivilianSpawnerNeverStartsTwiceFromOneDoorAndNeedsTwoCandidates) {
    Street({H, O, H, O});
    mediator->OnStartUpMediator(true);
    std::vector<int> starts;
    for (int i = 0; i < 6; ++i) {
        std::make_shared<SpawnCivilianCmd>()->Run(&*mediator->content);
        starts.push_back(SpawnCivilianCmd::lastUsedBuildingUid);
    }
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NE(starts[i], starts[i - 1]);
}

// Stores are not doors a civilian sets out from, so the home is the single candidate and the
// command gives up.
TEST_F(PeopleStreet, ACityWithOneHomeToLeaveSendsNobody) {
    Street({H, BuildingOperation::STORE, BuildingOperation::STORE});
    mediator->OnStartUpMediator(true);
    // Counted after the start, so the comparison shows the effect of this one command.
    const auto before = mediator->content->childCount();
    std::make_shared<SpawnCivilianCmd>()->Run(&*mediator->content);
    EXPECT_EQ(mediator->content->childCount(), before);
}

// Each run of the command looks for the first kind not yet out: police, then doctor. The street
// puts the department at x 15, the home at 45 and the medical building at 75.
TEST_F(PeopleStreet, AProfessionalWalksFromItsDepartmentAndBackAndTheNextKindComesOnlyThen) {
    Street({BuildingOperation::POLICEDEP, H, BuildingOperation::MEDICAL});
    mediator->OnStartUpMediator(true);
    std::make_shared<SpawnProfessionalCmd>()->Run(&*mediator->content);
    Frames(2);
    ASSERT_EQ(Walking(POLICE).size(), 1u);
    EXPECT_TRUE(Walking(DOCTOR).empty()) << "no doctor until a police officer walks";
    const auto officer = Walking(POLICE).front();
    std::make_shared<SpawnProfessionalCmd>()->Run(&*mediator->content);
    Frames(2);
    EXPECT_EQ(Walking(POLICE).size(), 1u) << "one police officer at a time";
    ASSERT_EQ(Walking(DOCTOR).size(), 1u) << "the doctor while the police officer walks";
    // The door of uid 1: x 15 and z 25 - 13 = 12.
    const mw::Vec3 department{15, 0, 12};
    // The officer ends where it began, so its last position would not show the trip; the greatest
    // distance does. The home's door is 45 - 15 = 30 m away, which leaves 20 some slack.
    float farthest = 0;
    for (int i = 0; i < 30 * 120 && people.GetPeopleData(officer->_peopleUid); ++i) {
        Frames();
        farthest = std::max(farthest, glm::distance(officer->pos(), department));
    }
    EXPECT_GT(farthest, 20.f) << "went out to the home";
    EXPECT_FALSE(people.GetPeopleData(officer->_peopleUid)) << "and was taken away back at its department";

    std::make_shared<SpawnProfessionalCmd>()->Run(&*mediator->content);
    Frames(2);
    EXPECT_EQ(Walking(POLICE).size(), 1u) << "the police officer first again";
}

// Traces the stuck check tick by tick. A move resets noMovingCountdown, each still tick uses it
// up, and the person goes on the tick after it has run out. The others have five still ticks,
// ticks 2 to 6, and go on tick 7. The minion moves before tick 2 and gets ten, ticks 3 to 12, and
// goes on tick 13. Street is not called, so the four people are those placed by hand.
TEST_F(PeopleStreet, WhoStandsStillIsTakenAwayOnTheSixthTickUnlessSelectedOrABandit) {
    const auto still = Standing("M_civilian_0", {5, 0, 10});
    const auto bandit = Standing("M_bandit", {6, 0, 10});
    const auto selected = Standing("F_civilian_1", {7, 0, 10});
    const auto minion = Standing("M_minionWork", {8, 0, 10});
    // Must be set before the ticks, as selection is what spares this civilian from the fate of the
    // other one.
    people.currentlySelectedPeopleUid = selected->_peopleUid;
    mediator->OnStartUpMediator(true);
    mediator->Tick();  // the first look sees each of them come from nowhere: they moved
    minion->presTransform->transform().SetPosition({9, 0, 10});
    mediator->Tick();  // the first still tick of the others
    EXPECT_EQ(minion->noMovingCountdown, 10) << "a minion that moved waits longer";
    for (int tick = 0; tick < 4; ++tick) mediator->Tick();
    EXPECT_TRUE(people.GetPeopleData(still->_peopleUid)) << "five still ticks";
    mediator->Tick();
    EXPECT_FALSE(people.GetPeopleData(still->_peopleUid)) << "the sixth";
    // The person is gone from the proxy within the tick; the figure is looked for after a frame,
    // which completes the destruction of game objects.
    Frames();
    EXPECT_FALSE(still->presTransform.TryGet()) << "its figure went with it";
    EXPECT_TRUE(people.GetPeopleData(bandit->_peopleUid));
    EXPECT_TRUE(people.GetPeopleData(selected->_peopleUid));
    EXPECT_TRUE(people.GetPeopleData(minion->_peopleUid));
    for (int tick = 0; tick < 5; ++tick) mediator->Tick();
    EXPECT_TRUE(people.GetPeopleData(minion->_peopleUid)) << "ten still ticks";
    mediator->Tick();
    EXPECT_FALSE(people.GetPeopleData(minion->_peopleUid)) << "on the eleventh";
}

// Five ticks make one full round, so both spawners have had their turn whichever tick each one
// has. The two frames then let the paths be found before the people are counted.
TEST_F(PeopleStreet, TheTicksRunTheSpawnersInTurn) {
    Street({H, O, BuildingOperation::POLICEDEP});
    people.MaxCivilians = 70;
    mediator->OnStartUpMediator(true);
    for (int tick = 0; tick < 5; ++tick) mediator->Tick();
    Frames(2);
    EXPECT_EQ(Walking(CIVIL).size(), 1u);
    EXPECT_EQ(Walking(POLICE).size(), 1u);
    EXPECT_EQ(mediator->tickCnt, 0) << "round again after the fifth";
}

TEST_F(PeopleStreet, StandingPeopleTypeAndTheSpeedUpSetsEveryoneWalking) {
    Street({H, O, H, O});
    people.MaxCivilians = 70;
    mediator->OnStartUpMediator(true);
    Frames(2);
    const auto civilians = Walking(CIVIL);
    ASSERT_EQ(civilians.size(), 2u);
    // One is paused and the other stopped, so the event below is tried against both ways of coming
    // to a stand.
    people.PausePeople(civilians[0]->_peopleUid);
    people.StopPeople(civilians[1]->_peopleUid);
    for (const auto& person : civilians) {
        EXPECT_EQ(Agent(*person).maxSpeed, 0);
        EXPECT_EQ(person->presTransform->GetComponent<PeoplePresentation>()->currentAnimation,
                  PeoplePresentation::ANI_TEXT);
    }
    // No frame follows, so the mediator has to react within the event itself.
    PlayerProxy::instance().TriggerEvent(PlayerProxy::EVENT_CHANGE_SPEEDUP);
    for (const auto& person : civilians) EXPECT_GT(Agent(*person).maxSpeed, 0);
}

// The setting changes after the start here, so people already on the street must be hidden by the
// update.
TEST_F(PeopleStreet, ThePeopleSettingHidesOnlyCivilians) {
    const auto civilian = Standing("M_civilian_0", {5, 0, 10});
    const auto officer = Standing("M_police", {6, 0, 10});
    mediator->OnStartUpMediator(true);
    // This is a copy; changing it does nothing until UpdateSettingsData hands it back, and that
    // call is what the mediator reacts to.
    auto settings = *PlayerProxy::instance().GetSettings();
    settings.settingPeople = false;
    PlayerProxy::instance().UpdateSettingsData(settings);
    EXPECT_FALSE(civilian->presTransform->activeSelf());
    EXPECT_TRUE(officer->presTransform->activeSelf());
}

// The reverse order of the test above: the setting is off before anyone exists and no later change
// arrives, so it has to be applied as the figures come out. Hidden civilians are still registered:
// five buildings, halved and rounded down, give two.
TEST_F(PeopleStreet, WithThePeopleSettingOffTheCiviliansOfAStartGoHidden) {
    auto settings = *PlayerProxy::instance().GetSettings();
    settings.settingPeople = false;
    PlayerProxy::instance().UpdateSettingsData(settings);
    Street({BuildingOperation::POLICEDEP, H, O, H, O});
    mediator->OnStartUpMediator(true);
    std::make_shared<SpawnProfessionalCmd>()->Run(&*mediator->content);
    Frames(2);
    ASSERT_EQ(Walking(CIVIL).size(), 2u);
    for (const auto& person : Walking(CIVIL)) EXPECT_FALSE(person->presTransform->activeSelf());
    ASSERT_EQ(Walking(POLICE).size(), 1u);
    EXPECT_TRUE(Walking(POLICE).front()->presTransform->activeSelf()) << "the setting hides civilians only";
}

// The index is recorded even when the read fails. From -1 the first start tries to read, logs the
// error and stores 0; the next two starts find 0 and don't try again, which leaves exactly one
// line in the log.
TEST_F(PeopleStreet, TheGraphIsReadOnlyWhenTheCityChanges) {
    LogCapture log;
    mediator->loadedCacheIndex = -1;
    mediator->OnStartUpMediator(true);
    mediator->OnStartUpMediator(false);
    mediator->OnStartUpMediator(true);
    EXPECT_EQ(log.errors, std::vector<std::string>{"PeopleMediatorMod cant read (/ index 0) no graph for the city"});
    EXPECT_EQ(mediator->loadedCacheIndex, 0);
}

}  // namespace
}  // namespace Vornhollow
