/*
 * Translates SDL events into calls on the engine's Input, keeping between events the scale, the
 * held mouse buttons and the table of fingers. Handle sorts by event type and leaves keys to
 * HandleKey. Mouse positions come in window points and are multiplied by the scale, while touch
 * positions come as fractions of the window and are multiplied by the drawable size. SetScale
 * therefore has to run again after each change of size.
 */
#include "host/desktop/DesktopInput.h"

#include <algorithm>

#include <SDL.h>

#include "engine/scene/Input.h"

namespace mw {
namespace {

struct KeyName {
    SDL_Keycode code;
    Key key;
};

constexpr KeyName kPlainKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_TAB, Key::Tab},
};

// With Ctrl, or Cmd on a Mac keyboard.
constexpr KeyName kClipboardKeys[] = {
    {SDLK_c, Key::Copy},
    {SDLK_v, Key::Paste},
    {SDLK_x, Key::Cut},
    {SDLK_a, Key::SelectAll},
};

template <std::size_t N>
const KeyName* Find(const KeyName (&table)[N], SDL_Keycode code) {
    const auto found = std::ranges::find(table, code, &KeyName::code);
    return found == std::end(table) ? nullptr : found;
}

}  // namespace

void DesktopInput::SetScale(float pixelsPerPoint, int drawableWidth, int drawableHeight) {
    scale_ = pixelsPerPoint;
    drawable_ = {static_cast<float>(drawableWidth), static_cast<float>(drawableHeight)};
}

void DesktopInput::Forget() {
    heldButtons_ = 0;
    fingers_.clear();
}

Vec2 DesktopInput::FromPoints(float x, float y) const { return Vec2{x, y} * scale_; }

// The id is the finger's slot plus 1, because 0 is the mouse; 0 also answers for an unknown finger
// when `add` is false. Two fingers get 1 and 2; when the first lifts, its slot is free and the
// next finger down becomes 1 again, while the second stays 2.
int DesktopInput::FingerId(std::int64_t finger, bool add) {
    const auto known = std::ranges::find(fingers_, std::optional(finger));
    if (known != fingers_.end()) return static_cast<int>(known - fingers_.begin()) + 1;
    if (!add) return 0;
    auto free = std::ranges::find(fingers_, std::optional<std::int64_t>{});
    if (free == fingers_.end()) free = fingers_.insert(fingers_.end(), std::nullopt);
    *free = finger;
    return static_cast<int>(free - fingers_.begin()) + 1;
}

void DesktopInput::ReleaseFinger(std::int64_t finger) {
    const auto known = std::ranges::find(fingers_, std::optional(finger));
    // The slot is emptied, not erased: erasing would shift the later fingers and change their ids
    // in the middle of a touch.
    if (known != fingers_.end()) known->reset();
}

bool DesktopInput::HandleKey(const SDL_Event& event) {
    const SDL_Keycode code = event.key.keysym.sym;
    const bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    const KeyName* name = command ? Find(kClipboardKeys, code) : nullptr;
    // A key missing from the clipboard table still gets its plain meaning, so Ctrl+Left moves left
    // and Ctrl+C copies.
    if (!name) name = Find(kPlainKeys, code);
    if (name) Input::KeyDown(name->key);
    return true;
}

bool DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // A mouse event that SDL made from a touch is dropped, as the finger events report the
            // same touch.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            // All buttons together make one pointer: it goes down with the first button pressed
            // and up with the last one released.
            const bool first = heldButtons_ == 0;
            heldButtons_ |= SDL_BUTTON(event.button.button);
            if (first) Input::PointerDown(0, FromPoints(event.button.x, event.button.y), true);
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            // After Forget no button counts as held, so a late release ends here and sends no
            // PointerUp without its PointerDown.
            if (event.button.which == SDL_TOUCH_MOUSEID || heldButtons_ == 0) return true;
            heldButtons_ &= ~SDL_BUTTON(event.button.button);
            if (heldButtons_ == 0) Input::PointerUp(0, FromPoints(event.button.x, event.button.y));
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            const Vec2 at = FromPoints(event.motion.x, event.motion.y);
            if (heldButtons_ != 0) Input::PointerMove(0, at);
            Input::MouseAt(at);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            const float steps =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            Input::Wheel(steps, Input::mousePosition());
            return true;
        }
        case SDL_FINGERDOWN:
            Input::PointerDown(FingerId(event.tfinger.fingerId, true),
                               Vec2{event.tfinger.x, event.tfinger.y} * drawable_, false);
            return true;
        case SDL_FINGERMOTION:
            if (const int id = FingerId(event.tfinger.fingerId, false))
                Input::PointerMove(id, Vec2{event.tfinger.x, event.tfinger.y} * drawable_);
            return true;
        case SDL_FINGERUP:
            // Id 0 means that the finger is not in the table, for example after Forget, and the
            // event is swallowed.
            if (const int id = FingerId(event.tfinger.fingerId, false))
                Input::PointerUp(id, Vec2{event.tfinger.x, event.tfinger.y} * drawable_);
            // The slot is freed after the lookup above, which still needs it to find the id.
            ReleaseFinger(event.tfinger.fingerId);
            return true;
        case SDL_KEYDOWN: return HandleKey(event);
        case SDL_TEXTINPUT: Input::TextTyped(event.text.text); return true;
        default: return false;
    }
}

}  // namespace mw
