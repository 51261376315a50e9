/*
 * Looks an SDL event up in one of two tables and answers what it means to the game, or None when
 * it is not listed. All window events share one SDL type, so they are told apart by their own code
 * in a table of their own.
 */
#include "host/desktop/WindowEvents.h"

#include <algorithm>
#include <iterator>

#include <SDL.h>

namespace mw {
namespace {

struct Meaning {
    Uint32 code;
    WindowChange change;
};

constexpr Meaning kAppEvents[] = {
    {SDL_QUIT, WindowChange::Quit},
    {SDL_APP_TERMINATING, WindowChange::Quit},
    {SDL_APP_WILLENTERBACKGROUND, WindowChange::Pause},
    {SDL_APP_DIDENTERFOREGROUND, WindowChange::Resume},
};

// SIZE_CHANGED comes whether the user or the program changed the size.
constexpr Meaning kWindowEvents[] = {
    {SDL_WINDOWEVENT_SIZE_CHANGED, WindowChange::Resize}, {SDL_WINDOWEVENT_MINIMIZED, WindowChange::Pause},
    {SDL_WINDOWEVENT_HIDDEN, WindowChange::Pause},        {SDL_WINDOWEVENT_RESTORED, WindowChange::Resume},
    {SDL_WINDOWEVENT_SHOWN, WindowChange::Resume},        {SDL_WINDOWEVENT_MAXIMIZED, WindowChange::Resume},
};

template <std::size_t N>
WindowChange Look(const Meaning (&table)[N], Uint32 code) {
    const auto found = std::ranges::find(table, code, &Meaning::code);
    return found == std::end(table) ? WindowChange::None : found->change;
}

}  // namespace

WindowChange WindowEvents::Classify(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) return Look(kWindowEvents, event.window.event);
    return Look(kAppEvents, event.type);
}

}  // namespace mw
