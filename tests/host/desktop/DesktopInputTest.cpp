/*
 * Feeds hand-made SDL events to the desktop input and reads the outcome from the engine's static
 * Input state. No window is opened: the fixture sets the scale and drawable size itself. The mouse
 * becomes pointer 0 while a button is held, fingers become pointers from 1 up, and keys and typed
 * text are passed on. Since Input is shared by all tests, it is reset before and after each one.
 */
#include <cstring>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/scene/Input.h"
#include "host/desktop/DesktopInput.h"

namespace mw {
namespace {

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which comes
// in points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

class DesktopInputTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        input.SetScale(2, 800, 1600);  // a HiDPI screen: two pixels to the point
    }
    void TearDown() override { Input::Reset(); }
    DesktopInput input;
};

TEST_F(DesktopInputTest, TheMouseIsPointerZeroWhileAButtonIsHeld) {
    input.Handle(Motion(10, 20));
    EXPECT_TRUE(Input::pointers().empty());
    // Moving without a button updates the position but creates no pointer. With a scale of 2, (10,
    // 20) points become (20, 40) pixels.
    EXPECT_EQ(Input::mousePosition(), Vec2(20, 40));

    input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));  // a second button starts no second press
    input.Handle(Motion(30, 20));
    ASSERT_EQ(Input::pointers().size(), 1u);
    EXPECT_EQ(Input::pointers()[0].id, 0);
    EXPECT_TRUE(Input::pointers()[0].isMouse);
    EXPECT_EQ(Input::pointers()[0].position, Vec2(60, 40));

    input.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 20));
    // The press belongs to all held buttons together, so it ends only when the last one is
    // released.
    EXPECT_NE(Input::Find(0)->phase, PointerPhase::Ended);  // the left one still holds it
    input.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 20));
    EXPECT_EQ(Input::Find(0)->phase, PointerPhase::Ended);
}

TEST_F(DesktopInputTest, FingersArePointersFromOneAndFreeIdsAreReused) {
    // SDL's finger ids can be any number, so they are mapped to small ones. Half of 800 and a
    // quarter of 1600 both give 400.
    input.Handle(Finger(SDL_FINGERDOWN, 7000, 0.5f, 0.25f));
    input.Handle(Finger(SDL_FINGERDOWN, 9000, 0.1f, 0.1f));
    ASSERT_NE(Input::Find(1), nullptr);
    ASSERT_NE(Input::Find(2), nullptr);
    EXPECT_EQ(Input::Find(1)->position, Vec2(400, 400));  // scaled to the drawable, not the window
    EXPECT_FALSE(Input::Find(1)->isMouse);

    input.Handle(Finger(SDL_FINGERUP, 7000, 0.5f, 0.25f));
    EXPECT_EQ(Input::Find(1)->phase, PointerPhase::Ended);
    // An ended pointer stays visible until the frame closes. Only then is id 1 free for the next
    // finger, while the one still down keeps id 2 and turns stationary.
    Input::EndFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 5000, 0.2f, 0.2f));
    EXPECT_EQ(Input::Find(1)->phase, PointerPhase::Began);
    EXPECT_EQ(Input::Find(2)->phase, PointerPhase::Stationary);
}

TEST_F(DesktopInputTest, KeysMapToTheEngineKeysAndTextIsPassedOn) {
    input.Handle(KeyDown(SDLK_ESCAPE));
    // V pastes here because Ctrl is held with it.
    input.Handle(KeyDown(SDLK_v, KMOD_LCTRL));
    input.Handle(KeyDown(SDLK_BACKSPACE));
    input.Handle(KeyDown(SDLK_q));  // no engine key: ignored
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
    EXPECT_TRUE(Input::KeyPressed(Key::Paste));
    EXPECT_TRUE(Input::KeyPressed(Key::Backspace));
    EXPECT_FALSE(Input::KeyPressed(Key::SelectAll));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The accented letter takes two bytes in UTF-8, so this also checks that text is not passed on
    // byte by byte as characters.
    std::strcpy(text.text.text, "é!");
    EXPECT_TRUE(input.Handle(text));
    EXPECT_EQ(Input::text(), "é!");
}

TEST_F(DesktopInputTest, WindowEventsAreNotInput) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // False tells the caller that the event was not taken as input.
    EXPECT_FALSE(input.Handle(event));
}

}  // namespace
}  // namespace mw
