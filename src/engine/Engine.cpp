/*
 * Drives one frame of the engine and keeps the hooks that other code adds to it. One State holds
 * the posted actions, a list of systems for each phase and the draw passes. Frame copies the hooks
 * that are due into a shared running list before it calls them. Hooks and posted actions go
 * through Guarded, so one that throws is reported and the rest of the frame goes on.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/core/Time.h"
#include "engine/nav/PathFinder.h"
#include "engine/net/Http.h"
#include "engine/scene/ComponentLife.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace mw {
namespace {

// Shared, so that a frame can hold on to the hooks it runs, even those that a step removes meanwhile, without
// copying what they call.
struct Hook {
    int id;
    int order;
    std::shared_ptr<const std::function<void()>> step;
    std::shared_ptr<const Engine::Draw> draw;
};

struct State {
    std::vector<std::function<void()>> posted;
    std::vector<Hook> systems[3];
    std::vector<Hook> draws;
    // What the frame runs now, taken before the first step since a step may add or remove hooks; kept from frame to
    // frame, so that a steady frame allocates nothing.
    std::vector<Hook> running;
    // Systems and draw passes take their ids from this one counter, so an id names a single hook
    // across all the lists.
    int nextId = 1;
    bool paused = false;
};

State& state() {
    static State instance;
    return instance;
}

template <class Body>
void Guarded(const char* where, const Body& body) {
    try {
        body();
    } catch (...) {
        Failure::Report(where, std::current_exception());
    }
}

/// Copies `hooks` into the frame's running list, which keeps its room.
std::vector<Hook>& Running(const std::vector<Hook>& hooks) {
    auto& running = state().running;
    // The next call overwrites this list, so a loop over it must end before another begins; a hook
    // must not call Frame.
    running.assign(hooks.begin(), hooks.end());
    return running;
}

void RunSystems(Engine::Phase phase) {
    // A hook removed during the phase still runs this once, because the copy holds its step; one
    // added waits until the phase comes round again.
    for (const auto& hook : Running(state().systems[static_cast<int>(phase)])) Guarded("engine system", *hook.step);
}

template <class Call>
void ForEveryRoot(const Call& call) {
    for (const auto& scene : SceneManager::scenes())
        for (GameObject* root : scene->RootObjects()) call(*root);
}

}  // namespace

void Engine::Frame(double realDelta, double unixNow, int drawWidth, int drawHeight) {
    Time::BeginFrame(realDelta, unixNow);
    // The list is swapped for an empty one before the loop, so an action that posts another adds
    // to the new list and cannot disturb this walk.
    for (auto& action : std::exchange(state().posted, {})) Guarded("posted action", action);
    Guarded("web requests", [] { Http::Update(); });
    Guarded("scene load", [] { SceneManager::Step(); });
    RunSystems(Phase::BeforeUpdate);
    ComponentLife::RunStarts();
    ComponentLife::RunUpdates();
    Routines::Step(Wait::Phase::Update);
    RunSystems(Phase::AfterUpdate);
    ComponentLife::RunLateUpdates();
    // Tweens move after the late updates, so AfterLateUpdate systems and drawing work with this
    // frame's tweened values.
    Guarded("tweens", [] { Tweens::Update(); });
    RunSystems(Phase::AfterLateUpdate);
    if (drawWidth > 0 && drawHeight > 0) {
        for (const auto& hook : Running(state().draws))
            Guarded("drawing", [&] { (*hook.draw)(drawWidth, drawHeight); });
    }
    Routines::Step(Wait::Phase::EndOfFrame);
    ComponentLife::RunDestroys();
    Input::EndFrame();
}

void Engine::Post(std::function<void()> action) { state().posted.push_back(std::move(action)); }

int Engine::AddSystem(Phase phase, std::function<void()> step) {
    const int id = state().nextId++;
    // The phase's number is the index into `systems`, so a new phase needs a longer array.
    state().systems[static_cast<int>(phase)].push_back(
        {id, 0, std::make_shared<const std::function<void()>>(std::move(step)), {}});
    return id;
}

int Engine::AddDrawPass(int order, Draw draw) {
    const int id = state().nextId++;
    auto& draws = state().draws;
    draws.push_back({id, order, {}, std::make_shared<const Draw>(std::move(draw))});
    // The sort is stable, so passes of equal order draw in the order added: orders 10, 0, 10
    // become 0, first 10, second 10.
    std::ranges::stable_sort(draws, {}, &Hook::order);
    return id;
}

void Engine::Remove(int id) {
    auto& s = state();
    // An id does not tell which list it is in, so all are searched; an unknown id removes nothing.
    for (auto& list : s.systems) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
    std::erase_if(s.draws, [id](const Hook& h) { return h.id == id; });
}

void Engine::SetPaused(bool paused, std::optional<double> unixNow) {
    if (state().paused == paused) return;
    // The clock is set before the broadcast, so that components read the new time in their
    // notices.
    if (unixNow) Time::SetWallClock(*unixNow);
    state().paused = paused;
    Input::CancelPointers();
    ForEveryRoot([paused](GameObject& root) { ComponentLife::BroadcastPause(root, paused); });
}

bool Engine::paused() { return state().paused; }

void Engine::Quit() {
    ForEveryRoot([](GameObject& root) { ComponentLife::BroadcastQuit(root); });
}

void Engine::Reset() {
    Tweens::KillAll();
    Routines::Clear();
    SceneManager::Clear();
    ComponentLife::Reset();
    Input::Reset();
    Time::Reset();
    PathFinder::Reset();
    // Whatever the teardown above posted or added goes too. Ids start again from 1, so one kept
    // from before may name a new hook.
    state() = State{};
}

}  // namespace mw
