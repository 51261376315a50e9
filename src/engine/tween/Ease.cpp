/*
 * Turns linear progress into eased progress, deriving most curves from a few ease-in shapes. Out
 * turns an ease-in half a turn about the middle of the graph, and InOut joins a half-size copy to
 * its mirror image. Elastic and bounce are written as ease-outs instead, and their ease-ins come
 * from the same mirroring.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // an overshoot of about a tenth

float OutBounce(float t) {
    // Four falling arcs, each a parabola a quarter as high as the one before.
    constexpr float k = 7.5625f;
    // k equals d squared, so the first arc reaches 1 exactly at t = 1 / d.
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    // Shifts t to the middle of the arc: at 1.5 / d the value is the low point 0.75, and at either
    // end, 0.5 / d away, it is 0.25 + 0.75 = 1, which joins the neighbouring arcs.
    if (t < 2 / d) return t -= 1.5f / d, k * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, k * t * t + 0.9375f;
    return t -= 2.625f / d, k * t * t + 0.984375f;
}

// At t = 0 the sine is -1 and the result 0. At t = 1 the formula would leave about 1.0005, which
// is why Evaluate answers the ends itself.
float OutElastic(float t) { return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1; }

// With InQuad, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Negative until t reaches kBack / (kBack + 1), about 0.63, so the value first pulls back behind
// its start.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float InElastic(float t) { return 1 - OutElastic(1 - t); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float Out(float t, float (*in)(float)) { return 1 - in(1 - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(t, InQuad);
        case Ease::InOutQuad: return InOut(t, InQuad);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(t, InCubic);
        case Ease::InOutCubic: return InOut(t, InCubic);
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(t, InSine);
        case Ease::InOutSine: return InOut(t, InSine);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(t, InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(t, InBack);
        case Ease::InOutBack: return InOut(t, InBack);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(t, InElastic);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, InBounce);
    }
    return t;
}

}  // namespace mw
