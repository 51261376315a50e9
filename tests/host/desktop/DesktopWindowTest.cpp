#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopWindow.h"

namespace mw {
namespace {

struct QuitWatch : Component {
    bool* quit = nullptr;
    void OnApplicationQuit() override { *quit = true; }
};

// The game's "Leave Marrowick?" answered with OK leaves through the host: the window quits its loop with the game's
// quit, which saves, rather than only closing the question.
TEST(DesktopWindowTest, LeavingTheGameQuitsTheWindowWithTheGamesQuit) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Reset();
    bool quit = false;
    {
        DesktopWindow window("Marrowick");
        DesktopHost host(window);
        GameObject::Create("Watch").AddComponent<QuitWatch>().quit = &quit;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        App::SendToBackground();
        SDL_Event queued;
        ASSERT_EQ(SDL_PeepEvents(&queued, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1) << "the loop is asked to end";
        host.Run();
        Engine::Reset();
    }
    EXPECT_TRUE(quit);
    SDL_Quit();
}

}  // namespace
}  // namespace mw
