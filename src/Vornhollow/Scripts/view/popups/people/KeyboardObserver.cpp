/*
 * Turns text field focus into BeginTextInput or EndTextInput on every Update; the popup ignores
 * repeated calls, so no state is kept here.
 */
#include "Vornhollow/Scripts/view/popups/people/KeyboardObserver.h"

#include "Vornhollow/Scripts/view/popups/people/PeoplePopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextField.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(KeyboardObserver);

void KeyboardObserver::Update() {
    auto* shown = popup.TryGet();
    if (!shown) return;
    if (mw::TextField::Focused() != nullptr)
        shown->BeginTextInput();
    else
        shown->EndTextInput();
}

}  // namespace Vornhollow
