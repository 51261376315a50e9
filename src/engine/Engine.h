#pragma once

#include <functional>
#include <optional>

// The frame loop that every host drives. Once per frame the host passes the real time that went by and the wall
// clock, and the engine runs, in order: actions posted for this frame, the answers of web requests, one piece of each
// scene load, Starts, Updates, routines, late updates, the systems that follow them (tweens, layout), drawing,
// end-of-frame routines, and the destruction of what was destroyed during the frame. While the app is paused the
// host stops calling Frame.
namespace mw {

class Engine {
public:
    enum class Phase { BeforeUpdate, AfterUpdate, AfterLateUpdate };
    using Draw = std::function<void(int width, int height)>;

    /// Runs one frame. With a drawable size of 0 nothing is drawn (the script host draws only for screenshots).
    static void Frame(double realDelta, double unixNow, int drawWidth, int drawHeight);

    /// Runs `action` at the start of the next frame, never in this one.
    static void Post(std::function<void()> action);
    /// A step that runs every frame in `phase`, in the order added; the engine's own systems hook in here.
    static int AddSystem(Phase phase, std::function<void()> step);
    /// A drawing pass; lower orders draw first (the 3D world, then the interface). Passes draw into the framebuffer
    /// that is bound when they are called: the host binds the window's, or its own for a screenshot.
    static int AddDrawPass(int order, Draw draw);
    static void Remove(int id);

    /// Pause and resume reach every live component as OnApplicationPause; the host decides when. With no frame in
    /// between, the notices read the wall clock that the host gives here: a resume must see the time spent away.
    static void SetPaused(bool paused, std::optional<double> unixNow = std::nullopt);
    static bool paused();
    /// Tells every live component that the app quits; the host then stops.
    static void Quit();

    /// Destroys every scene, routine and system, for tests.
    static void Reset();
};

}  // namespace mw
