/*
 * Shows one of two objects, then calls the owner, even when the state is unchanged.
 */
#include "Vornhollow/Scripts/view/common/Checkmark.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(Checkmark);

void Checkmark::SetState(bool isOn) {
    widget::Show(on, isOn);
    widget::Show(off, !isOn);
    if (UpdateStateCallback) {
        // The copy stays valid if the callback replaces UpdateStateCallback.
        const auto callback = UpdateStateCallback;
        callback();
    }
}

}  // namespace Vornhollow
