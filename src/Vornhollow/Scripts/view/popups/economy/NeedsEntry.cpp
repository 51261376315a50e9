/*
 * Switches one entry between covered and filled. Either setup can follow the other: activating
 * lifts the cover and refills the widgets, while deactivating leaves the old content beneath the
 * cover.
 */
#include "Vornhollow/Scripts/view/popups/economy/NeedsEntry.h"

#include <string>

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(NeedsEntry);

void NeedsEntry::SetupInactive() { widget::Show(inactivatedImg, true); }

void NeedsEntry::SetupActivated(NeedsType nt, int needsIndex) {
    widget::Show(inactivatedImg, false);
    if (auto* picture = img.TryGet()) picture->texture = PresentationUtil::GetNeedsSprite(nt);
    if (auto* meter = thermo.TryGet())
        meter->texture = PresentationUtil::GetThermoSprite(static_cast<float>(needsIndex));
    // The title is the name of the enum value itself, so renaming a value changes the text on
    // screen.
    widget::Show(title, std::string(mw::EnumName(nt)));
}

}  // namespace Vornhollow
