/*
 * Turns the components registered here into finished frames, holding everything in one
 * process-wide State that the functions share. Install adds a draw pass that runs DrawFrame; that
 * gathers the draws, sorts the cameras by depth and has the Renderer draw each one. The world goes
 * either straight into the bound framebuffer or into a picture of its own that is then presented.
 * The Renderer is built at the first drawing after Install, and GL state is put back afterwards
 * for whatever draws next.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace mw {
namespace {

// The GPU objects sit behind pointers that stay empty until something is drawn, so components can
// register and settings can change before a context exists.
struct State {
    bool installed = false;
    int drawPass = 0;
    RenderSettings settings;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTexture> screen;
    DrawList list;
    std::vector<Camera*> drawOrder;
    RenderStats lastFrame;
    Registry<MeshRenderer> meshRenderers;
    Registry<SpriteRenderer> spriteRenderers;
    Registry<ParticleSystem> particleSystems;
    Registry<Camera> cameras;
};

// Never freed: components may outlive any static at exit.
State& state() {
    static auto* instance = new State;
    return *instance;
}

// Null until installed, so callers check installed() first. The light is read again on each call,
// and without a current Light the defaults of LightSettings replace whatever the last one set.
Renderer* GetRenderer() {
    State& s = state();
    if (!s.installed) return nullptr;
    if (!s.renderer) s.renderer = std::make_unique<Renderer>(s.settings);
    s.renderer->light = Light::current() ? Light::current()->Settings() : LightSettings{};
    return s.renderer.get();
}

// The picture is kept between frames and replaced when size or sample count changes, so the
// returned reference holds only until a differing call or Shutdown.
RenderTexture& WorldPicture(int width, int height, int samples) {
    State& s = state();
    // The requested sample count is compared, not samples(): if the two differ, comparing the
    // latter would rebuild the picture every frame.
    if (!s.screen || s.screen->width() != width || s.screen->height() != height ||
        s.screen->wantedSamples() != samples) {
        s.screen = std::make_unique<RenderTexture>(width, height, samples);
    }
    return *s.screen;
}

/// The size of the window's world picture: the window's own, or smaller on a screen denser than the settings allow.
std::pair<int, int> WorldSize(int width, int height, float cap) {
    const float ratio = Screen::pixelRatio();
    // A cap of 2 on a screen of ratio 3 turns a 1170 x 2532 window into a 780 x 1688 picture. A
    // cap of zero or less switches the limit off.
    if (cap <= 0 || ratio <= cap) return {width, height};
    const float scale = cap / ratio;
    return {std::max(1, RoundToInt(float(width) * scale)), std::max(1, RoundToInt(float(height) * scale))};
}

/// Whether the bound framebuffer (a window) smooths with as many samples as our own picture would, and has depth and
/// stencil: then the world is drawn straight into it, which spares a buffer, its resolve and the copy into the window,
/// and looks the same.
bool DrawsStraightIntoBound(int wantedSamples) {
    const int samples = RenderTexture::SupportedSamples(wantedSamples);
    // With one sample the world needs a picture of its own, since Present smooths its edges while
    // copying.
    if (samples <= 1) return false;
    GLint bound = 0, depth = 0, stencil = 0;
    glGetIntegerv(GL_SAMPLES, &bound);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    return bound == samples && depth >= 16 && stencil >= 8;
}

/// Leaves the state that the interface expects to start from.
void RestoreState(GLuint framebuffer, int width, int height) {
    // Passes leave culling, blending, masks and bindings as they last needed them, so each is
    // reset here rather than trusting the last pass.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void RenderWorld::Install() {
    State& s = state();
    // Without this a second Install would leave two passes, each drawing the world once a frame.
    if (s.drawPass != 0) Engine::Remove(s.drawPass);
    s.installed = true;
    s.drawPass = Engine::AddDrawPass(0, [](int width, int height) { DrawFrame(width, height); });
}

bool RenderWorld::installed() { return state().installed; }

// The registries and settings survive, so after another Install the same components draw again
// with a newly built Renderer.
void RenderWorld::Shutdown() {
    State& s = state();
    if (s.drawPass != 0) Engine::Remove(s.drawPass);
    s.drawPass = 0;
    s.installed = false;
    s.screen.reset();
    s.renderer.reset();
    TextureCache::Clear();
}

const RenderSettings& RenderWorld::settings() { return state().settings; }

void RenderWorld::SetSettings(const RenderSettings& settings) {
    State& s = state();
    s.settings = settings;
    // Without a Renderer yet, the stored copy is enough: GetRenderer hands it to the constructor.
    if (s.renderer) s.renderer->SetSettings(settings);
}

// Each entry is added first and filled in place, then dropped again if Describe returns false.
// Particle systems append to the same sprite list, so they are sorted and batched along with the
// sprites.
void RenderWorld::Gather(DrawList& list) {
    State& s = state();
    list.Clear();
    list.meshes.reserve(s.meshRenderers.items().size());
    for (MeshRenderer* renderer : s.meshRenderers.items()) {
        if (!renderer->Describe(list.meshes.emplace_back())) list.meshes.pop_back();
    }
    for (const SpriteRenderer* sprite : s.spriteRenderers.items()) {
        if (!sprite->Describe(list.sprites.emplace_back())) list.sprites.pop_back();
    }
    for (const ParticleSystem* particles : s.particleSystems.items()) particles->Describe(list.sprites);
}

void RenderWorld::DrawFrame(int width, int height) {
    if (!installed() || width <= 0 || height <= 0) return;
    // Read before anything can bind another framebuffer, because this is where the frame has to
    // end up.
    const GLuint bound = BoundFramebuffer();
    Renderer* renderer = GetRenderer();
    State& s = state();
    // Reset once for the frame, so that lastFrame sums over all cameras and the final copy.
    renderer->ResetStats();
    Gather(s.list);

    // By depth, then in the order they were enabled; sorted in place, since a stable sort would take a buffer.
    std::vector<Camera*>& cameras = s.drawOrder;
    // The copy leaves the registry's own order alone and reuses the memory of earlier frames.
    cameras.assign(s.cameras.items().begin(), s.cameras.items().end());
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->slot.index); });
    const auto [worldWidth, worldHeight] = WorldSize(width, height, s.settings.worldPixelRatio);
    const bool fullSize = worldWidth == width && worldHeight == height;
    // A window can only be drawn into directly at its full size; a capped world always needs the
    // smaller picture and a stretch.
    const bool straight = fullSize && DrawsStraightIntoBound(s.settings.samples);
    RenderTexture window = RenderTexture::Borrowed(bound, width, height);
    RenderTexture& screen = straight ? window : WorldPicture(worldWidth, worldHeight, s.settings.samples);
    bool drewScreen = false;
    for (const Camera* camera : cameras) {
        RenderTexture& target = camera->targetTexture ? *camera->targetTexture : screen;
        renderer->Render(camera->View({float(target.width()), float(target.height())}), s.list, target);
        drewScreen = drewScreen || !camera->targetTexture;
    }
    // No camera drew into the window this frame, so it is cleared to black instead of showing old
    // contents.
    if (!drewScreen) {
        screen.BindForDrawing();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        screen.Resolve();
    }
    // Cameras with their own textures leave other framebuffers bound, and Present writes into
    // whichever is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    if (!straight) renderer->Present(screen, width, height);
    RestoreState(bound, width, height);
    s.lastFrame = renderer->stats();
}

void RenderWorld::RenderCamera(const Camera& camera) {
    if (!installed()) return;
    const GLuint bound = BoundFramebuffer();
    Renderer* renderer = GetRenderer();
    State& s = state();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    DrawList list;
    // A separate list leaves the one DrawFrame uses untouched.
    Gather(list);
    RenderTexture* target = camera.targetTexture.get();
    if (target == nullptr && s.screen) target = s.screen.get();
    // With neither a target texture nor a stored picture there is nowhere to draw; the last
    // statistics then stay as they were.
    if (target == nullptr) return;
    renderer->ResetStats();
    renderer->Render(camera.View({float(target->width()), float(target->height())}), list, *target);
    RestoreState(bound, viewport[2], viewport[3]);
    s.lastFrame = renderer->stats();
}

Image RenderWorld::ReadFrame() {
    const State& s = state();
    // Gives an empty Image while no world picture has been made, or after Shutdown.
    if (!s.screen) return {};
    return s.screen->ReadPixels();
}

const RenderStats& RenderWorld::lastFrame() { return state().lastFrame; }

Registry<MeshRenderer>& RenderWorld::meshRenderers() { return state().meshRenderers; }
Registry<SpriteRenderer>& RenderWorld::spriteRenderers() { return state().spriteRenderers; }
Registry<ParticleSystem>& RenderWorld::particleSystems() { return state().particleSystems; }
Registry<Camera>& RenderWorld::cameras() { return state().cameras; }

}  // namespace mw
