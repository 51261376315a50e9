/*
 * Passes the pointer id of a press on this element to the touch controller on the main camera's
 * object. When the camera or its controller is missing, the press is not passed on.
 */
#include "Vornhollow/Scripts/view/common/EventTriggerButton.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TouchInputController.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(EventTriggerButton);

void EventTriggerButton::OnPointerDown(const mw::PointerEvent& event) {
    auto* camera = ScreenProxy::instance().mainCamera.TryGet();
    auto* input = camera ? camera->gameObject().GetComponent<mw::TouchInputController>() : nullptr;
    if (input) input->BeginFromInterface(event.pointerId);
}

}  // namespace Vornhollow
