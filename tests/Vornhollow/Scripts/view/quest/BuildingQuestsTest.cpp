/*
 * Checks the quests that are bound to buildings, turbines and extensions: when each may start,
 * which jobs and tasks it creates, and which actions count towards them. A quest component is made
 * under a mediator, given its objects, asked through CheckConditions and then started with
 * OnEnableQuest, which puts its jobs into QuestProxy. From there tests act through CompleteTask,
 * or for the turbines through the rotation control, whose turns complete tasks themselves. Turbine
 * tests also depend on simulated time, for the guard between presses, the turning tween and the
 * late restart of the rotors.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/RequestRotateObjectCmd.h"
#include "Vornhollow/Scripts/view/common/RotatingScript.h"
#include "Vornhollow/Scripts/view/hud/ObjectRotationMediator.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "Vornhollow/Scripts/view/quest/all/QuestExtension.h"
#include "Vornhollow/Scripts/view/quest/all/QuestFindBuilderJob.h"
#include "Vornhollow/Scripts/view/quest/all/QuestLevelUpBuilding.h"
#include "Vornhollow/Scripts/view/quest/all/QuestLights.h"
#include "Vornhollow/Scripts/view/quest/all/QuestPetition1.h"
#include "Vornhollow/Scripts/view/quest/all/QuestPushNotificationRequest.h"
#include "Vornhollow/Scripts/view/quest/all/QuestRotateWindturbine.h"
#include "engine/render/Camera.h"
#include "engine/scene/TouchCamera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {
namespace {

using enum QuestJobType;
using Subject = QuestElementType;

/// The city of the quest fixture past its tutorial, with the quest under test below a quest view of its own.
class BuildingQuests : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        // Marks the tutorial as completed ten seconds ago, so it no longer stands before the
        // quests tested here.
        quests.container->AddCompletedQuest(QuestProxy::QUEST_NAME_TUTORIAL, kNow - 10);
    }
    template <class Q>
    Q& Quest(const std::string& name) {
        // The mediator is built with one child of the given name, and the quest component is taken
        // from that child. The name passed must therefore be the quest's own.
        auto& mediator = AddMediator<Q>({name});
        return *mediator.content->Find(name)->template GetComponent<Q>();
    }
    void Own(BuildingReferences& building) {
        // Activation comes first, since the data is looked up among the active buildings. Zero
        // ticks left then makes the building finished and not merely bought.
        BuildingProxy::instance().ActivateBuilding(building.uid);
        BuildingProxy::instance().GetActiveBuildingDataByUid(building.uid)->tickLeftToBuild = 0;
    }
    // Counts completed tasks too, so the result is the size of the jobs as built and not what
    // remains to be done.
    std::vector<int> TasksPerJob() {
        std::vector<int> counts;
        for (const QuestJob& job : quests.container->allQuestJobs) counts.push_back(static_cast<int>(job.tasks.size()));
        return counts;
    }
};

/// Three bought turbines with a rotor each, the turbine quest naming them, and the rotation control started.
class Turbines : public BuildingQuests {
protected:
    // The turbines are registered and active before the quest names them. The control has its
    // content and camera in place, and the bar listener is attached, before it starts.
    void SetUp() override {
        BuildingQuests::SetUp();
        for (int uid : {901, 902, 903}) {
            // Uids 901 to 903 follow the order of the vector, so index 0 is turbine 901 in the
            // helpers below.
            StreetElement& turbine = AddStreetElement(uid, MapElementType::RESOURCE_ELECTRICITY);
            mw::GameObject& rotor = mw::GameObject::Create("Rotor", &turbine.gameObject());
            rotor.AddComponent<RotatingScript>().zRotation = 1;
            StreetProxy::instance().AddSE(&turbine);
            StreetProxy::instance().ActivateStreetElement(true, uid);
            turbines.push_back(&turbine);
        }
        quest = &Quest<QuestRotateWindturbine>("Quest_RotateWindturbine");
        // The order given here is the order of the jobs: 901 first, then 902 and 903.
        for (StreetElement* turbine : turbines) quest->requiredObjects.emplace_back(&turbine->gameObject());

        auto& camera = mw::GameObject::Create("Main Camera");
        screen.mainCamera = mw::Ref<mw::Camera>(&camera.AddComponent<mw::Camera>());
        screen.mtc = mw::Ref<mw::TouchCamera>(&camera.AddComponent<mw::TouchCamera>());

        mw::GameObject& control = mw::GameObject::Create("ObjectRotation");
        mw::GameObject& content = mw::GameObject::Create("Content", &control);
        rotation = &control.AddComponent<ObjectRotationMediator>();
        rotation->content = &content;
        // A value of 1 hides the bottom bar and any other gives it back; the flag keeps the last
        // one sent.
        screen.StartListening(ScreenProxy::EVENT_HIDE_BOTTOM_NAV_UI,
                              [this](const EventData& ed) { bottomBarHidden = ed.DataInt() == 1; });
        // Only the control starts: the city's start would begin the tutorial of this small city.
        rotation->OnStartUpMediator(true);
        Frame();
    }
    // Searches inactive children too and reads the enabled flag, so a rotor counts as running by
    // its own switch alone.
    std::vector<bool> RotorsRunning() {
        std::vector<bool> running;
        for (StreetElement* turbine : turbines)
            running.push_back(turbine->gameObject().GetComponentsInChildren<RotatingScript>(true).front()->enabled());
        return running;
    }
    bool ControlShown() { return rotation->content->activeSelf(); }
    /// A tap on the turbine opens the control, then each press waits out the two-second guard.
    void Turn(int times, bool left = true) {
        for (int i = 0; i < times; ++i) {
            // The wait comes before the press, not after it, so the last turn is still in motion
            // when this returns. A test that reads the heading has to let time pass first.
            Seconds(2.1);
            left ? rotation->OnRotLeft() : rotation->OnRotRight();
        }
    }
    // Degrees about the vertical axis, the only angle that a turn is checked on.
    float Heading(int index) { return turbines[index]->gameObject().transform().eulerAngles().y; }

    std::vector<StreetElement*> turbines;
    QuestRotateWindturbine* quest = nullptr;
    ObjectRotationMediator* rotation = nullptr;
    bool bottomBarHidden = false;
};

// The jobs ask for 3, 4 and 5 turns in the order of the turbines. Only the turbine of the current
// job has its rotor stopped.
TEST_F(Turbines, ThreeTurbinesGiveThreeFourAndFiveTurnsAndOnlyTheFirstRotorStands) {
    ASSERT_TRUE(quest->CheckConditions());
    quest->OnEnableQuest(true);
    EXPECT_EQ(TasksPerJob(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(quests.CurrentQuestInfo().questTitleKey, "quest_rotatewindturbine_title");
    EXPECT_EQ(RotorsRunning(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Count("QuestRotateWindturbine OnEnableQuest true"), 1);

    // An inactive turbine counts as not bought, and one such is enough to fail the conditions.
    turbines[1]->gameObject().SetActive(false);
    EXPECT_FALSE(quest->CheckConditions()) << "every turbine must be bought";
}

TEST_F(Turbines, TheControlTurnsByAnEighthEachWayRefusesQuickPressesAndClosesWhenTheJobEnds) {
    quest->OnEnableQuest(true);
    RequestRotateObjectCmd().Run(901);
    ASSERT_TRUE(ControlShown());
    EXPECT_TRUE(bottomBarHidden);
    EXPECT_EQ(rotation->elementUid, 901);

    // Taken before any turn, so the checks below are relative and don't depend on how the turbine
    // was placed.
    const float start = Heading(0);
    rotation->OnRotLeft();
    // Enough for the turn to finish but short of the two-second guard, so the next press comes too
    // early and is refused.
    Seconds(1.5);
    EXPECT_NEAR(Heading(0), start + 45, 0.01) << "the first press is always taken, and left adds 45 degrees";
    EXPECT_EQ(quests.CurrentQuestJob()->CountCompletedTasks(), 1);

    rotation->OnRotLeft();
    EXPECT_EQ(quests.CurrentQuestJob()->CountCompletedTasks(), 1) << "a press in the next second is refused";
    EXPECT_EQ(Count("clicked to fast "), 1);

    // This right turn is the second that counts: both directions complete tasks, though it brings
    // the heading back to where it began.
    Turn(1, false);
    Seconds(1.5);
    EXPECT_NEAR(Heading(0), start, 0.01) << "right takes 45 degrees off";
    EXPECT_TRUE(ControlShown()) << "the job needs a third turn";

    // The third turn ends the first job. The quest moves on to 902, while the control still holds
    // 901.
    Turn(1);
    EXPECT_EQ(quests.CurrentQuestJob()->tasks.front().questTaskElementUid, 902);
    EXPECT_TRUE(ControlShown()) << "the next turbine's job is a turning job too";
    Turn(1);
    EXPECT_EQ(quests.CurrentQuestJob()->CountCompletedTasks(), 0) << "turning the finished turbine counts for nothing";
}

TEST_F(Turbines, APressWhileTheTurbineIsInTheAirLandsTheRunningTurnFirst) {
    quest->OnEnableQuest(true);
    RequestRotateObjectCmd().Run(901);
    mw::Transform& turbine = turbines[0]->gameObject().transform();
    // The resting place, kept to show that the second turn does not take the lifted height for the
    // ground.
    const mw::Vec3 rest = turbine.localPosition();
    rotation->OnRotLeft();
    Seconds(2.1);
    rotation->OnRotLeft();
    // Three tenths of a second into the turn the turbine is still off the ground, as the assertion
    // confirms.
    Seconds(0.3);
    ASSERT_GT(turbine.localPosition().y, rest.y + 1) << "lifted";
    // Too-fast presses are refused by the clock; a second turn started by the quest player mid-lift is the same.
    rotation->lastClickTimestamp = 0;
    // Starting a turn in mid-air must first set the running one down. If the new turn began from
    // the current height, the turbine would end above its place by as much as it was lifted.
    rotation->OnRotLeft();
    Seconds(1.5);
    EXPECT_NEAR(turbine.localPosition().y, rest.y, 0.001) << "the turbine rests on the ground, not where it hung";
    EXPECT_FALSE(mw::Tweens::IsTweening(turbine.gameObject()));
}

TEST_F(Turbines, TheCloseButtonHidesTheControlAndGivesTheBarBack) {
    quest->OnEnableQuest(true);
    RequestRotateObjectCmd().Run(901);
    rotation->OnCloseButton();
    EXPECT_FALSE(ControlShown());
    EXPECT_FALSE(bottomBarHidden);
    // Closing must leave the control able to open again for the same turbine, and the reopened
    // control is then used to test the hide event.
    RequestRotateObjectCmd().Run(901);
    // A value of 0 leaves the control open; only 1 closes it.
    screen.TriggerEvent(ScreenProxy::EVENT_HIDE_UI, 0);
    EXPECT_TRUE(ControlShown());
    screen.TriggerEvent(ScreenProxy::EVENT_HIDE_UI, 1);
    EXPECT_FALSE(ControlShown());
}

TEST_F(Turbines, AfterTheLastTurnEveryRotorRunsASecondLater) {
    quest->OnEnableQuest(true);
    RequestRotateObjectCmd().Run(901);
    // The turbines are taken in job order with 3, 4 and then 4 of 5 turns, which leaves one turn
    // open to be watched on its own.
    Turn(3);
    RequestRotateObjectCmd().Run(902);
    Turn(4);
    RequestRotateObjectCmd().Run(903);
    Turn(4);
    // Stopped by hand so that the end of the quest has a rotor to restart besides the last one.
    turbines[1]->gameObject().GetComponentsInChildren<RotatingScript>(true).front()->SetEnabled(false);
    Turn(1);
    ASSERT_FALSE(quests.CurrentQuestJob());
    EXPECT_FALSE(ControlShown()) << "the turn that ends the last turning job closes the control";
    EXPECT_FALSE(bottomBarHidden);
    EXPECT_EQ(rotation->elementUid, 0);
    // Still standing right after the last turn, which shows that the restart is delayed and not
    // part of the turn.
    EXPECT_FALSE(RotorsRunning()[1]);
    Seconds(1.1);
    EXPECT_EQ(RotorsRunning(), (std::vector<bool>{true, true, true}));
}

// Each condition is broken alone and then mended, so a refusal can be put down to that one cause.
TEST_F(BuildingQuests, TheBarberQuestWantsAnOpenFinishedShopWithRoomForTwoRaises) {
    BuildingReferences& barber = *firstBuildings[0];
    auto& quest = Quest<QuestLevelUpBuilding>("Quest_LevelUpBuilding");
    quest.buildingToUpgrade = &barber;
    EXPECT_FALSE(quest.CheckConditions()) << "not bought";
    Own(barber);
    auto data = BuildingProxy::instance().GetActiveBuildingDataByUid(barber.uid);
    data->paused = true;
    EXPECT_FALSE(quest.CheckConditions()) << "paused";
    data->paused = false;
    data->tickLeftToBuild = 4;
    EXPECT_FALSE(quest.CheckConditions()) << "under construction";
    data->tickLeftToBuild = 0;
    while (data->GetRentLevel() < 6) data->IncrementRentLevel();
    // Two raises are asked for, so level 6 still passes, while level 7, tested at the end, has
    // room for one only.
    ASSERT_TRUE(quest.CheckConditions()) << "rent level 6 leaves room for two raises";
    quest.OnEnableQuest(true);
    ASSERT_EQ(TasksPerJob(), (std::vector<int>{2}));
    EXPECT_EQ(quests.CurrentQuestJob()->tasks[0].questTaskElementUid, barber.uid);
    EXPECT_TRUE(quests.CurrentQuestInfo().peopleNameKey.starts_with("male_")) << "the giver is always a man";
    quests.CompleteTask(UPGRADE_BUILDING, Subject::ANY, barber.uid);
    // The other building's uid does not match the task, so the count stays at one of two and the
    // quest goes on.
    quests.CompleteTask(UPGRADE_BUILDING, Subject::ANY, firstBuildings[1]->uid);
    EXPECT_TRUE(quests.HasCurrentQuest()) << "another building's raise does not count";
    quests.CompleteTask(UPGRADE_BUILDING, Subject::ANY, barber.uid);
    EXPECT_FALSE(quests.CurrentQuestJob());
    data->IncrementRentLevel();
    EXPECT_FALSE(quest.CheckConditions()) << "rent level 7";
}

TEST_F(BuildingQuests, TheLightsQuestNeedsElevenLitBuildingsAndEachServesOnce) {
    std::vector<BuildingReferences*> tall;
    for (int uid = 100; uid < 111; ++uid) {
        BuildingReferences& building = AddBuilding(uid, BuildingOperation::RESIDENTS, 1, 1, 6);
        // A lit building is one that has a child with such a window name, so the child is made
        // before the city loads.
        mw::GameObject::Create("Window_Lights_" + std::to_string(uid), &building.gameObject());
        tall.push_back(&building);
    }
    LoadCity(tall);
    auto& quest = Quest<QuestLights>("Quest_Lights");
    // Ownership is added one short of the limit first, which pins the limit at eleven from both
    // sides.
    for (int i = 0; i < 10; ++i) Own(*tall[i]);
    EXPECT_FALSE(quest.CheckConditions()) << "ten are not enough";
    Own(*tall[10]);
    ASSERT_TRUE(quest.CheckConditions());
    quest.OnEnableQuest(true);
    // Eleven lit buildings are wanted for ten tasks, so one is left over.
    EXPECT_EQ(TasksPerJob(), (std::vector<int>{10}));
    // Putting out one building leaves ten lit, and the conditions fail again although all eleven
    // are still owned.
    tall[0]->DisableLights(false);
    EXPECT_EQ(QuestLights::GetLitBuildings().size(), 10u);
    EXPECT_FALSE(quest.CheckConditions());
}

TEST_F(BuildingQuests, ThePetitionAnswersFollowTheJobOrderAndWantsABigCity) {
    auto& quest = Quest<QuestPetition1>("Quest_Petition1");
    EXPECT_FALSE(quest.CheckConditions()) << "district level 1";
    std::vector<bool> accepts;
    // The jobs are examined as built, without starting the quest, since the district level would
    // not let it begin.
    for (const QuestJob& job : QuestPetition1::BuildJobs()) {
        accepts.push_back(job.type == TALK_TO_PEOPLE_ABOUT_PETITION1_ACCEPT);
        // An accepting job takes any subject, while the others are tied to the petition's own
        // subject.
        EXPECT_EQ(job.tasks.front().questTaskSubject, accepts.back() ? Subject::ANY : Subject::PETITION1);
    }
    // Ten answers in a fixed order, five accepting and five not; reordering the jobs changes which
    // answer is right at each step.
    EXPECT_EQ(accepts, (std::vector<bool>{false, true, false, false, true, true, false, false, true, true}));
}

TEST_F(BuildingQuests, TheExtensionQuestCountsEveryExtensionNamedAndAnyPurchaseOfItsKind) {
    mw::GameObject& panels = AddExtension("Solar_Panels_1", {firstBuildings[0]});
    mw::GameObject& more = AddExtension("Solar_Panels_2", {firstBuildings[1]});
    auto& quest = Quest<QuestExtension>("Quest_Extension");
    quest.questElementType = Subject::EXTENSION_SOLARPANELS;
    quest.extentions = {&panels, &more};
    quest.buildings = {firstBuildings[0], firstBuildings[1]};
    // The short name is the object's name without its closing number, so both panels belong to the
    // same kind.
    EXPECT_EQ(quest.GetRequiredExtensionShortName(), "Solar_Panels_");
    Own(*firstBuildings[0]);
    EXPECT_FALSE(quest.CheckConditions()) << "every building named is owned first";
    Own(*firstBuildings[1]);
    // An active extension is one already bought; with the other still inactive there is something
    // left for the quest.
    panels.SetActive(true);
    EXPECT_TRUE(quest.CheckConditions()) << "one extension still missing";
    quest.OnEnableQuest(true);
    EXPECT_EQ(TasksPerJob(), (std::vector<int>{2})) << "a task for the bought one too";
    EXPECT_EQ(quests.CurrentQuestInfo().questTitleKey, "quest_solar_title");
    // An antenna is another kind, so nothing is counted. The solar purchase below counts even with
    // -1 in place of a building's uid.
    quests.CompleteTask(BUY_EXTENSION, Subject::EXTENSION_ANTENNA, -1);
    EXPECT_EQ(quests.CurrentQuestJob()->CountCompletedTasks(), 0);
    quests.CompleteTask(BUY_EXTENSION, Subject::EXTENSION_SOLARPANELS, -1);
    EXPECT_EQ(quests.CurrentQuestJob()->CountCompletedTasks(), 1);

    // With both extensions active the quest has nothing to sell and may not start.
    more.SetActive(true);
    EXPECT_FALSE(quest.CheckConditions()) << "nothing left to buy";
    // A subject that is no extension yields an empty short name.
    auto& other = mw::GameObject::Create("Other").AddComponent<QuestExtension>();
    other.questElementType = Subject::BUILDING;
    EXPECT_EQ(other.GetRequiredExtensionShortName(), "");
}

TEST_F(BuildingQuests, TheBuilderQuestWantsDistrictLevelThreeAndSomethingLeftToBuy) {
    auto& quest = Quest<QuestFindBuilderJob>("Quest_FindBuilderJob");
    // Unlocking the second and then the third district raises the level to 2 and 3, so the limit
    // is tested just below and just at it.
    DistrictProxy::instance().UnlockDistrict(second->uid, false);
    EXPECT_FALSE(quest.CheckConditions()) << "level 2";
    DistrictProxy::instance().UnlockDistrict(third->uid, false);
    ASSERT_TRUE(quest.CheckConditions());
    // The first building not yet active is the one proposed.
    EXPECT_EQ(quest.GetNextBuildingToBuild(), &firstBuildings[0]->gameObject());
    quest.OnEnableQuest(true);
    EXPECT_EQ(quests.CurrentQuestInfo().peopleNameKey, "male_0");
    EXPECT_TRUE(quests.CompareCurrentJob(BUILDER_JOB, Subject::ANY, -1));
    for (BuildingReferences* building : {firstBuildings[0], firstBuildings[1], next})
        building->gameObject().SetActive(true);
    // Once those three are active no building is left, so null comes back and the conditions fail
    // on that alone, the level still being 3.
    EXPECT_EQ(quest.GetNextBuildingToBuild(), nullptr);
    EXPECT_FALSE(quest.CheckConditions());
}

// CheckConditions is false even with the tutorial completed, so this quest is not offered.
TEST_F(BuildingQuests, TheNotificationRequestNeverStarts) {
    EXPECT_FALSE(Quest<QuestPushNotificationRequest>("Quest_PushNotificationRequest").CheckConditions());
}

}  // namespace
}  // namespace Vornhollow
