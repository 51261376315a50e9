/*
 * Fills the mood row from PlayerProxy each time Setup is called; nothing is cached between calls.
 * The bar is set first and in every case. After that a city in punishment gets fixed texts, and
 * otherwise the level picks the picture and both texts.
 */
#include "Vornhollow/Scripts/view/popups/mood/ServicesPopupProgressRow.h"

#include <array>
#include <string>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/SatisfactionUtil.h"
#include "Vornhollow/Scripts/view/common/CommonProgressBar.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Rounding.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ServicesPopupProgressRow);

namespace {

constexpr int kHappiestLevel = 3;

}  // namespace

void ServicesPopupProgressRow::Setup() {
    const auto& player = PlayerProxy::instance();
    const float overall = player.satisfactionData.OverallSatisfaction();
    if (auto* bar = progressBar.TryGet()) bar->Setup(overall);
    // Returning here leaves the picture as it was, since a punished city has its texts replaced
    // but no icon chosen.
    if (player.IsInPunishment()) {
        widget::Show(title, PresentationUtil::Trans("punishment_mood"));
        widget::Show(subtitle, PresentationUtil::Trans("punishment_reason"));
        return;
    }
    const int level = player.GetSatisfactionLevel();
    // The array order is the mood level, so level 2 picks peopleIcon2. A level outside 0 to 3 or
    // an unnamed picture keeps the current texture.
    const std::array<const mw::PictureName*, 4> pictures{&peopleIcon0, &peopleIcon1, &peopleIcon2, &peopleIcon3};
    auto* icon = peopleIcon.TryGet();
    if (icon && level >= 0 && level <= kHappiestLevel && !pictures[static_cast<std::size_t>(level)]->empty())
        icon->texture = mw::TextureLibrary::Get(pictures[static_cast<std::size_t>(level)]->name);
    // Truncated, not rounded: 0.876 gives 87, shown as "(87%)" after the mood text.
    const int percent = mw::TruncToInt(overall * 100);
    widget::Show(
        title, PresentationUtil::Trans("people_mood_" + std::to_string(level)) + " (" + std::to_string(percent) + "%)");
    widget::Show(subtitle, level == kHappiestLevel ? PresentationUtil::Trans("people_no_need_to_build")
                                                   : SatisfactionUtil::GetReasonForBadSatisfaction().translation);
}

}  // namespace Vornhollow
