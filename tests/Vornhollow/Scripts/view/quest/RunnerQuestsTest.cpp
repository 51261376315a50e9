/*
 * Steps three quests through simulated time in a small test city and checks runners, poses, sounds
 * and quest progress. The marathon tests share a fixture that builds the quest object, its
 * straight courses and two inactive templates, then enables the quest. Recruits and refusals reach
 * the quest as completed tasks in the shared quest model, not as calls on the quest itself. The
 * lap and chase tests wire their figures by hand. Courses and figures have to be in place before
 * OnEnableQuest(true), and time moves through Frame and Seconds, so many assertions sit just
 * before and just after a delay runs out.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestMarathon.h"
#include "Vornhollow/Scripts/view/quest/all/QuestRunningMan.h"
#include "Vornhollow/Scripts/view/quest/all/QuestRunningMan2.h"
#include "engine/scene/TouchCamera.h"

// The three quests that run figures along courses: the marathon with its recruits, the running man and the chase.
namespace Vornhollow {
namespace {

using enum QuestJobType;

/// A straight course of `length` metres along x, at height `y`, starting at `z` across.
mw::BezierSplineComponent& Course(mw::GameObject& parent, const std::string& name, float z, float y = 0,
                                  float length = 90) {
    auto& spline = mw::GameObject::Create(name, &parent).AddComponent<mw::BezierSplineComponent>();
    // The handles lie a third of the length from the ends, so on a 90 m course the control points
    // fall at 0, 30, 60 and 90. A cubic Bezier with evenly spaced points is linear in its
    // parameter, so a quarter of the curve is also a quarter of the distance.
    const mw::Vec3 a{0, y, z}, b{length, y, z}, third{length / 3, 0, 0};
    spline.SetLocalSpline(mw::BezierSpline({{a, a - third, a + third}, {b, b - third, b + third}}));
    return spline;
}

// Figures start inactive, so a test that later finds one active knows that the quest switched it
// on. The default uid 0 serves the marathon templates, which are told apart by radius instead.
QuestElement& Figure(mw::GameObject& parent, const std::string& name, int uid = 0) {
    auto& element = mw::GameObject::Create(name, &parent).AddComponent<QuestElement>();
    element.uid = uid;
    element.SetActive(false);
    return element;
}

/// A city with a camera to focus on the runners.
class RunnerCity : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        mw::GameObject& camera = mw::GameObject::Create("Camera");
        // The hint test asks this camera whether it is focusing, so it has to be registered with
        // the screen proxy before a quest runs.
        ScreenProxy::instance().mtc = mw::Ref(&camera.AddComponent<mw::TouchCamera>());
    }
};

class Runners : public RunnerCity {
protected:
    // These are radius values stamped on the templates, not uids; a spawned copy keeps the radius
    // and so shows which template it came from.
    static constexpr int kMale = 1, kFemale = 2;

    /// A marathon with `courses` courses and its two runner templates, started as the scheduler would.
    QuestMarathon& StartMarathon(int courses) {
        mw::GameObject& object = mw::GameObject::Create("Quest_Marathon");
        // The object stays inactive while it is put together; the courses and templates must exist
        // before OnEnableQuest(true) at the end starts the quest.
        object.SetActive(false);
        marathon = &object.AddComponent<QuestMarathon>();
        for (int i = 0; i < courses; ++i) Course(object, "Course_" + std::to_string(i), 3.0f * static_cast<float>(i));
        // The radius tells the copies of the two templates apart.
        QuestElement &male = Figure(object, "Male"), &female = Figure(object, "Female");
        male.radius = kMale;
        female.radius = kFemale;
        marathon->maleRunnerTemplate = &male.gameObject();
        marathon->femaleRunnerTemplate = &female.gameObject();
        marathon->OnEnableQuest(true);
        return *marathon;
    }
    // The uid travels with the completed task and becomes the uid of the runner, which is how the
    // quest knows whom to take off the street.
    void Recruit(int uid) { quests.CompleteTask(TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, QuestElementType::ANY, uid); }
    void Refuse() { quests.CompleteTask(TALK_TO_PEOPLE_ABOUT_MARATHON_REJECT, QuestElementType::ANY, 99); }
    // Registers a pedestrian with the people model, which makes the sex of a recruit known instead
    // of derived from the uid. The caller's shared pointer keeps the person readable after the
    // model has dropped him.
    std::shared_ptr<PeopleData> Walker(bool male) {
        auto person = std::make_shared<PeopleData>(male ? "M_civilian_0" : "F_civilian_0", std::nullopt);
        person->isMale = male;
        PeopleProxy::instance().AddPerson(person);
        return person;
    }
    // Counts inactive figures as well, because the two templates are inactive children and are
    // subtracted. With no runner spawned the result is 2 - 2 = 0, and finished runners still count
    // until their objects are gone.
    int Figures() const {
        return static_cast<int>(marathon->gameObject().GetComponentsInChildren<QuestElement>(true).size()) - 2;
    }

    QuestMarathon* marathon = nullptr;
};

TEST_F(Runners, EachCourseTakesARecruitWithARefusalAfterTheSecondAndTheFourthAndTheStartLast) {
    // The refusal follows the second and fourth acceptance, counted over the whole list. Three
    // courses therefore give accept, accept, refuse, accept, start: five jobs, of which three
    // bring a runner. The start closes the list even when there is no course at all.
    const std::vector<std::pair<std::size_t, std::vector<QuestJobType>>> cases{
        {0, {START_MARATHON}},
        {1, {TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, START_MARATHON}},
        {3,
         {TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT,
          TALK_TO_PEOPLE_ABOUT_MARATHON_REJECT, TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, START_MARATHON}},
        {5,
         {TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT,
          TALK_TO_PEOPLE_ABOUT_MARATHON_REJECT, TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT,
          TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, TALK_TO_PEOPLE_ABOUT_MARATHON_REJECT,
          TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, START_MARATHON}},
    };
    for (const auto& [courses, types] : cases) {
        std::vector<QuestJobType> got;
        for (const QuestJob& job : QuestMarathon::BuildJobs(courses)) got.push_back(job.type);
        EXPECT_EQ(got, types) << courses << " courses";
    }
    // With one course the front job is the recruiting one. Its collectable is the same element
    // type as its subject, stored as an int, hence the cast.
    const auto jobs = QuestMarathon::BuildJobs(1);
    const QuestTask& recruit = jobs.front().tasks.front();
    EXPECT_EQ(recruit.questTaskSubject, QuestElementType::MARATHON_RUNNER);
    EXPECT_EQ(recruit.addCollectableAfterCompletion, static_cast<int>(QuestElementType::MARATHON_RUNNER));
}

TEST_F(Runners, WithoutCoursesTheRaceStartsAndFinishesOnTheFirstFrame) {
    StartMarathon(0);
    // No recruit is awaited, so enabling alone starts the race, while finishing is left to the
    // frame update. The completed quest then stops being current but stays available as unpaid
    // until its reward is collected.
    EXPECT_TRUE(marathon->marathonStarted);
    Frame();
    EXPECT_TRUE(marathon->marathonFinished);
    EXPECT_FALSE(quests.HasCurrentQuest());
    ASSERT_NE(quests.UnpaidCompletedQuest(), nullptr);
    EXPECT_EQ(quests.UnpaidCompletedQuest()->questTitleKey, "quest_marathon_title");
}

// Two courses end on a refusal: the last recruit's step finds the refusal current, and before the mend nothing
// tried the start again, so the race waited for the next city load.
TEST_F(Runners, ARecruitLeavesTheStreetForHisCourseAndTheRaceStartsAfterARefusalThatComesLast) {
    StartMarathon(2);
    const auto walker = Walker(true);
    const int uid = walker->peopleUid();
    Recruit(uid);
    // 2.9 s and then 0.2 s put one check on either side of the 3 s delay, so a step that fires
    // early fails as surely as one that fires late.
    Seconds(2.9);
    EXPECT_EQ(Figures(), 0) << "the recruit shows up 3 s after saying yes";
    Seconds(0.2);
    ASSERT_EQ(marathon->runningPeople.size(), 1u);
    const QuestElement& first = *marathon->runningPeople[0].element;
    EXPECT_EQ(first.uid, uid);
    EXPECT_EQ(first.questElementType, QuestElementType::MARATHON_RUNNER);
    EXPECT_EQ(first.gameObject().name(), "Quest_Marathon_Runner_1");
    EXPECT_EQ(first.transform().localScale(), PeopleProxy::PEOPLE_SCALE);
    EXPECT_EQ(first.pos(), marathon->peopleSplines[0]->GetPoint(0));
    EXPECT_EQ(PeopleProxy::instance().GetPeopleData(uid), nullptr) << "he left the street";
    EXPECT_GE(marathon->runningPeople[0].speed, 1.0f);
    EXPECT_LE(marathon->runningPeople[0].speed, 1.2f);

    // No walker is registered under uid 8, so this recruit is made from a template without anyone
    // leaving the street.
    Recruit(8);
    // The second runner's delayed step has run by now, but the current job is the refusal, so the
    // step cannot start the race. Completing the refusal has to trigger the start itself, and it
    // does so without waiting for a frame.
    Seconds(3.1);
    EXPECT_FALSE(marathon->marathonStarted) << "the refusal is still to come";
    Refuse();
    EXPECT_TRUE(marathon->marathonStarted);
    EXPECT_EQ(marathon->runningPeople[0].element->currentAnimation, "Running");

    // Speeds range from 1 to 1.2. If 1.2 needs 67 s, speed 1 needs about 80 s, so nobody is done
    // after 60 s and everybody is after 60 + 21 = 81 s, whatever speeds were drawn.
    Seconds(60);
    EXPECT_TRUE(quests.HasCurrentQuest()) << "the fastest needs 67 s";
    Seconds(21);
    EXPECT_TRUE(marathon->marathonFinished);
    EXPECT_FALSE(quests.HasCurrentQuest());
    EXPECT_EQ(Figures(), 2) << "the finished runners stay where they stopped";
}

// A pause kills the timer sequences; before the mend the recruit's step went with it and the race never started.
TEST_F(Runners, APauseDuringTheRecruitStepBringsTheRunnerAtOnce) {
    StartMarathon(1);
    Recruit(7);
    Seconds(1);
    // Only 1 s of the 3 s delay has passed. Killing the sequence must run the pending step on the
    // spot, and the 5 s that follow pass the original due time to show that it does not run a
    // second time.
    TSequence::KillAll();
    ASSERT_EQ(marathon->runningPeople.size(), 1u);
    EXPECT_TRUE(marathon->marathonStarted);
    Seconds(5);
    EXPECT_EQ(marathon->runningPeople.size(), 1u) << "the step ran once";
}

TEST_F(Runners, EnablingClosesItsLanesToTrafficAndLeavesTheOthersOpen) {
    auto& cars = CarProxy::instance();
    mw::GameObject& lanes = mw::GameObject::Create("Lanes");
    auto& closed = Course(lanes, "Spline_Road_7", 0);
    auto& open = Course(lanes, "Spline_Road_9", 20);
    cars.splineDataList.emplace_back().spline = &closed;
    cars.splineDataList.emplace_back().spline = &open;
    mw::GameObject& object = mw::GameObject::Create("Quest_Marathon");
    object.SetActive(false);
    auto& quest = object.AddComponent<QuestMarathon>();
    // The lane has to be set before enabling, so this test builds its quest by hand instead of
    // using StartMarathon. Lanes are matched by the spline they refer to, and the surviving entry
    // moves up to index 0.
    quest.carSplineToRemove3 = &closed;
    quest.OnEnableQuest(true);
    ASSERT_EQ(cars.splineDataList.size(), 1u) << "the three unset lanes are ignored";
    EXPECT_EQ(cars.splineDataList[0].spline.TryGet(), &open);
}

TEST_F(Runners, TheHintWantsSomeoneToAskUntilEveryCourseHasItsRunner) {
    StartMarathon(2);
    std::vector<std::string> sounds;
    SoundProxy::instance().StartListening(SoundProxy::EVENT_PLAY_ONCE,
                                          [&](const EventData& ed) { sounds.push_back(ed.DataString()); });
    marathon->OnShowHint();
    EXPECT_EQ(sounds, std::vector<std::string>{SoundProxy::SND_ERROR}) << "nobody walks the streets";
    EXPECT_FALSE(screen.mtc->focusing());
    // Spawning directly skips the 3 s step and leaves the recruiting tasks open, so the hint is
    // judged by the runners present on the two courses.
    for (int uid : {7, 8}) marathon->SpawnPeople(uid);
    sounds.clear();
    marathon->OnShowHint();
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(screen.mtc->focusing()) << "the camera goes to a runner";
}

TEST_F(Runners, ARecruitMissingFromTheStreetsIsAWomanForAnOddUidAndAManForAnEvenOne) {
    StartMarathon(3);
    const auto woman = Walker(false);
    // 7 is odd and gives a woman, 8 is even and gives a man. The third uid belongs to a registered
    // person, whose own sex takes precedence over the parity rule.
    for (int uid : {7, 8, woman->peopleUid()}) marathon->SpawnPeople(uid);
    const auto& list = marathon->runningPeople;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].element->radius, kFemale);
    EXPECT_EQ(list[1].element->radius, kMale);
    EXPECT_EQ(list[2].element->radius, kFemale) << "a registered woman, whatever her uid";
    // Three courses have the indexes 0 to 2. A fourth spawn asks for index 3, which is logged and
    // answered with null, and the list keeps its three runners.
    EXPECT_EQ(marathon->SpawnPeople(9), nullptr) << "every course has its runner";
    EXPECT_EQ(Count("QuestMarathon SpawnPeople invalid index 3"), 1);
}

TEST_F(Runners, AResumedMarathonBringsBackItsRecruitsAndDisablingTakesEveryRunnerAway) {
    StartMarathon(1);
    Recruit(7);
    Seconds(3.1);
    // 85 s covers the slowest runner, who needs about 80 s. His figure remains after the finish,
    // so there is something left for the disabling to remove.
    Seconds(85);
    EXPECT_TRUE(marathon->marathonFinished);
    EXPECT_EQ(Figures(), 1);
    marathon->OnEnableQuest(false);
    // The figures are counted one frame after the quest is disabled, not in the same call.
    Frame();
    EXPECT_EQ(Figures(), 0) << "a finished runner goes too";

    // A recruit saved in the model is back at his start when the quest is enabled again.
    QuestProxy::instance().ReadData(0, std::nullopt);
    // Reproduces a saved state: the only recruiting task is done and names uid 7. Enabling must
    // bring that runner back without the 3 s wait, and as nothing but the start remains, the race
    // begins at once.
    auto jobs = QuestMarathon::BuildJobs(1);
    jobs[0].tasks[0].completed = true;
    jobs[0].tasks[0].questTaskElementUid = 7;
    quests.SetNewCurrentQuest("Quest_Marathon", jobs, QuestInfo{});
    marathon->OnEnableQuest(true);
    ASSERT_EQ(marathon->runningPeople.size(), 1u);
    EXPECT_EQ(marathon->runningPeople[0].element->uid, 7);
    EXPECT_TRUE(marathon->marathonStarted);
}

TEST_F(Runners, TwoRunnersReachingTheEndInOneFrameFinishOneFrameApart) {
    StartMarathon(2);
    Recruit(7);
    Recruit(8);
    Seconds(3.1);
    Refuse();
    ASSERT_TRUE(marathon->marathonStarted);
    // At speed 1 a course takes about 80 s, so the last 0.0001 of it takes about 0.008 s. Both
    // runners stand close enough to the end for the same frame to carry either of them over it.
    for (RunningMan& runner : marathon->runningPeople) {
        runner.speed = 1;
        runner.percent = 0.9999f;
    }
    Frame();
    EXPECT_EQ(marathon->runningPeople.size(), 1u);
    // The first finish removes its runner from the list and ends the update, so the other moves up
    // to index 0 with his percent untouched. That is why an exact comparison holds here.
    EXPECT_EQ(marathon->runningPeople[0].percent, 0.9999f) << "nobody moves after a finish in that frame";
    Frame();
    EXPECT_TRUE(marathon->runningPeople.empty());
    EXPECT_TRUE(marathon->marathonFinished);
}

using RunningMen = RunnerCity;

TEST_F(RunningMen, TheManRunsLapsAtHalfAMetreUntilTappedAndThenStopsAndPutsHisThingAway) {
    mw::GameObject& object = mw::GameObject::Create("Quest_RunningMan_1");
    object.SetActive(false);
    auto& quest = object.AddComponent<QuestRunningMan>();
    quest.spline = &Course(object, "Course", 0, 7);
    quest.man = &Figure(object, "Man", 41);
    mw::GameObject& axe = mw::GameObject::Create("Axe", &quest.man->gameObject());
    quest.elementInHand = &axe;
    quest.OnEnableQuest(true);
    ASSERT_TRUE(quests.CompareCurrentJob(CLICK_QUEST_ELEMENT, QuestElementType::MAN_WITH_AXE, 41));
    EXPECT_TRUE(quest.man->activeSelf());
    EXPECT_TRUE(axe.activeSelf());
    Seconds(3);
    // A quarter of the course in 3 s means 12 s a lap. After 13 s in all the man has run 13/12
    // laps, and percent wraps round to 1/12 instead of growing past 1.
    EXPECT_NEAR(quest.percent, 0.25f, 0.01f);
    // The height comes from the fixed RUN_HEIGHT and not from the spline, so a course drawn at
    // another height does not lift the man.
    EXPECT_FLOAT_EQ(quest.man->pos().y, QuestRunningMan::RUN_HEIGHT) << "the course lies 7 m up";
    Seconds(10);
    EXPECT_NEAR(quest.percent, 1.0f / 12, 0.01f) << "a second lap";

    // The uid in the task must be the man's own 41. One tap completes the quest, and the same
    // position a second later shows that he stopped in the call itself.
    quests.CompleteTask(CLICK_QUEST_ELEMENT, QuestElementType::MAN_WITH_AXE, 41);
    const mw::Vec3 stopped = quest.man->pos();
    Seconds(1);
    EXPECT_EQ(quest.man->pos(), stopped);
    EXPECT_EQ(quest.man->currentAnimation, "Texting");
    EXPECT_FALSE(axe.activeSelf());
    EXPECT_NE(quests.UnpaidCompletedQuest(), nullptr);
}

TEST_F(RunningMen, TheChaseStopsTheFollowerAtOnceAndTheFleeingManThreeSecondsLater) {
    mw::GameObject& object = mw::GameObject::Create("Quest_RunningMan_2");
    object.SetActive(false);
    auto& quest = object.AddComponent<QuestRunningMan2>();
    quest.spline = &Course(object, "Course", 0);
    quest.manFlee = &Figure(object, "Flee", 51);
    quest.manFollowing = &Figure(object, "Follower", 52);
    quest.manFollowing->questElementType = QuestElementType::MAN_INLOVE;
    quest.OnEnableQuest(true);
    ASSERT_TRUE(quest.rmFlee && quest.rmFollowing);
    // Both positions are read before any frame has run, so the difference is exactly the starting
    // lead.
    EXPECT_EQ(quest.rmFlee->percent - quest.rmFollowing->percent, QuestRunningMan2::LEAD);
    Seconds(2.5);
    // 0.25 after 2.5 s corresponds to 10 s a lap for the follower.
    EXPECT_NEAR(quest.rmFollowing->percent, 0.25f, 0.01f);

    quests.CompleteTask(CLICK_QUEST_ELEMENT, QuestElementType::MAN_INLOVE, 52);
    const float follower = quest.rmFollowing->percent;
    // The tap is aimed at the follower, who freezes at once. The other man runs on for 3 s, so he
    // is still running at 2.9 s and has stopped by 3.1 s.
    Seconds(2.9);
    EXPECT_EQ(quest.rmFollowing->percent, follower);
    EXPECT_EQ(quest.manFollowing->currentAnimation, "Texting");
    EXPECT_EQ(quest.manFlee->currentAnimation, "Running");
    Seconds(0.2);
    const float flee = quest.rmFlee->percent;
    Seconds(1);
    EXPECT_EQ(quest.rmFlee->percent, flee);
    EXPECT_EQ(quest.manFlee->currentAnimation, "Texting");

    // Disabling hides the figure and drops the running state, so a later enabling has to set it up
    // again.
    quest.OnEnableQuest(false);
    EXPECT_FALSE(quest.manFlee->activeSelf());
    EXPECT_FALSE(quest.rmFlee.has_value());
}

}  // namespace
}  // namespace Vornhollow
