#include "Vornhollow/Scripts/view/popups/quest/QuestCompletedPopup.h"

#include <string>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/quests/CollectCurrentQuestRewardCmd.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/utils/common/TextAppear.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestCompletedPopup);

void QuestCompletedPopup::Show(const QuestInfo& info) {
    qi = info;
    didCollectRegularReward = false;
    widget::Show(peopleName, info.PeopleName());
    if (auto* image = peopleImg.TryGet()) image->texture = info.PeopleImage();
    widget::Show(rewardsText, PresentationUtil::Trans("rewards"));
    if (auto* text = desc.TryGet()) TextAppear::AddTextAppear(*text, info.QuestCompletedDesc());

    const QuestReward reward = info.reward.value_or(QuestReward{});
    const bool paysSomething = !reward.IsEmpty();
    widget::Show(collectButtonText, PresentationUtil::Trans(paysSomething ? "collect_rewards" : "ok"));
    if (auto* shown = rewards.TryGet()) {
        shown->gameObject().SetActive(paysSomething);
        if (paysSomething) {
            shown->SetTitle();
            shown->UpdateRewards(reward);
        }
    }
    widget::Show(vidButton, reward.doubleReward);
    if (reward.doubleReward) widget::Show(vidButtonText, PresentationUtil::Trans("collect_double_rewards"));
    if (auto* row = questDetailsOrangeRow.TryGet())
        row->SetHeight(reward.doubleReward ? ROW_HEIGHT_WITH_VIDEO : ROW_HEIGHT_WITHOUT_VIDEO);

    SoundProxy::instance().PlayOnce(SoundProxy::SND_QUEST_COMPLETED);
    DefaultPopup::Show();
}

// The city's file holds what is owed: a second closing, or a popup shown again after a restart, finds nothing left.
// The quest's file and the purse are saved at once, the quest's first: left to the staged saves, the purse could reach
// the disk before the quest's file, and a game killed in between would offer the reward again and pay it twice.
void QuestCompletedPopup::CollectOnce() {
    if (didCollectRegularReward) return;
    didCollectRegularReward = true;
    auto& quests = QuestProxy::instance();
    const QuestInfo* unpaid = quests.UnpaidCompletedQuest();
    if (!unpaid) return;
    // A quest comes back after a while: each time it is finished is a reward of its own.
    const QuestCompletedData* last = quests.container ? quests.container->GetLastCompletedQuest() : nullptr;
    const std::string source = fmt::format("city {} quest {} finished {}", PlayerProxy::instance().GetCityIndex(),
                                           unpaid->questTitleKey, last ? last->lastCompletedTimestamp : 0);
    const auto owed = quests.TakeUnpaidReward();
    quests.SaveDataImmediately();
    CollectCurrentQuestRewardCmd().Run(owed, source);
    PlayerProxy::instance().SaveDataImmediately();
}

void QuestCompletedPopup::Hide() {
    CollectOnce();
    DefaultPopup::Hide();
}

void QuestCompletedPopup::OnDoubleIncomeByVid() {
    auto& player = PlayerProxy::instance();
    if (!player.AdsReady()) return ShakeUtil::Shake(vidButton.TryGet());
    const std::optional<QuestReward> reward = qi ? qi->reward : std::nullopt;
    Hide();
    player.RequestVideoReward(AdsHandler::PLACEMENT_DOUBLE_QUEST_REWARD, PlayerReward::DOUBLEQUESTREWARD, reward);
}

}  // namespace Vornhollow
