/*
 * Builds small goat, dog, hat and zombie quests and plays them through the quest model, checking
 * which figures stay shown, which effects fire and when the quest ends. Enabling a quest puts its
 * jobs into the model; a tap or a talk is then sent to the model as a completed task, and the
 * quest answers by hiding figures or passing on collected ones. The model keeps its progress when
 * a quest is disabled, so several tests switch a quest off and on to see it resume. Effects and
 * sounds are read from the events recorded during each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestAnimals.h"
#include "Vornhollow/Scripts/view/quest/all/QuestDogs.h"
#include "Vornhollow/Scripts/view/quest/all/QuestHats.h"
#include "Vornhollow/Scripts/view/quest/all/QuestZombie.h"

namespace Vornhollow {
namespace {

using enum QuestJobType;
using T = QuestElementType;

class CollectQuests : public QuestCityTest {
protected:
    // The base set-up comes first because it builds the city and gives the quest model fresh data;
    // the listeners then record, in order, every sound played once and the type of every particle
    // effect.
    void SetUp() override {
        QuestCityTest::SetUp();
        SoundProxy::instance().StartListening(SoundProxy::EVENT_PLAY_ONCE,
                                              [this](const EventData& d) { sounds.push_back(d.DataString()); });
        quests.StartListening(QuestProxy::EVENT_SHOW_PARTICLES,
                              [this](const EventData& d) { particles.push_back(d.DataRecord<ParticleData>()->type); });
    }
    /// A quest object named `name` with `count` figures, uids 1 up, each standing at its own place; the first
    /// figure is named `first` when given.
    template <class Q>
    Q& Make(const std::string& name, int count, const std::string& first = "") {
        mw::GameObject& object = mw::GameObject::Create(name);
        // The object stays inactive while it is put together, so the quest component and its
        // figures are complete before OnEnableQuest shows anything.
        object.SetActive(false);
        Q& quest = object.AddComponent<Q>();
        for (int uid = 1; uid <= count; ++uid) {
            const std::string figure = uid == 1 && !first.empty() ? first : name + "_" + std::to_string(uid);
            mw::GameObject& child = mw::GameObject::Create(figure, &object);
            child.SetActive(false);
            // Each place follows from the uid, so uid 1 stands at (10, 0, 5) and uid 3 at (30, 0,
            // 5); a test can tell from this whether a figure is back where it began.
            child.transform().SetPosition({10.0f * uid, 0, 5});
            child.AddComponent<QuestElement>().uid = uid;
        }
        return quest;
    }
    /// The uids of the figures shown.
    static std::vector<int> Shown(DefaultQuest& quest) {
        std::vector<int> uids;
        for (const auto& element : quest.GetQuestElements())
            if (element->activeSelf()) uids.push_back(element->uid);
        return uids;
    }
    // The tap carries the type the figure has at that moment. A quest may set that type while it
    // is being enabled, so enable the quest before tapping.
    void Tap(QuestElement& element) { quests.CompleteTask(CLICK_QUEST_ELEMENT, element.questElementType, element.uid); }
    // The lookup result is used without a null check, so the uid must be one that Make gave out.
    void Tap(DefaultQuest& quest, int uid) { Tap(*quest.GetQuestElementByUid(uid)); }
    std::shared_ptr<PeopleData> Person() {
        // The person needs both a scene object and an entry in PeopleProxy, since a talk names
        // them only by uid and a hat has to reach their data.
        auto person = PeopleProxy::GetNewPeopleData("M_civilian_01");
        person->presTransform = &mw::GameObject::Create("M_civilian_01");
        PeopleProxy::instance().AddPerson(person);
        return person;
    }
    // A talk fits a task by its job type and the subject ANY; the uid passed is the person's, not
    // that of a dog or hat.
    void Say(QuestJobType type, const std::shared_ptr<PeopleData>& person) {
        quests.CompleteTask(type, T::ANY, person->peopleUid());
    }

    std::vector<std::string> sounds;
    std::vector<int> particles;
};

TEST_F(CollectQuests, ThreeGoatsAreOneJobAndAResumedQuestShowsOnlyTheGoatLeft) {
    auto& goats = Make<QuestAnimals>("Quest_Animals", 3);
    goats.OnEnableQuest(true);
    const QuestJob* job = quests.CurrentQuestJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->type, CLICK_QUEST_ELEMENT);
    ASSERT_EQ(job->tasks.size(), 3u);
    for (const QuestTask& task : job->tasks) EXPECT_EQ(task.questTaskSubject, T::ANIMAL_GOAT);
    EXPECT_EQ(quests.CurrentQuestInfo().questTitleKey, "quest_animals_title");
    EXPECT_EQ(Shown(goats), (std::vector<int>{1, 2, 3}));

    Tap(goats, 1);
    Tap(goats, 2);
    EXPECT_EQ(Shown(goats), std::vector<int>{3}) << "a tapped goat goes at once";
    EXPECT_EQ(particles, (std::vector<int>{ParticleData::SMOKE_EXPLOSION, ParticleData::SMOKE_EXPLOSION}));

    // Disabling hides every figure but leaves the job in the model. On the next enable the
    // finished tasks of goats 1 and 2 keep them hidden, and only goat 3 returns.
    goats.OnEnableQuest(false);
    EXPECT_TRUE(Shown(goats).empty());
    goats.OnEnableQuest(true);
    EXPECT_EQ(Shown(goats), std::vector<int>{3});
    // The third of three tasks finishes the only job, so the quest leaves the running slot and
    // waits as completed but unpaid.
    Tap(goats, 3);
    EXPECT_FALSE(quests.HasCurrentQuest());
    EXPECT_NE(quests.UnpaidCompletedQuest(), nullptr) << "the last goat pays the reward";
}

TEST_F(CollectQuests, AnotherAnimalTypeIsGivenToEveryFigureAndTask) {
    auto& cows = Make<QuestAnimals>("Quest_Animals", 2);
    // The type has to be set before enabling, because that is when it is handed to the figures and
    // the tasks.
    cows.animalType = T::ANIMAL_ANY;
    cows.OnEnableQuest(true);
    for (const QuestTask& task : quests.CurrentQuestJob()->tasks) EXPECT_EQ(task.questTaskSubject, T::ANIMAL_ANY);
    for (const auto& element : cows.GetQuestElements()) EXPECT_EQ(element->questElementType, T::ANIMAL_ANY);
    // Uid 1 does exist here, so only the type keeps this tap from counting: ANIMAL_ANY does not
    // take in ZOMBIE.
    quests.CompleteTask(CLICK_QUEST_ELEMENT, T::ZOMBIE, 1);
    EXPECT_EQ(Shown(cows), (std::vector<int>{1, 2})) << "another family's tap changes nothing";
}

TEST_F(CollectQuests, DogsAreFoundOneByOneThenOneIsRefusedAndTwoAreAdopted) {
    auto& dogs = Make<QuestDogs>("Quest_Dogs", 3);
    dogs.OnEnableQuest(true);
    // The order matters as much as the content, as the jobs are worked through in turn: one search
    // for all three dogs, then one refusal, then two separate adoptions.
    std::vector<QuestJobType> types;
    for (const QuestJob& job : quests.container->allQuestJobs) types.push_back(job.type);
    EXPECT_EQ(types, (std::vector<QuestJobType>{CLICK_QUEST_ELEMENT, TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_REJECT,
                                                TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_ACCEPT,
                                                TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_ACCEPT}));
    EXPECT_TRUE(quests.CurrentQuestInfo().peopleNameKey.starts_with("female_")) << "the giver is always a woman";

    Tap(dogs, 2);
    // The first tap completed the task for uid 2, so the repeat must add neither a second
    // collectable nor a second effect.
    Tap(dogs, 2);
    EXPECT_EQ(quests.GetCurrentCollectables().size(), 1u) << "a second tap on the same dog matches no task";
    EXPECT_EQ(particles, std::vector<int>{ParticleData::DISAPPEAR});
    // Unlike a goat, a found dog plays an animation before it is hidden. This runs about 135
    // frames of 1/30 second, enough for it to end.
    Seconds(4.5);
    EXPECT_EQ(Shown(dogs), (std::vector<int>{1, 3})) << "the dog found spun away";
    Tap(dogs, 1);
    Tap(dogs, 3);
    EXPECT_EQ(quests.GetCurrentCollectables().size(), 3u);

    // The search job is finished and the refusal job is current, so a resumed quest has no dog
    // left to show, and its hint can only answer with the error sound.
    dogs.OnEnableQuest(false);
    dogs.OnEnableQuest(true);
    EXPECT_TRUE(Shown(dogs).empty()) << "no dog is shown once they are all found";
    // Earlier sounds are dropped so that the comparison below sees only what the hint plays.
    sounds.clear();
    dogs.OnShowHint();
    EXPECT_EQ(sounds, std::vector<std::string>{SoundProxy::SND_ERROR});

    const auto person = Person();
    // The collectables go from 3 to 3 on the refusal and to 2 on the first adoption; the second
    // adoption finishes the last job and with it the quest.
    Say(TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_REJECT, person);
    EXPECT_EQ(quests.GetCurrentCollectables().size(), 3u) << "a refusal keeps every dog";
    Say(TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_ACCEPT, person);
    EXPECT_EQ(quests.GetCurrentCollectables().size(), 2u);
    Say(TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_ACCEPT, person);
    EXPECT_FALSE(quests.HasCurrentQuest());
    EXPECT_NE(quests.UnpaidCompletedQuest(), nullptr);
}

TEST_F(CollectQuests, ADogTaskForAFigureThatIsNotThereIsLoggedAndChangesNothing) {
    auto& dogs = Make<QuestDogs>("Quest_Dogs", 1);
    dogs.OnEnableQuest(true);
    // UpdateTask is called directly, past the model, because a tap could not produce a completed
    // task for uid 7 when the only dog has uid 1.
    dogs.UpdateTask({.questTaskSubject = T::ANIMAL_DOG, .questTaskElementUid = 7, .completed = true});
    // Count looks for this text in the recorded log lines, so the wording of the message is part
    // of what is tested.
    EXPECT_EQ(Count("QuestDogs UpdateTask no taskelement with uid 7"), 1);
    EXPECT_TRUE(particles.empty());
    EXPECT_EQ(Shown(dogs), std::vector<int>{1});
}

// A collected figure ends raised and shrunk to nothing; shown again by a later run of its quest in the same city, it
// stands where it first stood, at its first size, to be tapped again.
TEST_F(CollectQuests, ACollectedDogShownAgainStandsWhereItFirstStoodAtItsFirstSize) {
    auto& dogs = Make<QuestDogs>("Quest_Dogs", 1);
    QuestElement& dog = *dogs.GetQuestElementByUid(1);
    // A size other than 1 shows that the figure's own first size is restored and not a fixed
    // default.
    dog.transform().SetLocalScale(mw::Vec3(1.5f));
    dogs.OnEnableQuest(true);
    Tap(dog);
    Seconds(4.5);
    ASSERT_FALSE(dog.activeSelf());
    ASSERT_EQ(dog.transform().localScale(), mw::Vec3(0));
    // Without this the next enable would resume the run at its talking jobs, where no dog is
    // shown. Removing the run makes the quest begin again with the search.
    quests.RemoveCurrentQuest();
    dogs.OnEnableQuest(false);

    dogs.OnEnableQuest(true);
    ASSERT_TRUE(dog.activeSelf());
    EXPECT_EQ(dog.transform().localScale(), mw::Vec3(1.5f));
    EXPECT_EQ(dog.pos(), mw::Vec3(10, 0, 5));
}

TEST_F(CollectQuests, EveryHatHandedOutIsTheFirstHatsModelOnTheOneWhoTookIt) {
    auto& hats = Make<QuestHats>("Quest_Hats", 4, "m_PirateHat01");
    // The wanted hat is second in the list, so taking simply the first entry would fail; it has to
    // be found by the name of the quest's first figure.
    PeopleProxy::instance().hatList = {{.name = "m_SailorHat01"}, {.name = "m_PirateHat01"}};
    hats.OnEnableQuest(true);
    ASSERT_EQ(quests.container->allQuestJobs.size(), 2u);
    const QuestJob& handOut = quests.container->allQuestJobs[1];
    EXPECT_EQ(handOut.type, TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT);
    // All four hand-outs are tasks of one job, unlike the dogs, where each talk is a job of its
    // own.
    EXPECT_EQ(handOut.tasks.size(), 4u);
    for (int uid = 1; uid <= 4; ++uid) Tap(hats, uid);
    EXPECT_EQ(quests.GetCurrentCollectables().size(), 4u);
    EXPECT_EQ(std::ranges::count(particles, ParticleData::GAIN), 4);

    hats.OnEnableQuest(false);
    hats.OnEnableQuest(true);
    EXPECT_TRUE(Shown(hats).empty()) << "no hat shows while they are handed out";
    const auto first = Person();
    const auto second = Person();
    Say(TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT, first);
    Say(TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT, second);
    for (const auto& person : {first, second}) {
        ASSERT_TRUE(person->hatData);
        EXPECT_EQ(person->hatData->name, "m_PirateHat01");
    }
    EXPECT_EQ(quests.GetCurrentCollectables().size(), 2u);
    // No person was added under uid 999, yet the task still completes and uses up a hat: 4
    // collected, 2 worn, 1 gone with the stranger, 1 left.
    quests.CompleteTask(TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT, T::ANY, 999);
    EXPECT_EQ(quests.GetCurrentCollectables().size(), 1u) << "someone who left takes a hat but wears none";
}

TEST_F(CollectQuests, ZombiesWaitForTheirBuildingAndDropWhenTapped) {
    auto& zombies = Make<QuestZombie>("Quest_Zombie", 2);
    mw::GameObject& building = mw::GameObject::Create("Haunted");
    // An inactive building object is what counts as not yet bought.
    building.SetActive(false);
    zombies.requiredBuilding = &building;
    EXPECT_FALSE(zombies.CheckConditions()) << "every base condition holds, but the building is not bought";
    building.SetActive(true);
    EXPECT_TRUE(zombies.CheckConditions());

    zombies.OnEnableQuest(true);
    EXPECT_EQ(Shown(zombies), (std::vector<int>{1, 2}));
    Tap(zombies, 2);
    EXPECT_EQ(Shown(zombies), std::vector<int>{1});
    EXPECT_EQ(particles, std::vector<int>{ParticleData::DEAD});
    // Both zombies belong to one job, so this tap ends the quest; disabling it afterwards must
    // still work and leave nothing shown.
    Tap(zombies, 1);
    EXPECT_FALSE(quests.HasCurrentQuest());
    zombies.OnEnableQuest(false);
    EXPECT_TRUE(Shown(zombies).empty());
}

}  // namespace
}  // namespace Vornhollow
