#pragma once

#include "engine/core/Ref.h"
#include "engine/paths/BezierSplineComponent.h"

namespace Vornhollow {

class QuestElement;

/// One figure running along one course: where it is on the spline (0 at the start, 1 at the end), how much faster
/// than the others it runs, and whether its last step passed the end. The runner quests make these and move them.
struct RunningMan {
    mw::Ref<QuestElement> element;
    float percent = 0;
    bool running = false;
    mw::Ref<mw::BezierSplineComponent> spline;
    float speed = 1;
    bool completeSpline = false;

    /// Moves the figure on by `delta` of the course (times its speed), wrapping past the end; the figure faces the
    /// point it is placed on.
    void UpdatePos(float delta);
    bool WillCompleteSpline(float delta) const { return percent + speed * delta > 1; }
};

}  // namespace Vornhollow
