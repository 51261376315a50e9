#pragma once

namespace mw {

/// The curves a tween can follow from its start (0) to its end (1). Back and elastic curves overshoot on the way.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress for a linear progress `t` from 0 to 1; 0 and 1 map to exactly 0 and 1.
float Evaluate(Ease ease, float t);

}  // namespace mw
