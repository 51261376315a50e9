/*
 * Moves a figure along its spline, wrapping at the end.
 */
#include "Vornhollow/Scripts/view/quest/all/RunningMan.h"

#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

void RunningMan::UpdatePos(float delta) {
    if (!running) return;
    percent += speed * delta;
    // At 0.95, a step of 0.1 wraps to about 0.05.
    if (percent > 1) {
        percent -= 1;
        completeSpline = true;
    }
    const mw::Vec3 at = spline->GetPoint(percent);
    // Turned before it is moved: afterwards it would already stand on the point it faces.
    element->LookAt(at, 0);
    element->transform().SetPosition(at);
}

}  // namespace Vornhollow
