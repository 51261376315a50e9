/*
 * Lays out the two parts of a quest row. Setup decides whether the collectables are shown and
 * sizes the row to match; UpdateValues then refreshes the numbers under that same decision, so
 * Setup has to run first.
 */
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsOrangeRow.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestDetailsOrangeRow);

void QuestDetailsOrangeRow::Setup() {
    // Kept in a field so that later refreshes agree with the height chosen below, even if the
    // proxy's answer changes meanwhile.
    showsCollectables_ = QuestProxy::instance().HasCollectables();
    if (auto* shown = rewards.TryGet()) {
        shown->gameObject().SetActive(true);
        shown->SetTitle();
    }
    if (auto* shown = collectables.TryGet()) {
        shown->gameObject().SetActive(showsCollectables_);
        if (showsCollectables_) shown->SetTitle();
    }
    SetHeight(showsCollectables_ ? HEIGHT_WITH_COLLECTABLES : HEIGHT_WITHOUT_COLLECTABLES);
}

void QuestDetailsOrangeRow::UpdateValues() {
    if (auto* shown = rewards.TryGet()) shown->UpdateRewards();
    if (auto* shown = collectables.TryGet(); shown && showsCollectables_) shown->UpdateCollectables();
}

void QuestDetailsOrangeRow::SetHeight(float height) {
    if (auto* rect = GetComponent<mw::RectTransform>()) rect->sizeDelta.y = height;
    if (auto* layout = GetComponent<mw::LayoutElement>()) layout->preferredSize.y = height;
}

}  // namespace Vornhollow
