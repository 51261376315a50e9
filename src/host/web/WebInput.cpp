#include "host/web/WebInput.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <emscripten/html5.h>

#include "engine/core/Log.h"
#include "engine/scene/Input.h"
#include "engine/ui/Utf8.h"
#include "host/web/WebCanvas.h"

namespace mw {
namespace {

constexpr const char* kTarget = "#canvas";

// Wheel deltas come in pixels, lines or pages, as the device pleases; the engine counts steps of one line.
float WheelSteps(const EmscriptenWheelEvent& event) {
    constexpr float kPixelsPerLine = 40, kLinesPerPage = 30;
    const auto delta = static_cast<float>(-event.deltaY);
    switch (event.deltaMode) {
        case DOM_DELTA_PIXEL: return delta / kPixelsPerLine;
        case DOM_DELTA_PAGE: return delta * kLinesPerPage;
        default: return delta;
    }
}

// Escape stands in for the phone's back key.
constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"Escape", Key::Back},   {"Enter", Key::Enter},    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
    {"Home", Key::Home},     {"End", Key::End},        {"Tab", Key::Tab}};
constexpr std::pair<std::string_view, Key> kShortcuts[] = {
    {"c", Key::Copy}, {"v", Key::Paste}, {"x", Key::Cut}, {"a", Key::SelectAll}};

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
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnKey);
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
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

Vec2 WebInput::ToPixels(double cssX, double cssY) const {
    const double ratio = canvas_.PixelRatio();
    return {static_cast<float>(cssX * ratio), static_cast<float>(cssY * ratio)};
}

bool WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    // The canvas covers the page from its top left corner, so page and canvas positions are one.
    const Vec2 position = input.ToPixels(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (input.mouseHeld_)
            Input::PointerMove(0, position);
        else
            Input::MouseAt(position);
        return false;
    }
    if (event->button != 0) return false;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        input.mouseHeld_ = true;
        Log::Debug("Press 0 at {}, {}", position.x, position.y);
        Input::PointerDown(0, position, true);
        // A press on the canvas is the game's alone: no text selection, no drag of the page.
        return true;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && input.mouseHeld_) {
        input.mouseHeld_ = false;
        Input::PointerUp(0, position);
    }
    return false;
}

bool WebInput::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    const auto& input = *static_cast<WebInput*>(self);
    Input::Wheel(WheelSteps(*event), input.ToPixels(event->mouse.targetX, event->mouse.targetY));
    return true;
}

bool WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    const auto& input = *static_cast<WebInput*>(self);
    // The browser took the touches over (a system gesture, say): none of them counts as a release.
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        Input::CancelPointers();
        return true;
    }
    for (int i = 0; i < event->numTouches; ++i) {
        const auto& touch = event->touches[i];
        if (!touch.isChanged) continue;
        // The page's touch identifiers may start at 0, which is the mouse's pointer.
        const int id = static_cast<int>(touch.identifier) + 1;
        const Vec2 position = input.ToPixels(touch.targetX, touch.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            Log::Debug("Press {} at {}, {}", id, position.x, position.y);
            Input::PointerDown(id, position, false);
        }
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) Input::PointerMove(id, position);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) Input::PointerUp(id, position);
    }
    // Keeps the browser from scrolling, zooming and making mouse events of the touches.
    return true;
}

bool WebInput::OnKey(int, const EmscriptenKeyboardEvent* event, void*) {
    const std::string_view key = event->key;
    const bool command = event->ctrlKey || event->metaKey;
    if (command) {
        const auto shortcut = std::ranges::find(kShortcuts, key, &std::pair<std::string_view, Key>::first);
        if (shortcut == std::end(kShortcuts)) return false;  // the browser's own, such as reloading
        Input::KeyDown(shortcut->second);
        return false;  // copying and pasting also need the browser's own handling
    }
    const auto named = std::ranges::find(kKeys, key, &std::pair<std::string_view, Key>::first);
    if (named != std::end(kKeys)) {
        Input::KeyDown(named->second);
        return true;
    }
    // Printable keys name their character; the others have names of several characters ("Shift", "F5").
    if (Utf8::Length(key) != 1) return false;
    Input::TextTyped(std::string(key));
    return true;
}

}  // namespace mw
