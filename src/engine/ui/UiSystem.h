#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace mw {

class Graphic;
class UiRenderer;

/// Runs the interface in the engine's frame: it lays out every canvas after the late updates, sends presses to the
/// handlers under them before the updates, and draws the canvases over the world. The renderer is made on the first
/// draw, in the host's GL context.
class UiSystem {
public:
    /// Hooks into the engine; again after Engine::Reset. Installing twice does nothing more.
    static void Install();
    /// Unhooks and drops the renderer and the pictures; call it while the GL context that drew is still current.
    static void Uninstall();

    /// Whether a window point (pixels, y down) is over an interface graphic that takes presses.
    static bool IsOverInterface(Vec2 screen);
    /// The graphics under a window point, topmost canvas and topmost graphic first.
    static std::vector<Graphic*> Raycast(Vec2 screen);

    /// Lays out every canvas for the window now, as the frame does after the late updates.
    static void LayoutAll();
    /// Draws every canvas into the bound framebuffer of `width` x `height` pixels.
    static void DrawAll(int width, int height);
    /// Draw calls of the last DrawAll; 0 before the first.
    static int DrawCalls();
    /// Sends the frame's presses to their handlers, as the frame does before the updates.
    static void DispatchPointers();
};

}  // namespace mw
