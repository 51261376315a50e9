/*
 * Builds single SDL events and checks which window change each one is classified as. Nothing is
 * opened or shown, since the classification looks only at the event it is given.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "host/desktop/WindowEvents.h"

namespace mw {
namespace {

// For events told apart by their type alone; those of the window also need the kind that Window()
// sets.
SDL_Event App(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// App events and window events lead to the same changes, so leaving the screen pauses the game
// whichever of them reports it. Events that call for no change, such as a key press, must give
// None.
TEST(WindowEvents, ClosingQuitsMinimisingPausesAndRestoringResumes) {
    const struct {
        SDL_Event event;
        WindowChange change;
    } cases[] = {
        {App(SDL_QUIT), WindowChange::Quit},
        {App(SDL_APP_TERMINATING), WindowChange::Quit},
        {App(SDL_APP_WILLENTERBACKGROUND), WindowChange::Pause},
        {App(SDL_APP_DIDENTERFOREGROUND), WindowChange::Resume},
        {Window(SDL_WINDOWEVENT_MINIMIZED), WindowChange::Pause},
        {Window(SDL_WINDOWEVENT_HIDDEN), WindowChange::Pause},
        {Window(SDL_WINDOWEVENT_RESTORED), WindowChange::Resume},
        {Window(SDL_WINDOWEVENT_SHOWN), WindowChange::Resume},
        {Window(SDL_WINDOWEVENT_SIZE_CHANGED), WindowChange::Resize},
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), WindowChange::None},  // a window behind another still plays
        {App(SDL_KEYDOWN), WindowChange::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowEvents::Classify(c.event), c.change) << c.event.type << "/" << int(c.event.window.event);
}

}  // namespace
}  // namespace mw
