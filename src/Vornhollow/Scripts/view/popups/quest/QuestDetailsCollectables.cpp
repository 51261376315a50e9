/*
 * Lays out the quest's collectable slots from the counts QuestProxy gives, and returns how many
 * items the quest asks for.
 */
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsCollectables.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestDetailsCollectables);

void QuestDetailsCollectables::SetTitle() { widget::Show(title, PresentationUtil::Trans("quest_find")); }

int QuestDetailsCollectables::UpdateCollectables() {
    auto& quests = QuestProxy::instance();
    // Without a quest container the count is 0 and the list empty, so every slot ends up hidden.
    const int max = quests.container ? quests.CountMaxCollectables() : 0;
    const auto collected = quests.container ? quests.GetCurrentCollectables() : std::vector<QuestElementType>{};
    for (const auto& slot : collectables) {
        if (slot) slot->gameObject().SetActive(false);
    }
    // Slots fill in the order of the collected list. With five slots, a max of 3 and two items
    // found, slots 0 and 1 show pictures, slot 2 its empty background, and slots 3 and 4 stay
    // hidden.
    for (std::size_t i = 0; i < collectables.size() && static_cast<int>(i) < max; ++i) {
        QuestDetailsCollectable* slot = collectables[i].TryGet();
        if (!slot) continue;
        slot->gameObject().SetActive(true);
        const bool found = i < collected.size();
        widget::Show(slot->bg, !found);
        if (auto* icon = slot->icon.TryGet()) {
            icon->gameObject().SetActive(found);
            if (found) icon->texture = PresentationUtil::GetQuestSubjectSprite(collected[i]);
        }
    }
    // This is the quest's own count, which may be larger than the number of slots shown.
    return max;
}

}  // namespace Vornhollow
