/*
 * Adds an EventTriggerButton to its own object on Start, provided a main camera exists by then,
 * and remembers having done so to avoid a second one.
 */
#include "Vornhollow/Scripts/view/common/MWEventTriggerButton.h"

#include "Vornhollow/Scripts/view/common/EventTriggerButton.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(MWEventTriggerButton);

void MWEventTriggerButton::Start() {
    if (_eventAdded || !mw::Camera::main()) return;
    gameObject().AddComponent<EventTriggerButton>();
    _eventAdded = true;
}

}  // namespace Vornhollow
