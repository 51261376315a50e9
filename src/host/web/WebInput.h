#pragma once

#include "engine/core/Math.h"

struct EmscriptenKeyboardEvent;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenWheelEvent;

// Hands the page's mouse, wheel, touch and key events to the engine's input as they come. Positions are in
// drawing-buffer pixels, y down, as the engine takes them; the mouse is pointer 0 and touches count from 1.
namespace mw {

class WebCanvas;

class WebInput {
public:
    explicit WebInput(const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

private:
    static bool OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static bool OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static bool OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static bool OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    Vec2 ToPixels(double cssX, double cssY) const;

    const WebCanvas& canvas_;
    bool mouseHeld_ = false;
};

}  // namespace mw
