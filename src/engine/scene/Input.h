#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// What the player did this frame. The host feeds events in as they come; the engine keeps them until the frame that
// follows has run, so every component sees the same picture. Positions are in window pixels, y down, as hosts give
// them; the touch camera and the interface convert them to their own spaces.
namespace mw {

enum class PointerPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Pointer {
    int id = 0;  // 0 for the mouse, touches from 1
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 delta{0};  // since the last frame
    PointerPhase phase = PointerPhase::Began;
    double startTime = 0;  // real time when it went down
    bool isMouse = true;
    bool pressedThisFrame = true;  // even when it was also released in this frame
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Copy, Paste, Cut, SelectAll };

class Input {
public:
    // Fed by the host.
    static void PointerDown(int id, Vec2 position, bool isMouse);
    static void PointerMove(int id, Vec2 position);
    static void PointerUp(int id, Vec2 position);
    static void CancelPointers();
    static void Wheel(float steps, Vec2 position);
    static void KeyDown(Key key);
    static void TextTyped(const std::string& utf8);
    /// Where the mouse is when no button is held, for hovering and the wheel.
    static void MouseAt(Vec2 position);

    // Read by components during the frame.
    static const std::vector<Pointer>& pointers();
    static const Pointer* Find(int id);
    /// Wheel steps this frame, positive away from the player.
    static float wheel();
    static Vec2 mousePosition();
    static bool KeyPressed(Key key);
    static const std::string& text();

    /// Called by the engine after each frame: ended pointers go, moved ones become stationary, keys and text clear.
    static void EndFrame();
    static void Reset();
};

}  // namespace mw
