#include "Vornhollow/Scripts/view/common/RotatingScript.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(RotatingScript);

void RotatingScript::Start() { axis = {xRotation, yRotation, zRotation}; }

void RotatingScript::Update() {
    if (glm::length(axis) <= 0) return;
    const auto speed = static_cast<float>(PlayerProxy::instance().GetSpeed());
    // Per frame, not per second: the frame rate is the same on every host.
    auto& own = transform();
    own.SetLocalRotation(own.localRotation() * mw::AngleAxis(SpeedRotation * speed * speed, glm::normalize(axis)));
}

}  // namespace Vornhollow
