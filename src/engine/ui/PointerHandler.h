#pragma once

#include "engine/core/Math.h"

namespace mw {

/// A press on the interface, in canvas units.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};  // since the last frame
};

/// What a component does with presses that land on its object or below it. The interface sends each press to the
/// nearest handler above the topmost graphic under the point, and keeps sending that press to it until it ends.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// `over` says whether the press ended on the handler it began on.
    virtual void OnPointerUp(const PointerEvent& /*event*/, bool /*over*/) {}
    /// Whether a press that moves far from where it began on something below should come to this handler instead.
    virtual bool TakesDrags() const { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace mw
