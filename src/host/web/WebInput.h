#pragma once

#include <vector>

#include "engine/core/Math.h"

struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenWheelEvent;

// Gathers the page's mouse, wheel and touch events between two frames and hands them out as one frame's input.
// Positions are in drawing-buffer pixels with the origin at the bottom left, as the engine's screen space has it.
// A press that begins and ends between two frames is still seen to begin: its end shows a frame later.
namespace mw {

class WebCanvas;

class WebInput {
public:
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    struct Touch {
        int id = 0;
        Vec2 position{};
        Phase phase = Phase::Began;
    };

    struct Mouse {
        Vec2 position{};
        bool held = false;
        bool wentDown = false;  // this frame
        bool wentUp = false;    // this frame
        float wheel = 0;        // lines this frame, positive away from the user
    };

    explicit WebInput(const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    const std::vector<Touch>& Touches() const { return touches_; }
    const Mouse& GetMouse() const { return mouse_; }
    /// Moves on to the next frame: ended touches go, the others stand still until they move.
    void EndFrame();

private:
    static bool OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static bool OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static bool OnTouch(int type, const EmscriptenTouchEvent* event, void* self);

    Vec2 ToPixels(double cssX, double cssY) const;
    Touch* Find(int id);
    void Track(int id, Vec2 position, Phase phase);

    const WebCanvas& canvas_;
    std::vector<Touch> touches_;
    std::vector<Touch> endsNextFrame_;
    Mouse mouse_;
    bool releaseNextFrame_ = false;
};

}  // namespace mw
