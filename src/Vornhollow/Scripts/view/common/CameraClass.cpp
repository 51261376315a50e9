/*
 * Each frame moves the object one step round the point, then aims it at the point again.
 */
#include "Vornhollow/Scripts/view/common/CameraClass.h"

#include "Vornhollow/Scripts/view/common/RotateAroundTransform.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CameraClass);

void CameraClass::Start() { transform().LookAt(point); }

void CameraClass::Update() {
    auto& own = transform();
    // Scaled by the frame time: at speedMod 7, a frame of 0.1 s adds 0.7 to the y angle.
    const mw::Vec3 turn{0, speedMod * mw::Time::deltaTime(), 0};
    own.SetPosition(RotateAroundTransform::RotatePointAroundPivot(own.position(), point, turn));
    own.LookAt(point);
}

}  // namespace Vornhollow
