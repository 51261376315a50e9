#include "engine/ui/UiSystem.h"

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/TouchInputController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiRenderer.h"

namespace mw {
namespace {

// A press from the frame it began until it ends, and the component that handles it.
struct Press {
    int pointerId;
    Ref<Component> handler;
    Ref<Canvas> canvas;
    Vec2 start;
    Vec2 last;
};

struct State {
    std::vector<int> hooks;
    std::unique_ptr<UiRenderer> renderer;
    std::vector<Press> presses;
};

State& state() {
    static State instance;
    return instance;
}

Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

struct Hit {
    Component* handler = nullptr;
    Canvas* canvas = nullptr;
};

// The handler above the topmost graphic under a point, on the topmost canvas that has a graphic there.
Hit HandlerAt(Vec2 screen) {
    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const auto hits = (*canvas)->Raycast((*canvas)->ScreenToCanvas(screen));
        if (hits.empty()) continue;
        for (const GameObject* object = &hits.front()->gameObject(); object; object = object->parent()) {
            for (const auto& component : object->components()) {
                if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled()) {
                    return {component.get(), *canvas};
                }
            }
        }
        return {nullptr, *canvas};  // a graphic that takes presses and no handler swallows them
    }
    return {};
}

// Window pixels that a press may move and still be a press of what it began on, rather than a drag of a scroll view.
constexpr float kDragSlop = 12;

// The nearest handler above `handler`'s object that takes presses over as drags.
Component* DragTakerAbove(const Component& handler) {
    for (const GameObject* object = handler.gameObject().parent(); object; object = object->parent()) {
        for (const auto& component : object->components()) {
            const auto* taker = dynamic_cast<const PointerHandler*>(component.get());
            if (taker && taker->TakesDrags() && component->isActiveAndEnabled()) return component.get();
        }
    }
    return nullptr;
}

PointerEvent EventFor(const Press& press, Vec2 position) {
    return {press.pointerId, position, press.start, position - press.last};
}

Press* Find(int pointerId) {
    for (Press& press : state().presses) {
        if (press.pointerId == pointerId) return &press;
    }
    return nullptr;
}

void Forget(int pointerId) {
    std::erase_if(state().presses, [pointerId](const Press& p) { return p.pointerId == pointerId; });
}

void BeginPresses() {
    for (const Pointer& pointer : Input::pointers()) {
        if (Find(pointer.id) || !pointer.pressedThisFrame) continue;
        const Hit hit = HandlerAt(pointer.startPosition);
        if (!hit.handler) continue;
        const Vec2 at = hit.canvas->ScreenToCanvas(pointer.startPosition);
        state().presses.push_back({pointer.id, Ref<Component>(hit.handler), Ref<Canvas>(hit.canvas), at, at});
        dynamic_cast<PointerHandler*>(hit.handler)->OnPointerDown(EventFor(state().presses.back(), at));
    }
}

// A press that moved off what it began on goes to the scroll view above it, if there is one.
bool HandOver(const Press& press, PointerHandler& handler, Vec2 at) {
    Component* taker = DragTakerAbove(*press.handler);
    if (!taker) return false;
    handler.OnPointerUp(EventFor(press, at), false);
    if (Press* kept = Find(press.pointerId)) kept->handler = Ref<Component>(taker), kept->last = at;
    // From where the press began, so that the content keeps under the finger.
    auto* dragger = dynamic_cast<PointerHandler*>(taker);
    dragger->OnPointerDown({press.pointerId, press.start, press.start, {0, 0}});
    dragger->OnDrag({press.pointerId, at, press.start, at - press.start});
    return true;
}

void Follow(const Press& press) {
    auto* handler = dynamic_cast<PointerHandler*>(press.handler.TryGet());
    if (!handler || !press.canvas) return Forget(press.pointerId);
    const Pointer* pointer = Input::Find(press.pointerId);
    if (!pointer || pointer->phase == PointerPhase::Cancelled) {
        Forget(press.pointerId);
        return handler->OnPointerUp(EventFor(press, press.last), false);
    }
    const Vec2 at = press.canvas->ScreenToCanvas(pointer->position);
    if (pointer->phase == PointerPhase::Ended) {
        Forget(press.pointerId);
        const bool over = HandlerAt(pointer->position).handler == press.handler.TryGet();
        return handler->OnPointerUp(EventFor(press, at), over);
    }
    const bool far = glm::length(pointer->position - pointer->startPosition) > kDragSlop;
    if (far && !handler->TakesDrags() && HandOver(press, *handler, at)) return;
    if (at != press.last) handler->OnDrag(EventFor(press, at));
    if (Press* kept = Find(press.pointerId)) kept->last = at;
}

}  // namespace

void UiSystem::Install() {
    auto& s = state();
    if (!s.hooks.empty()) return;
    s.hooks.push_back(Engine::AddSystem(Engine::Phase::BeforeUpdate, &UiSystem::DispatchPointers));
    s.hooks.push_back(Engine::AddSystem(Engine::Phase::AfterLateUpdate, &UiSystem::LayoutAll));
    // After the world, which draws at order 0.
    s.hooks.push_back(Engine::AddDrawPass(100, &UiSystem::DrawAll));
    TouchInputController::IsOverInterface() = &UiSystem::IsOverInterface;
    UiProbe::Install();
}

void UiSystem::Uninstall() {
    auto& s = state();
    for (const int hook : s.hooks) Engine::Remove(hook);
    s.hooks.clear();
    s.renderer.reset();
    TextureLibrary::Clear();
    s.presses.clear();
    TouchInputController::IsOverInterface() = nullptr;
    UiProbe::Uninstall();
}

bool UiSystem::IsOverInterface(Vec2 screen) { return !Raycast(screen).empty(); }

std::vector<Graphic*> UiSystem::Raycast(Vec2 screen) {
    std::vector<Graphic*> hits;
    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const auto own = (*canvas)->Raycast((*canvas)->ScreenToCanvas(screen));
        hits.insert(hits.end(), own.begin(), own.end());
    }
    return hits;
}

void UiSystem::LayoutAll() {
    for (Canvas* canvas : Canvas::All()) canvas->Layout(ScreenSize());
}

void UiSystem::DrawAll(int width, int height) {
    const auto& canvases = Canvas::All();
    if (canvases.empty() || width <= 0 || height <= 0) return;
    auto& s = state();
    if (!s.renderer) s.renderer = std::make_unique<UiRenderer>();
    // The drawable may have more pixels than the window has points, as on a HiDPI screen.
    const float ratio = static_cast<float>(width) / std::max(1.0f, ScreenSize().x);
    s.renderer->Begin({static_cast<float>(width), static_cast<float>(height)}, 1);
    for (const Canvas* canvas : canvases) canvas->Draw(*s.renderer, canvas->scaleFactor() * ratio);
    s.renderer->End();
}

int UiSystem::DrawCalls() {
    const auto& s = state();
    return s.renderer ? s.renderer->DrawCalls() : 0;
}

void UiSystem::DispatchPointers() {
    BeginPresses();
    // Copied, since a handler may open or close screens, and so change the presses, while it runs.
    const std::vector<Press> presses = state().presses;
    for (const Press& press : presses) Follow(press);
}

}  // namespace mw
