/*
 * Checks what the scripted quests share: their start conditions, showing and hiding, the regular
 * reward, looking up figures by uid, and how a figure wanders and disappears. A plain DefaultQuest
 * with two figures is built anew for each test and left inactive, so a test can set requirements
 * or behaviour before anything starts.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {
namespace {

class QuestBase : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        mw::GameObject& object = mw::GameObject::Create("Quest_Dogs");
        object.SetActive(false);
        quest = &object.AddComponent<DefaultQuest>();
        // Uid 0 stands for no uid, so this figure is listed among the elements but cannot be
        // looked up; uid 5 is the ordinary case.
        for (int uid : {0, 5}) {
            auto& element = mw::GameObject::Create("Dog", &object).AddComponent<QuestElement>();
            element.uid = uid;
        }
    }
    DefaultQuest* quest = nullptr;
};

TEST_F(QuestBase, ConditionsAskForOpenDistrictsAndActiveObjects) {
    EXPECT_TRUE(quest->CheckConditions()) << "nothing required";
    // Every listed district must be open. District 1 already is, so unlocking district 2 alone
    // turns the result to true.
    quest->requiredDistrictsUids = {1, 2};
    EXPECT_FALSE(quest->CheckConditions()) << "the second district is still locked";
    DistrictProxy::instance().UnlockDistrict(2, false);
    EXPECT_TRUE(quest->CheckConditions());
    mw::GameObject& turbine = mw::GameObject::Create("Turbine");
    turbine.SetActive(false);
    quest->requiredObjects = {&turbine};
    EXPECT_FALSE(quest->CheckConditions());
}

TEST_F(QuestBase, EnablingShowsTheQuestUnlessTheModelRunsAnother) {
    quest->OnEnableQuest(true);
    EXPECT_TRUE(quest->gameObject().activeSelf());
    quest->OnEnableQuest(false);
    QuestJob job(QuestJobType::COMPLETE);
    job.AddTask(QuestElementType::BUILDING, -1);
    // The model now runs a quest under another name than this object's Quest_Dogs, so enabling
    // must throw and leave the object hidden.
    quests.SetNewCurrentQuest("Quest_Hats", job, QuestInfo{});
    EXPECT_THROW(quest->OnEnableQuest(true), std::logic_error);
    EXPECT_FALSE(quest->gameObject().activeSelf());
}

TEST_F(QuestBase, TheRegularRewardIsAMinuteOfIncomeTenKarmaAndAGemUnlessTheClockWasCheated) {
    auto& player = PlayerProxy::instance();
    // Sixty ticks of 123.4 make 7404, which is rounded to a reward of 7400.
    player.incomePerTick = 123.4f;
    QuestInfo info;
    quest->SetRegularQuestInfo(info);
    EXPECT_EQ(info.reward->sc, 7400);
    EXPECT_EQ(info.reward->karma, 10);
    EXPECT_EQ(info.reward->hc, 1);
    EXPECT_TRUE(info.reward->doubleReward);
    EXPECT_FALSE(info.peopleNameKey.empty());
    EXPECT_EQ(info.peopleNameKey, info.peopleImage);

    // One detected clock change is enough to take the gem away.
    player.playerData->cheatDetections = 1;
    info.peopleNameKey = info.peopleImage = "female_3";
    quest->SetRegularQuestInfo(info);
    EXPECT_EQ(info.reward->hc, 0);
    EXPECT_EQ(info.peopleNameKey, "female_3") << "a giver set before is kept";
}

TEST_F(QuestBase, ElementsAreFoundByUidButNeverByNone) {
    ASSERT_EQ(quest->GetQuestElements().size(), 2u);
    EXPECT_EQ(quest->GetQuestElementByUid(0), nullptr);
    ASSERT_NE(quest->GetQuestElementByUid(5), nullptr);
    EXPECT_EQ(quest->GetQuestElementByUid(5)->uid, 5);
    // The static form accepts a null pointer and answers with null.
    EXPECT_EQ(DefaultQuest::GetQuestElementByUid(nullptr, 5), nullptr);
}

TEST_F(QuestBase, AWanderingElementStaysWithinItsRadiusAndACollectedOneEndsHiddenAtScaleZero) {
    QuestElement& dog = *quest->GetQuestElementByUid(5);
    dog.questElementType = QuestElementType::ANIMAL_DOG;
    dog.questElementBehavior = QuestElementBehavior::WALK_AROUND;
    dog.transform().SetPosition({100, 0, 50});
    // Type, behaviour and position are set before this line because activation starts the walk,
    // and the starting place becomes the centre of the wandering area.
    quest->gameObject().SetActive(true);
    EXPECT_EQ(dog.currentAnimation, "Walk");
    float farthest = 0;
    // 3600 frames of 1/30 second are two minutes of walking. Offsets run from -10 to 9 on each
    // axis, with 0.001 allowed for rounding.
    for (int frame = 0; frame < 30 * 120; ++frame) {
        Frame();
        const mw::Vec3 at = dog.pos();
        farthest = std::max(farthest, glm::distance(at, mw::Vec3(100, 0, 50)));
        ASSERT_LE(std::abs(at.x - 100), 10.001f);
        ASSERT_LE(at.x - 100, 9.001f) << "never the full radius in the positive direction";
        ASSERT_LE(at.z - 50, 9.001f);
        ASSERT_GE(at.z - 50, -10.001f);
    }
    // A dog that never moved would pass all the limits above, so this makes sure they were really
    // put to the test.
    EXPECT_GT(farthest, 3) << "it did wander";
    dog.AnimateAndDisable();
    Seconds(4.5);
    EXPECT_FALSE(dog.activeSelf());
    EXPECT_EQ(dog.transform().localScale(), mw::Vec3(0));
    EXPECT_FALSE(mw::Tweens::IsTweening(dog.gameObject())) << "hiding the element ends its tweens";
}

}  // namespace
}  // namespace Vornhollow
