/*
 * Drives components through their callbacks, using three lists of raw pointers and two queues of
 * things to destroy. Attaching, activating and enabling all end in Refresh, which compares the
 * wanted state with live_ and calls Enable or Disable; these join and leave the lists. The Run
 * functions walk the lists by index, because a callback may add or remove entries meanwhile.
 * Callbacks run through Guard, so one that throws is reported and the others still get their turn.
 */
#include "engine/scene/ComponentLife.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Failure.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace mw {
namespace {

// Lists hold raw pointers only while the component lives: its destructor takes it out. Removal during a pass leaves
// a hole that the next compaction closes, so a pass never skips or repeats an entry. Each component remembers its
// place in each list, so that leaving costs the same however many components are live.
enum ListKind : std::size_t { kStarting, kUpdating, kLateUpdating };

// The queues hold Refs, not raw pointers, so an entry whose target was freed in the meantime reads
// as null and is skipped.
struct Lists {
    std::vector<Component*> live[3];
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
};

Lists& lists() {
    static Lists instance;
    return instance;
}

}  // namespace

// The one place that reaches into components' private state and protected callbacks.
struct ComponentAccess {
    static void Join(ListKind kind, Component& c) {
        auto& list = lists().live[kind];
        c.places_[kind] = static_cast<std::uint32_t>(list.size());
        list.push_back(&c);
    }

    static void Leave(ListKind kind, Component& c) {
        auto& list = lists().live[kind];
        const std::size_t place = c.places_[kind];
        // A place may be stale or never set. A component that never joined has place 0, and
        // without the comparison it would wipe out whichever component stands first.
        if (place < list.size() && list[place] == &c) list[place] = nullptr;
    }

    static void LeaveAll(Component& c) {
        for (const ListKind kind : {kStarting, kUpdating, kLateUpdating}) Leave(kind, c);
    }

    // Closes the holes, keeping the order, and tells each component its new place.
    static void Compact(ListKind kind) {
        auto& list = lists().live[kind];
        std::size_t kept = 0;
        for (Component* c : list) {
            if (!c) continue;
            c->places_[kind] = static_cast<std::uint32_t>(kept);
            // Writing while reading works because kept never overtakes the read position: A, hole,
            // C becomes A, C, and the place of C goes from 2 to 1.
            list[kept++] = c;
        }
        list.resize(kept);
    }

    static void Enable(Component& c) {
        // Set before the callback, so that SetEnabled(false) inside OnEnable finds the component
        // live and runs Disable.
        c.live_ = true;
        ComponentLife::Guard("OnEnable", c, [&] { c.OnEnable(); });
        if (!c.live_) return;  // OnEnable may switch itself off again
        if (!c.started_) Join(kStarting, c);
        if (!c.noUpdate_) Join(kUpdating, c);
        if (!c.noLateUpdate_) Join(kLateUpdating, c);
    }

    static void Disable(Component& c) {
        // Cleared before the callback, so a Refresh caused by OnDisable does not disable it a
        // second time.
        c.live_ = false;
        LeaveAll(c);
        ComponentLife::Guard("OnDisable", c, [&] { c.OnDisable(); });
    }

    static void Refresh(Component& c) {
        const GameObject& owner = *c.owner_;
        // Awake waits for an active hierarchy but not for the component's own enabled flag. The
        // mark comes first so that a nested Refresh cannot run Awake twice.
        if (owner.activeInHierarchy() && !c.awoken_) {
            c.awoken_ = true;
            ComponentLife::Guard("Awake", c, [&] { c.Awake(); });
        }
        // Worked out after Awake, which may have changed the enabled flag or the object's
        // activity.
        const bool live = c.enabled_ && !c.destroying_ && owner.activeInHierarchy() && !owner.destroying();
        if (live && !c.live_) Enable(c);
        if (!live && c.live_) Disable(c);
    }

    static void RefreshTree(GameObject& object) {
        // Callbacks may add components or children and so move the vectors' storage; indexing with
        // a fresh size survives that, iterators would not.
        for (std::size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
        for (std::size_t i = 0; i < object.children_.size(); ++i) RefreshTree(*object.children_[i]);
    }

    static void Start(Component& c) {
        if (!c.live_ || c.started_) return;
        c.started_ = true;
        ComponentLife::Guard("Start", c, [&] { c.Start(); });
    }

    static void Update(Component& c, std::vector<Component*>& list, std::size_t index) {
        if (!c.started_) return;  // enabled during this frame's updates: it starts next frame
        ComponentLife::Guard("Update", c, [&] { c.Update(); });
        // The base Update sets noUpdate_, so such a class costs one call and then drops out. The
        // entry is compared again because Update may have left the list.
        if (c.noUpdate_ && index < list.size() && list[index] == &c) list[index] = nullptr;
    }

    static void LateUpdate(Component& c, std::vector<Component*>& list, std::size_t index) {
        if (!c.started_) return;
        ComponentLife::Guard("LateUpdate", c, [&] { c.LateUpdate(); });
        if (c.noLateUpdate_ && index < list.size() && list[index] == &c) list[index] = nullptr;
    }

    // Disable, then OnDestroy, for a whole subtree, before anything of it is freed.
    static void Retire(GameObject& object) {
        for (auto& c : object.components_) Retire(*c);
        for (auto& child : object.children_) Retire(*child);
    }

    static void Retire(Component& c) {
        // Marked first, so no callback below can bring the component back to life through Refresh.
        c.destroying_ = true;
        c.owner_->ForgetLookups();
        if (c.live_) Disable(c);
        if (c.awoken_) ComponentLife::Guard("OnDestroy", c, [&] { c.OnDestroy(); });
        // A component queued twice is retired twice before it is freed; clearing this keeps
        // OnDestroy to one run.
        c.awoken_ = false;
        // Comes after OnDestroy, so routines started there are stopped too.
        Routines::StopOwnedBy(c.LifeToken());
    }

    template <class Call>
    static void Broadcast(GameObject& object, std::string_view what, const Call& call) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            if (c.live_) ComponentLife::Guard(what, c, [&] { call(c); });
        }
        for (std::size_t i = 0; i < object.children_.size(); ++i) Broadcast(*object.children_[i], what, call);
    }

    static void Pause(GameObject& object, bool paused) {
        Broadcast(object, "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    }

    static void Quit(GameObject& object) {
        Broadcast(object, "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    }

    static void Free(Component& c) {
        // Fetched first, because the erase deletes c and its destructor then takes it out of the
        // lists.
        GameObject& owner = *c.owner_;
        std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
        owner.ForgetLookups();
    }
};

// The component must outlive body, since a failure report reads its type name and its object's
// name.
void ComponentLife::Guard(std::string_view what, Component& component, const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        Failure::Report(fmt::format("{} of {} on '{}'", what, component.TypeName(), component.gameObject().name()),
                        std::current_exception());
    }
}

void ComponentLife::Attached(Component& component) { ComponentAccess::Refresh(component); }
void ComponentLife::ActiveChanged(GameObject& object) { ComponentAccess::RefreshTree(object); }
void ComponentLife::EnabledChanged(Component& component) { ComponentAccess::Refresh(component); }

void ComponentLife::QueueDestroy(GameObject& object) { lists().destroyObjects.emplace_back(object); }
void ComponentLife::QueueDestroy(Component& component) { lists().destroyComponents.emplace_back(component); }

// Has to come before RunUpdates in a frame, as Update passes over components that have not
// started.
void ComponentLife::RunStarts() {
    auto& starting = lists().live[kStarting];
    // Starts may enable more components; those start in this same pass.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        if (Component* c = starting[i]) {
            starting[i] = nullptr;
            ComponentAccess::Start(*c);
        }
    }
    starting.clear();
}

void ComponentLife::RunUpdates() {
    auto& list = lists().live[kUpdating];
    // Fixed at the start: with 5 entries, one that joins during the pass lands at index 5 and
    // waits for the next pass. Leaving makes a hole and does not shorten the list, so the count
    // stays valid.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = list[i]) ComponentAccess::Update(*c, list, i);
    // Compacting inside the loop would shift entries not yet visited.
    ComponentAccess::Compact(kUpdating);
}

void ComponentLife::RunLateUpdates() {
    auto& list = lists().live[kLateUpdating];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = list[i]) ComponentAccess::LateUpdate(*c, list, i);
    ComponentAccess::Compact(kLateUpdating);
}

void ComponentLife::RunDestroys() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!lists().destroyComponents.empty() || !lists().destroyObjects.empty()) {
        // Taking the batch out lets OnDestroy queue more without disturbing this loop; the outer
        // loop picks those up.
        auto components = std::exchange(lists().destroyComponents, {});
        for (auto& ref : components) {
            if (auto* c = ref.TryGet()) ComponentAccess::Retire(*c);
        }
        // Freeing waits until the whole batch is retired, so each OnDestroy can still reach the
        // others in it.
        for (auto& ref : components) {
            if (auto* c = ref.TryGet()) ComponentAccess::Free(*c);
        }
        // Taken after the components, so objects that their OnDestroy queued go in this same
        // round.
        auto objects = std::exchange(lists().destroyObjects, {});
        for (auto& ref : objects) {
            if (auto* o = ref.TryGet()) ComponentAccess::Retire(*o);
        }
        for (auto& ref : objects) {
            if (auto* o = ref.TryGet()) GameObject::DestroyImmediate(*o);
        }
    }
}

void ComponentLife::Retire(GameObject& object) { ComponentAccess::Retire(object); }
void ComponentLife::BroadcastPause(GameObject& object, bool paused) { ComponentAccess::Pause(object, paused); }
void ComponentLife::BroadcastQuit(GameObject& object) { ComponentAccess::Quit(object); }

void ComponentLife::Forget(Component& component) { ComponentAccess::LeaveAll(component); }

std::size_t ComponentLife::UpdatingCount() {
    // Holes left since the last compaction do not count.
    return std::ranges::count_if(lists().live[kUpdating], [](Component* c) { return c != nullptr; });
}

// Surviving components keep their old places, which Leave checks before use.
void ComponentLife::Reset() { lists() = Lists{}; }

}  // namespace mw
