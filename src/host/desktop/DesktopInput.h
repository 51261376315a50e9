#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

// Turns SDL's mouse, touch, wheel and keyboard events into the engine's input. The mouse is pointer 0 while a button
// is held and only a hover position otherwise; each finger on a touch screen is a pointer from 1 on. Positions are
// drawable pixels, which differ from SDL's window points on HiDPI screens.
namespace mw {

class DesktopInput {
public:
    /// Drawable pixels per window point, and the drawable size that touch positions scale to.
    void SetScale(float pixelsPerPoint, int drawableWidth, int drawableHeight);
    /// False when the event is none of the input kinds.
    bool Handle(const SDL_Event& event);
    /// Forgets held buttons and fingers, whose releases a paused game never sees.
    void Forget();

private:
    Vec2 FromPoints(float x, float y) const;
    int FingerId(std::int64_t finger, bool add);
    void ReleaseFinger(std::int64_t finger);
    bool HandleKey(const SDL_Event& event);

    float scale_ = 1;
    Vec2 drawable_{1, 1};
    std::uint32_t heldButtons_ = 0;
    std::vector<std::optional<std::int64_t>> fingers_;  // index + 1 is the pointer id; empty slots are free
};

}  // namespace mw
