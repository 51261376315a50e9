/*
 * Takes nine tenths of the screen, lets the tighter of height and width decide, and keeps the
 * height at 480 or more.
 */
#include "host/desktop/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace mw {
namespace {

constexpr double kShare = 0.9;
constexpr double kAspect = 9.0 / 16;
constexpr WindowSize kSmallest{270, 480};

}  // namespace

WindowSize WindowFit::Portrait(int usableWidth, int usableHeight) {
    double height = usableHeight * kShare;
    height = std::min(height, usableWidth * kShare / kAspect);
    height = std::max(height, static_cast<double>(kSmallest.height));
    // A usable 1920 by 1080 gives 547 by 972.
    return {static_cast<int>(std::lround(height * kAspect)), static_cast<int>(std::lround(height))};
}

}  // namespace mw
