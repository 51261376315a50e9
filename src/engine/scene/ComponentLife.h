#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Runs the life of every component: Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy, and the
// destruction of objects at the end of the frame. It keeps lists of what is live, so a frame costs in proportion to
// what is active and has per-frame work, not to the size of the scene.
namespace mw {

class Component;
class GameObject;

class ComponentLife {
public:
    static void Attached(Component& component);
    static void ActiveChanged(GameObject& object);
    static void EnabledChanged(Component& component);
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);

    /// Starts what was enabled since the last pass, including what those Starts create.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    /// Destroys what was marked during the frame.
    static void RunDestroys();

    /// Calls `body` and turns any exception into a reported failure of `what` on `component`.
    static void Guard(std::string_view what, Component& component, const std::function<void()>& body);

    /// Tells every live component below `object` that the app pauses, resumes or quits.
    static void BroadcastPause(GameObject& object, bool paused);
    static void BroadcastQuit(GameObject& object);
    /// Runs OnDisable and OnDestroy below `object` at once, before it is freed.
    static void Retire(GameObject& object);
    /// Takes a component out of every list; called from its destructor.
    static void Forget(Component& component);
    static std::size_t UpdatingCount();
    /// Clears every list without running callbacks, for tests.
    static void Reset();
};

}  // namespace mw
