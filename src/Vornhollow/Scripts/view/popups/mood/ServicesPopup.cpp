/*
 * Opens the popup through the base class, then has the progress row, when one is bound, fill
 * itself in.
 */
#include "Vornhollow/Scripts/view/popups/mood/ServicesPopup.h"

#include "Vornhollow/Scripts/view/popups/mood/ServicesPopupProgressRow.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ServicesPopup);

void ServicesPopup::Show() {
    DefaultPopup::Show();
    if (auto* row = progressRow.TryGet()) row->Setup();
}

}  // namespace Vornhollow
