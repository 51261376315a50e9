/*
 * Fills and frames the cells that compare the idle-cash multipliers of the moods. Collect gathers
 * the cells and ShowMoods writes them all from PlayerProxy, using SetValues for the content and
 * SetHighlighted for the frame.
 */
#include "Vornhollow/Scripts/view/common/IdleCashSmiley.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(IdleCashSmiley);

namespace {

constexpr int kMoods = 4;

}  // namespace

void IdleCashSmiley::SetValues(const std::string& titleStr, PresentationUtil::Sprite sprite) {
    widget::Show(title, titleStr);
    if (auto* image = img.TryGet()) image->texture = std::move(sprite);
}

// Text colour and border change together, and both states are written, so showing the moods again
// also clears the frame from the former mood.
void IdleCashSmiley::SetHighlighted(bool h) {
    if (auto* label = title.TryGet()) label->color = h ? highlightedTextColor : textColor;
    widget::Show(highlightBorder, h);
}

void IdleCashSmiley::ShowMoods(const std::vector<mw::Ref<IdleCashSmiley>>& smileys,
                               const std::function<std::string(float multiplier)>& titleOf) {
    const auto& player = PlayerProxy::instance();
    // The position in the list is the mood level, so a missing cell is skipped without shifting
    // the rest. Two cells show levels 0 and 1; a fifth cell is left untouched.
    for (int level = 0; level < kMoods && level < static_cast<int>(smileys.size()); ++level) {
        auto* cell = smileys[static_cast<std::size_t>(level)].TryGet();
        if (!cell) continue;
        cell->SetValues(titleOf(player.GetIdleCashMultBySatisfactionLevel(level)),
                        PresentationUtil::GetHappinessSprite(level));
        cell->SetHighlighted(level == player.currentSatisfactionLevel);
    }
}

std::vector<mw::Ref<IdleCashSmiley>> IdleCashSmiley::Collect(mw::GameObject& root) {
    std::vector<mw::Ref<IdleCashSmiley>> cells;
    for (auto* cell : root.GetComponentsInChildren<IdleCashSmiley>(true)) cells.emplace_back(cell);
    return cells;
}

}  // namespace Vornhollow
