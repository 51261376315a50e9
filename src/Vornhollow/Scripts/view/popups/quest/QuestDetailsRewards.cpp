/*
 * Shows what a quest pays: UpdateRewards picks the reward and passes each amount to ShowAmount,
 * which hides the row or writes its text.
 */
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsRewards.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestDetailsRewards);

namespace {

// An amount of zero or less hides the row and leaves its text as it was.
void ShowAmount(const mw::Ref<mw::GameObject>& row, const mw::Ref<mw::Label>& text, float amount) {
    widget::Show(row, amount > 0);
    if (amount > 0) widget::Show(text, PresentationUtil::Abbriviate(amount));
}

}  // namespace

void QuestDetailsRewards::SetTitle() { widget::Show(title, PresentationUtil::Trans("quest_rewards")); }

void QuestDetailsRewards::UpdateRewards(const std::optional<QuestReward>& reward) {
    std::optional<QuestReward> shown = reward;
    auto& quests = QuestProxy::instance();
    // A reward passed in wins over the running quest's. If neither exists, the line below falls
    // back to a default QuestReward, so the rows are still refreshed.
    if (!shown && quests.container && quests.container->questInfo) shown = quests.container->questInfo->reward;
    const QuestReward paid = shown.value_or(QuestReward{});
    ShowAmount(gems, gemsText, paid.hc);
    ShowAmount(cash, cashText, paid.sc);
    ShowAmount(karma, karmaText, static_cast<float>(paid.karma));
}

}  // namespace Vornhollow
