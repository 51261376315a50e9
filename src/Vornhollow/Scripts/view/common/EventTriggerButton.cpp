#include "Vornhollow/Scripts/view/common/EventTriggerButton.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TouchInputController.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(EventTriggerButton);

void EventTriggerButton::OnPointerDown(const mw::PointerEvent& event) {
    // TODO(ScreenProxy): ScreenProxy::instance().mainCamera, in place of the engine's main camera
    auto* camera = mw::Camera::main();
    auto* input = camera ? camera->gameObject().GetComponent<mw::TouchInputController>() : nullptr;
    if (input) input->BeginFromInterface(event.pointerId);
}

}  // namespace Vornhollow
