#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/LightSettings.h"
#include "engine/render/Registry.h"

namespace mw {

class Camera;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class RenderTexture;
class SpriteRenderer;
struct Image;

/// The world's drawing step. Renderers, cameras and particle systems register here while enabled, so each frame
/// gathers what is live without walking the scene, and copies of a mesh draw in one call. The window's cameras draw
/// into a multisampled picture that is then copied into the framebuffer the host bound.
class RenderWorld {
public:
    /// Hooks drawing into the frame loop. The host calls it once its GLES 3 context is current (and again after
    /// Engine::Reset); until then nothing touches the GPU and cameras render nothing.
    static void Install();
    static bool installed();
    /// Frees the drawing state and the pictures while the context is still current.
    static void Shutdown();

    static const RenderSettings& settings();
    /// The shadow and smoothing settings, applied from the next drawing on.
    static void SetSettings(const RenderSettings& settings);

    /// Draws every enabled camera by depth; the window's into the framebuffer bound now.
    static void DrawFrame(int width, int height);
    /// Draws one camera now into its target (or the window's picture), enabled or not.
    static void RenderCamera(const Camera& camera);
    /// The world as the window's cameras drew it last, top row first.
    static Image ReadFrame();
    /// What the last frame cost.
    static const RenderStats& lastFrame();

    /// Fills `list` with what every live renderer draws.
    static void Gather(DrawList& list);

    static Registry<MeshRenderer>& meshRenderers();
    static Registry<SpriteRenderer>& spriteRenderers();
    static Registry<ParticleSystem>& particleSystems();
    static Registry<Camera>& cameras();
};

}  // namespace mw
