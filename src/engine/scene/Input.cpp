/*
 * Gathers the host's events in one shared state that components read during the frame. Moves add
 * up within the frame, and released or cancelled pointers stay listed until EndFrame, so that
 * components get to see how they ended. EndFrame must therefore run after the components have read
 * the input.
 */
#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace mw {
namespace {

// The mouse position alone outlives EndFrame untouched; keys, text and wheel are emptied there,
// and pointers are thinned out and made stationary.
struct State {
    std::vector<Pointer> pointers;
    std::vector<Key> keys;
    std::string text;
    float wheel = 0;
    Vec2 mouse{0};
};

State& state() {
    static State instance;
    return instance;
}

// The result points into the vector, so it holds only until a pointer is added or removed.
Pointer* FindMutable(int id) {
    auto& pointers = state().pointers;
    const auto it = std::ranges::find_if(pointers, [id](const Pointer& p) { return p.id == id; });
    return it == pointers.end() ? nullptr : &*it;
}

}  // namespace

void Input::PointerDown(int id, Vec2 position, bool isMouse) {
    if (FindMutable(id)) PointerUp(id, position);
    // The last field, pressedThisFrame, is not listed and so takes its default of true, which lets
    // a press released in the same frame still be noticed.
    state().pointers.push_back(
        {id, position, position, Vec2(0), PointerPhase::Began, Time::realtimeSinceStartup(), isMouse});
    if (isMouse) state().mouse = position;
}

void Input::PointerMove(int id, Vec2 position) {
    Pointer* p = FindMutable(id);
    if (!p || p->phase == PointerPhase::Ended) return;
    // Adds up all moves of one frame: from x = 10 to 13 and then to 18 gives a delta of 8.
    p->delta += position - p->position;
    p->position = position;
    if (p->phase == PointerPhase::Stationary) p->phase = PointerPhase::Moved;
    if (p->isMouse) state().mouse = position;
}

void Input::PointerUp(int id, Vec2 position) {
    Pointer* p = FindMutable(id);
    if (!p) return;
    // The move comes before the phase change, because PointerMove ignores pointers that have Ended
    // and the last stretch would be lost.
    PointerMove(id, position);
    p->phase = PointerPhase::Ended;
}

void Input::CancelPointers() {
    for (auto& p : state().pointers) p.phase = PointerPhase::Cancelled;
}

void Input::Wheel(float steps, Vec2 position) {
    state().wheel += steps;
    state().mouse = position;
}

// Keys have no release event: a press counts until EndFrame, and pressing the same key twice in a
// frame looks like once to KeyPressed.
void Input::KeyDown(Key key) { state().keys.push_back(key); }
void Input::TextTyped(const std::string& utf8) { state().text += utf8; }
void Input::MouseAt(Vec2 position) { state().mouse = position; }

const std::vector<Pointer>& Input::pointers() { return state().pointers; }

const Pointer* Input::Find(int id) { return FindMutable(id); }

float Input::wheel() { return state().wheel; }
Vec2 Input::mousePosition() { return state().mouse; }
bool Input::KeyPressed(Key key) { return std::ranges::find(state().keys, key) != state().keys.end(); }
const std::string& Input::text() { return state().text; }

void Input::EndFrame() {
    auto& s = state();
    std::erase_if(s.pointers, [](const Pointer& p) {
        return p.phase == PointerPhase::Ended || p.phase == PointerPhase::Cancelled;
    });
    for (auto& p : s.pointers) {
        // A press that began and moved in one frame is still Began for that frame; after it, it is held.
        p.phase = PointerPhase::Stationary;
        p.delta = Vec2(0);
        p.pressedThisFrame = false;
    }
    s.keys.clear();
    s.text.clear();
    s.wheel = 0;
}

void Input::Reset() { state() = State{}; }

}  // namespace mw
