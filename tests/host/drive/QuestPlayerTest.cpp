/*
 * Puts a quest with two dogs into the test city and checks which figure QuestPlayer taps and which
 * reason Unwinnable gives when the quest cannot go on. Taps land in a list instead of reaching the
 * game, so a move is judged by the path it asked for. The one test leads a single quest through
 * successive states, and its steps build on what the earlier ones left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestDogs.h"
#include "host/drive/QuestPlayer.h"

namespace Vornhollow {
namespace {

// The player's hands only note what they were asked to tap.
class QuestPlayerTest : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        mw::GameObject& object = mw::GameObject::Create("Quest_Dogs");
        object.SetActive(false);
        dogs = &object.AddComponent<QuestDogs>();
        // Two dogs are needed: completing the task of uid 1 leaves uid 2 open, so a player that
        // taps a dog already done is caught.
        for (int uid : {1, 2}) {
            mw::GameObject& dog = mw::GameObject::Create("Dog_" + std::to_string(uid), &object);
            dog.SetActive(false);
            dog.AddComponent<QuestElement>().uid = uid;
        }
    }
    mw::QuestPlayer Player() {
        return mw::QuestPlayer({.tap =
                                    [this](const std::string& path) {
                                        tapped.push_back(path);
                                        return true;
                                    },
                                .tapPerson = [](const std::function<bool(int)>&) { return false; },
                                .press = [](std::string_view) { return false; },
                                .frames = [](int) {}});
    }
    // Takes uid 1 or 2, the two that SetUp creates, as the result of the lookup is dereferenced
    // directly.
    QuestElement& Dog(int uid) { return *dogs->GetQuestElementByUid(uid); }

    QuestDogs* dogs = nullptr;
    std::vector<std::string> tapped;
};

TEST_F(QuestPlayerTest, TheOpenTasksFigureIsTappedAndAFigureOutOfReachOrAJobNobodyPlaysCannotBeWon) {
    EXPECT_EQ(mw::QuestPlayer::RunningQuest(), nullptr);
    dogs->OnEnableQuest(true);
    ASSERT_EQ(mw::QuestPlayer::RunningQuest(), dogs);
    EXPECT_EQ(mw::QuestPlayer::Unwinnable(), "");
    quests.CompleteTask(QuestJobType::CLICK_QUEST_ELEMENT, QuestElementType::ANIMAL_DOG, 1);
    EXPECT_TRUE(Player().Move());
    EXPECT_EQ(tapped, std::vector<std::string>{Dog(2).gameObject().Path()}) << "the dog of the open task";

    Dog(2).transform().SetLocalScale(mw::Vec3(0));
    EXPECT_NE(mw::QuestPlayer::Unwinnable().find("shrunk to nothing"), std::string::npos);
    // The scale is still zero here, so the reason must mention hidden even for a dog that is also
    // shrunk.
    Dog(2).SetActive(false);
    EXPECT_NE(mw::QuestPlayer::Unwinnable().find("hidden"), std::string::npos);
    EXPECT_FALSE(Player().Move());

    dogs->OnEnableQuest(false);
    quests.RemoveCurrentQuest();
    // Only the tutorial asks for a district marker, and the tutorial is played by the buying itself.
    QuestJob marker(QuestJobType::SELECT_DISTRICTMARKER);
    marker.AddTask(QuestElementType::DISTRICT, -1);
    quests.SetNewCurrentQuest("Quest_Dogs", marker, QuestInfo{});
    dogs->gameObject().SetActive(true);
    // Dog 2 is still shrunk and hidden, yet the reason has to name the job type.
    EXPECT_NE(mw::QuestPlayer::Unwinnable().find("SELECT_DISTRICTMARKER"), std::string::npos);
}

}  // namespace
}  // namespace Vornhollow
