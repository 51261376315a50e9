#include "host/web/WebInput.h"

#include <algorithm>
#include <utility>

#include <emscripten/html5.h>

#include "host/web/WebCanvas.h"

namespace mw {
namespace {

constexpr const char* kTarget = "#canvas";

// Wheel deltas come in pixels, lines or pages, as the device pleases.
float WheelLines(const EmscriptenWheelEvent& event) {
    constexpr float kPixelsPerLine = 40, kLinesPerPage = 30;
    const auto delta = static_cast<float>(-event.deltaY);
    switch (event.deltaMode) {
        case DOM_DELTA_PIXEL: return delta / kPixelsPerLine;
        case DOM_DELTA_PAGE: return delta * kLinesPerPage;
        default: return delta;
    }
}

}  // namespace

WebInput::WebInput(const WebCanvas& canvas) : canvas_(canvas) {
    emscripten_set_mousedown_callback(kTarget, this, true, &WebInput::OnMouse);
    // Releases and moves outside the canvas still end a drag that began on it.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnMouse);
    emscripten_set_wheel_callback(kTarget, this, true, &WebInput::OnWheel);
    emscripten_set_touchstart_callback(kTarget, this, true, &WebInput::OnTouch);
    emscripten_set_touchmove_callback(kTarget, this, true, &WebInput::OnTouch);
    emscripten_set_touchend_callback(kTarget, this, true, &WebInput::OnTouch);
    emscripten_set_touchcancel_callback(kTarget, this, true, &WebInput::OnTouch);
}

WebInput::~WebInput() {
    emscripten_set_mousedown_callback(kTarget, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_wheel_callback(kTarget, nullptr, true, nullptr);
    emscripten_set_touchstart_callback(kTarget, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(kTarget, nullptr, true, nullptr);
    emscripten_set_touchend_callback(kTarget, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(kTarget, nullptr, true, nullptr);
}

void WebInput::EndFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Phase::Ended || t.phase == Phase::Cancelled; });
    for (auto& touch : touches_) touch.phase = Phase::Stationary;
    for (const auto& end : endsNextFrame_) {
        if (auto* touch = Find(end.id)) *touch = end;
    }
    endsNextFrame_.clear();

    mouse_.wentDown = false;
    mouse_.wentUp = releaseNextFrame_;
    mouse_.held = mouse_.held && !releaseNextFrame_;
    releaseNextFrame_ = false;
    mouse_.wheel = 0;
}

Vec2 WebInput::ToPixels(double cssX, double cssY) const {
    const double ratio = canvas_.PixelRatio();
    return {static_cast<float>(cssX * ratio), static_cast<float>(canvas_.PixelSize().y - cssY * ratio)};
}

WebInput::Touch* WebInput::Find(int id) {
    const auto it = std::ranges::find(touches_, id, &Touch::id);
    return it == touches_.end() ? nullptr : &*it;
}

void WebInput::Track(int id, Vec2 position, Phase phase) {
    Touch* touch = Find(id);
    if (phase == Phase::Began) {
        if (!touch) touches_.push_back({id, position, phase});
        return;
    }
    if (!touch) return;
    const bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
    if (ending && touch->phase == Phase::Began) return endsNextFrame_.push_back({id, position, phase});
    touch->position = position;
    // A touch that began this frame stays began when it moves before the frame runs.
    if (!(phase == Phase::Moved && touch->phase == Phase::Began)) touch->phase = phase;
}

bool WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    auto& mouse = input.mouse_;
    // The canvas covers the page from its top left corner, so page and canvas positions are one.
    mouse.position = input.ToPixels(event->clientX, event->clientY);
    if (event->button != 0) return false;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        mouse.held = mouse.wentDown = true;
        input.releaseNextFrame_ = false;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && mouse.held) {
        if (mouse.wentDown) {
            input.releaseNextFrame_ = true;
        } else {
            mouse.held = false;
            mouse.wentUp = true;
        }
    }
    // Moves pass on to the page; a press on the canvas is the game's alone.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

bool WebInput::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    static_cast<WebInput*>(self)->mouse_.wheel += WheelLines(*event);
    return true;
}

bool WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    static constexpr std::pair<int, Phase> kPhases[] = {{EMSCRIPTEN_EVENT_TOUCHSTART, Phase::Began},
                                                        {EMSCRIPTEN_EVENT_TOUCHMOVE, Phase::Moved},
                                                        {EMSCRIPTEN_EVENT_TOUCHEND, Phase::Ended},
                                                        {EMSCRIPTEN_EVENT_TOUCHCANCEL, Phase::Cancelled}};
    const auto entry = std::ranges::find(kPhases, type, &std::pair<int, Phase>::first);
    if (entry == std::end(kPhases)) return false;
    auto& input = *static_cast<WebInput*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const auto& touch = event->touches[i];
        if (!touch.isChanged) continue;
        input.Track(touch.identifier, input.ToPixels(touch.targetX, touch.targetY), entry->second);
    }
    // Keeps the browser from scrolling, zooming and making mouse events of the touches.
    return true;
}

}  // namespace mw
