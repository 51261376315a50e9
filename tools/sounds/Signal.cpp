/*
 * Works out the coefficients of three filter shapes and runs the filter a sample at a time. Each
 * object remembers its last two inputs and outputs, so it serves one signal, fed in order.
 */
#include "Signal.h"

#include <cmath>

namespace mw::sounds {

namespace {

struct Shape {
    double cosW, alpha;
};

Shape ShapeOf(double hz, double q) {
    // This is the angle per sample; `hz` must lie between 0 and half of kRate to keep alpha
    // positive.
    const double w = 2 * kPi * hz / kRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
    const auto [c, alpha] = ShapeOf(hz, q);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q) {
    const auto [c, alpha] = ShapeOf(hz, q);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::BandPass(double hz, double q) {
    const auto [c, alpha] = ShapeOf(hz, q);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

float Biquad::operator()(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values are shifted first, since x1_ and y1_ are overwritten next.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace mw::sounds
