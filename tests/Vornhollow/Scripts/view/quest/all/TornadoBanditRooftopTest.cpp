/*
 * Runs three quests from enabling to winning or disabling and checks what becomes of the people,
 * figures and jobs. A shared base fixture supplies the camera and a hidden person template; the
 * fixture of a quest adds an inactive quest object and wires up the parts it needs before
 * OnEnableQuest is called. The tests then register people or complete jobs, let ticks or frames
 * pass, and read the result from the quest, PeopleProxy and the quest container. PeopleProxy is a
 * singleton, so the kind of person a quest asks it to spawn has to be reset when the quest is
 * disabled.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestBandit.h"
#include "Vornhollow/Scripts/view/quest/all/QuestTornado.h"
#include "Vornhollow/Scripts/view/quest/all/QuestWorkerRooftop.h"
#include "Vornhollow/Scripts/view/quest/all/Tornado.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/TouchCamera.h"

// The quests that act on the walking people: the tornado that takes them, the bandits handed to the police and the
// firefighters sent to smoking roofs.
namespace Vornhollow {
namespace {

using enum QuestJobType;
using Subject = QuestElementType;

// Registers a template for the class M_civilian_0 and for no other, which lets a test add a person
// that the quests cannot find a figure for simply by naming another class.
class PeopleQuests : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        // The hint test reads the touch camera set here to see whether a focus has begun.
        auto& camera = mw::GameObject::Create("Main Camera");
        camera.transform().SetLocalPosition({0, 60, -60});
        screen.mainCamera = mw::Ref<mw::Camera>(&camera.AddComponent<mw::Camera>());
        screen.mtc = mw::Ref<mw::TouchCamera>(&camera.AddComponent<mw::TouchCamera>());
        auto& civilian = mw::GameObject::Create("M_civilian_0");
        civilian.SetActive(false);
        civilian.AddComponent<mw::Animator>();
        civilian.AddComponent<PeoplePresentation>();
        civilian.AddComponent<mw::BoxCollider>();
        people.SetAllPresentationTemplates({&civilian});
    }
    /// A registered person whose figure stands at `at`.
    std::shared_ptr<PeopleData> Walker(mw::Vec3 at, const std::string& presClass = "M_civilian_0",
                                       PeopleType type = PeopleType::CIVIL) {
        // The class name serves both as the figure's object name and as the key of the person's
        // data. Figure and type are set before AddPerson, so whatever reacts to the registration
        // meets a complete person.
        auto& figure = mw::GameObject::Create(presClass);
        figure.transform().SetPosition(at);
        auto pd = PeopleProxy::GetNewPeopleData(presClass);
        pd->presTransform = &figure;
        pd->peopleType = type;
        people.AddPerson(pd);
        return pd;
    }
    // The object is already off when the component is added, which leaves the caller room to set
    // templates and child elements before it calls OnEnableQuest itself.
    template <class Q>
    Q& Quest(const std::string& name) {
        auto& object = mw::GameObject::Create(name);
        object.SetActive(false);
        return object.AddComponent<Q>();
    }
    // Tests read such a figure through activeSelf, its own flag, so their result does not depend
    // on whether the parent is switched on.
    QuestElement& Figure(mw::GameObject& parent, const std::string& name) {
        auto& figure = mw::GameObject::Create(name, &parent);
        return figure.AddComponent<QuestElement>();
    }
    // A quest without an entry in the container counts as unfinished. The count must be exactly 1,
    // so a win recorded twice fails just as a missing one does, and no quest may still be running.
    bool Finished(const std::string& name) {
        const QuestCompletedData* done = quests.container->GetQuestCompletedData(name);
        return done && done->countCompleted == 1 && !quests.HasCurrentQuest();
    }

    PeopleProxy& people = PeopleProxy::instance();
};

// Gives the quest a hidden funnel object as the template for its tornado; the tornado itself
// exists only between enabling and disabling.
class TornadoQuest : public PeopleQuests {
protected:
    void SetUp() override {
        PeopleQuests::SetUp();
        quest = &Quest<QuestTornado>("Quest_Tornado");
        auto& funnel = mw::GameObject::Create("Funnel", &quest->gameObject());
        funnel.SetActive(false);
        quest->tornadoTemplate = &funnel;
    }
    // Dereferences the quest's reference, so it may be called only while the quest is enabled.
    Tornado& Funnel() { return *quest->tornado; }
    // A missing collider counts as not tappable, the same as one that is switched off.
    bool Tappable() { return Funnel().collider && Funnel().collider->enabled(); }

    QuestTornado* quest = nullptr;
};

// Seven people are placed: five at 0 to 9.9 from the funnel, one at exactly 10 and one without a
// template at about 1.41. The tick removes six of them from PeopleProxy but carries only five, so
// the reach is strictly less than 10 and a missing template does not keep a person in the city.
TEST_F(TornadoQuest, ATickTakesEveryoneWithinTenAndAFarOrUnknownPersonIsLeftOrJustRemoved) {
    quest->OnEnableQuest(true);
    ASSERT_NE(quest->tornado.TryGet(), nullptr);
    Frame();
    EXPECT_FALSE(Tappable()) << "an empty tornado cannot be tapped";
    // No frame runs between reading this position and the tick, so the funnel has no chance to
    // travel and the distances stay as placed.
    const mw::Vec3 at = Funnel().pos();
    for (float x : {0.0f, 2.0f, 4.0f, 6.0f, 9.9f}) Walker(at + mw::Vec3(x, 0, 0));
    const auto atTheEdge = Walker(at + mw::Vec3(0, 0, 10));
    Walker(at + mw::Vec3(1, 0, 1), "M_unknown_7");
    quest->OnTick();
    EXPECT_EQ(Funnel().rotatingPeople.size(), 5u) << "the one without a template is not carried";
    ASSERT_EQ(people.peopleData.size(), 1u);
    EXPECT_EQ(people.peopleData.front(), atTheEdge);
    EXPECT_TRUE(Tappable());
    // A carried person goes by the tornado's own object name, not by that of the template.
    EXPECT_EQ(Funnel().rotatingPeople.front().people->name(), "PeopleInTornado");
}

TEST_F(TornadoQuest, TheFunnelTravelsItsCourseInFiveMinutesAndWhirlsPeopleOnItsCircle) {
    // The course runs straight along x from 0 to 300 at height 5. The funnel takes its place along
    // the ground from the course, while its height is expected to be GROUND_Y.
    auto& course = mw::GameObject::Create("Course").AddComponent<mw::BezierSplineComponent>();
    course.SetLocalSpline(
        mw::BezierSpline({{{0, 5, 0}, {-10, 5, 0}, {10, 5, 0}}, {{300, 5, 0}, {290, 5, 0}, {310, 5, 0}}}));
    quest->spline = &course;
    quest->OnEnableQuest(true);
    Tornado& funnel = Funnel();
    // The full course takes 300 seconds, so 150 seconds give 150 / 300 = 0.5.
    funnel.Step(150);
    EXPECT_NEAR(funnel.progress, 0.5f, 1e-4f);
    EXPECT_NEAR(funnel.pos().x, course.GetPoint(0.5f).x, 1e-3f);
    EXPECT_FLOAT_EQ(funnel.pos().y, Tornado::GROUND_Y);
    // 150 + 180 = 330 seconds make 330 / 300 = 1.1, which wraps round to 0.1.
    funnel.Step(180);
    EXPECT_NEAR(funnel.progress, 0.1f, 1e-4f) << "past the end it starts over";

    funnel.AddPeople("M_civilian_0", 42);
    funnel.Step(1);
    // The funnel moves in the same step, so the centre is read after it: the figure has to circle
    // the new place, not the old one. The radius is measured in x and z alone because the height
    // swings separately, to 10 + 10 × sin(1), about 18.41, after one second.
    const mw::Vec3 figure = funnel.rotatingPeople.front().people->transform().position();
    const mw::Vec3 centre = funnel.pos();
    EXPECT_NEAR(glm::distance(mw::Vec2(figure.x, figure.z), mw::Vec2(centre.x, centre.z)), funnel.roRadius, 1e-3f);
    EXPECT_NEAR(figure.y, 10 + 10 * std::sin(1.0f), 1e-3f);
}

// Five people are taken although four taps win, so one is still being carried when the quest is
// complete. That last one is then removed by hand to see the collider go off.
TEST_F(TornadoQuest, FourTapsFreeFourPeopleAndWinAndTheTornadoGoesWithTheQuest) {
    quest->OnEnableQuest(true);
    ASSERT_EQ(quests.container->allQuestJobs.size(), 4u);
    Frame();
    for (int i = 0; i < 5; ++i) Walker(Funnel().pos());
    quest->OnTick();
    for (int tap = 0; tap < 4; ++tap) {
        // The job is compared before it is completed, which shows that the tap on this very
        // funnel, by its uid, is what the current job waits for. The number carried falls 4, 3, 2,
        // 1.
        EXPECT_TRUE(quests.CompareCurrentJob(CLICK_QUEST_ELEMENT, Subject::TORNADO, Funnel().uid));
        quests.CompleteTask(CLICK_QUEST_ELEMENT, Subject::TORNADO, Funnel().uid);
        EXPECT_EQ(Funnel().rotatingPeople.size(), static_cast<std::size_t>(4 - tap));
    }
    EXPECT_TRUE(Finished("Quest_Tornado"));
    EXPECT_TRUE(people.peopleData.empty()) << "the freed do not come back";

    // The pointer is kept because disabling clears the quest's own reference. No frame runs
    // afterwards, so the object is marked for destruction but can still be asked about it.
    auto* carrying = &Funnel();
    carrying->RemoveAnyPeople();
    EXPECT_FALSE(Tappable()) << "the last one freed turns the box off";
    quest->OnEnableQuest(false);
    EXPECT_EQ(quest->tornado.TryGet(), nullptr);
    EXPECT_TRUE(carrying->gameObject().destroying());
}

// Wires one bandit and three police figures as children of the quest object; the quest decides
// when they show.
class BanditQuest : public PeopleQuests {
protected:
    void SetUp() override {
        PeopleQuests::SetUp();
        quest = &Quest<QuestBandit>("Quest_Bandit");
        quest->bandit = &Figure(quest->gameObject(), "Quest_Bandit_Bandit");
        for (int i = 0; i < 3; ++i) quest->police.emplace_back(&Figure(quest->gameObject(), "Police"));
    }
    // True for an empty list as well, so it means something only because SetUp adds three figures.
    bool PoliceShown() {
        return std::ranges::all_of(quest->police, [](const auto& p) { return p->activeSelf(); });
    }
    QuestBandit* quest = nullptr;
};

// Handing over the first bandit is followed through its whole blinking, the second is cut off
// after one frame and the third wins the quest.
TEST_F(BanditQuest, EachBanditHandedOverBringsThePoliceAndBlinksOutElevenTimesThenThreeWin) {
    quest->OnEnableQuest(true);
    EXPECT_EQ(people.additionalTypeToSpawn, PeopleType::BANDIT);
    EXPECT_FALSE(quest->bandit->activeSelf());
    EXPECT_FALSE(quest->police.front()->activeSelf());

    Complete(SELECT_BANDIT_FOR_JOB, Subject::BANDITSTUFF);
    EXPECT_TRUE(PoliceShown());
    EXPECT_TRUE(quest->bandit->activeSelf());
    // Visibility is sampled once a frame for 150 × 0.1 = 15 seconds, starting from shown. An odd
    // number of changes, such as the eleven in the test's name, leaves the bandit hidden.
    int toggles = 0;
    bool shown = true;
    for (int frame = 0; frame < 150; ++frame) {
        Frame(0.1);
        if (quest->bandit->activeSelf() != shown) ++toggles, shown = !shown;
    }
    EXPECT_EQ(toggles, QuestBandit::BLINKS);
    EXPECT_FALSE(quest->bandit->activeSelf()) << "it ends hidden";
    EXPECT_TRUE(PoliceShown()) << "the police stay";

    // Only a tenth of a second passes before the third handover, so the second blinking is still
    // under way when the quest is won and disabled.
    Complete(SELECT_BANDIT_FOR_JOB, Subject::BANDITSTUFF);
    Frame(0.1);
    Complete(SELECT_BANDIT_FOR_JOB, Subject::BANDITSTUFF);
    EXPECT_TRUE(Finished("Quest_Bandit"));
    quest->OnEnableQuest(false);
    // Waiting five seconds gives a blink left running the time to switch the bandit on again,
    // which would fail the check below.
    Seconds(5);
    EXPECT_EQ(people.additionalTypeToSpawn, PeopleType::UNDEFINED);
    EXPECT_FALSE(quest->bandit->activeSelf()) << "a blink cut short by the end leaves no bandit behind";
    EXPECT_FALSE(quest->police.front()->activeSelf());
}

// The two hints differ only in the walker added between them: with no bandit about the camera
// stays where it is, and with one it starts to focus.
TEST_F(BanditQuest, TheHintFindsAWalkingBanditElseSoundsTheError) {
    quest->OnEnableQuest(true);
    quest->OnShowHint();
    EXPECT_FALSE(screen.mtc->focusing());
    Walker({5, 0, 5}, "M_bandit", PeopleType::BANDIT);
    quest->OnShowHint();
    EXPECT_TRUE(screen.mtc->focusing());
}

// Two roofs are the required objects and four workers stand under a building, not directly under
// the quest, so that a change of parent can be seen.
class RooftopQuest : public PeopleQuests {
protected:
    void SetUp() override {
        PeopleQuests::SetUp();
        quest = &Quest<QuestWorkerRooftop>("Quest_WorkerRooftop");
        auto& smoke = mw::GameObject::Create("Smoke", &quest->gameObject());
        smoke.SetActive(false);
        smoke.AddComponent<mw::ParticleSystem>();
        quest->smokeTemplate = &smoke;
        for (int i = 0; i < 2; ++i) {
            auto& roof = mw::GameObject::Create("Roof");
            // The roofs stand at (0, 20, 0) and (10, 20, 0), so the place of a smoke tells which
            // roof it belongs to.
            roof.transform().SetPosition({10.0f * static_cast<float>(i), 20, 0});
            quest->requiredObjects.emplace_back(&roof);
        }
        auto& building = mw::GameObject::Create("Building", &quest->gameObject());
        for (int i = 0; i < 4; ++i) workers.push_back(&Figure(building, "Worker"));
    }
    // Keeps the order in which the workers were created, so a comparison shows which of them are
    // out and not just how many.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (auto* worker : workers) shown.push_back(worker->activeSelf());
        return shown;
    }
    QuestWorkerRooftop* quest = nullptr;
    std::vector<QuestElement*> workers;
};

TEST_F(RooftopQuest, SmokeRisesOverEveryRoofAndEachSentWorkerShowsUpOnOne) {
    quest->OnEnableQuest(true);
    EXPECT_EQ(people.additionalTypeToSpawn, PeopleType::WORKER);
    ASSERT_EQ(quest->smokes.size(), 2u);
    // The second roof's place raised by 0.3: 20 + 0.3 = 20.3, with x still 10.
    EXPECT_EQ(quest->smokes[1]->transform().position(), mw::Vec3(10, 20.3f, 0));
    EXPECT_EQ(quest->smokes[1]->transform().localScale(), mw::Vec3(3));
    EXPECT_EQ(quests.CurrentQuestJob()->tasks.size(), 4u);
    EXPECT_EQ(workers[0]->questElementType, Subject::PEOPLE_ANY);
    EXPECT_EQ(Shown(), std::vector<bool>(4, false));

    // The worker must stay hidden half a second after the job and be visible after a full second,
    // which puts the delay between the two.
    Complete(SELECT_WORKER_FOR_JOB, Subject::ROOFTOP_REPAIR);
    Seconds(0.5);
    EXPECT_FALSE(workers[0]->activeSelf()) << "the worker climbs up first";
    Seconds(0.5);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(workers[0]->transform().localScale(), PeopleProxy::PEOPLE_SCALE);

    quest->OnEnableQuest(false);
    EXPECT_TRUE(quest->smokes.empty());
    EXPECT_EQ(people.additionalTypeToSpawn, PeopleType::UNDEFINED);
}

// Two of the four jobs are done before the quest is switched off and on again. Progress has to
// survive that, since only two more are needed to win.
TEST_F(RooftopQuest, AResumedQuestShowsTheWorkersAlreadySentAndTheLastOneWins) {
    quest->OnEnableQuest(true);
    for (int i = 0; i < 2; ++i) {
        Complete(SELECT_WORKER_FOR_JOB, Subject::ROOFTOP_REPAIR);
        Seconds(1);
    }
    quest->OnEnableQuest(false);
    // No time passes after enabling again, so the two earlier workers must appear at once, without
    // the delay of a newly sent one.
    quest->OnEnableQuest(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(workers[0]->gameObject().parent(), &quest->gameObject()) << "moved out of its building";
    EXPECT_EQ(quest->smokes.size(), 2u) << "the smoke of the first enabling is gone, this is anew";
    for (int i = 0; i < 2; ++i) Complete(SELECT_WORKER_FOR_JOB, Subject::ROOFTOP_REPAIR);
    EXPECT_TRUE(Finished("Quest_WorkerRooftop"));
}

// The condition is checked before each department is added, so it has to fail with none, with one
// and with two of them, and hold only with all three.
TEST_F(RooftopQuest, ItStartsOnlyWhereThePoliceTheDoctorsAndTheFirefightersAllHaveADepartment) {
    auto& buildings = BuildingProxy::instance();
    int uid = 20;
    for (const BuildingOperation department :
         {BuildingOperation::FIREDEP, BuildingOperation::MEDICAL, BuildingOperation::POLICEDEP}) {
        EXPECT_FALSE(quest->CheckConditions()) << "firefighters set out only after the police and the doctors";
        // The uid is raised here first and used again for the activation below, so the buildings
        // get 21, 22 and 23.
        BuildingReferences& building = AddBuilding(++uid, department);
        buildings.AddBuilding(&building);
        buildings.ActivateBuilding(uid);
    }
    EXPECT_TRUE(quest->CheckConditions());
}

}  // namespace
}  // namespace Vornhollow
