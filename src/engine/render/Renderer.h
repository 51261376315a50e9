#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GlHandle.h"
#include "engine/render/LightSettings.h"
#include "engine/render/MeshPool.h"

namespace mw {

class Mesh;
class RenderTexture;
class ShaderProgram;
class ShadowMap;
class Texture;

/// Draws what a camera sees of a draw list into a render texture: solid meshes lit and instanced by mesh, then the
/// flat shadows (or a shadow map when the setting is on), then see-through meshes from far to near, then sprites in
/// their sorting order. Needs a current GLES 3 context for all its life.
class Renderer {
public:
    explicit Renderer(RenderSettings settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    LightSettings light;

    const RenderSettings& settings() const { return settings_; }
    void SetSettings(const RenderSettings& settings);

    void Render(const CameraView& camera, const DrawList& list, RenderTexture& target);
    /// Copies a finished picture over the whole of the bound framebuffer, `width` x `height`, smoothing its edges
    /// when it has one sample a pixel (at the picture's own size, when it is stretched). Drawn rather than blitted,
    /// since a blit cannot write into a window that multisamples itself.
    void Present(const RenderTexture& picture, int width, int height);

    /// A soft white dot, for sprites and particles that have no texture of their own.

    /// Summed over every Render since the last reset.
    const RenderStats& stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

private:
    struct Instance {
        Mat4 model;
        Vec4 tint;
        Vec4 extra;
    };

    void Clear(const CameraView& camera);
    /// After a clear: the sky of a camera that has one, behind everything drawn next.
    void DrawSky(const CameraView& camera);
    void Cull(const CameraView& camera, const DrawList& list);
    /// Makes the lit program of the settings current, with the light and the shadow map, and returns it.
    ShaderProgram& UseLit();
    void DrawShadowMap();
    void DrawSolids();
    void DrawFlatShadows();
    /// The solid and see-through meshes in one flat colour, with nothing else.
    void DrawBare();
    void DrawSeeThrough(Vec3 eye);
    void DrawSprites(const CameraView& camera, const DrawList& list);
    /// Draws `picture` through `program` over the whole of the bound framebuffer, `width` x `height`.
    void DrawPicture(ShaderProgram& program, const Texture& picture, int width, int height);
    /// Uploads `draws` as instances and draws each run of one mesh, or of pooled meshes of one size, in one call with
    /// `program`, which is current; `flatten` presses them into shadows.
    void DrawMeshRuns(ShaderProgram& program, const std::vector<const MeshDraw*>& draws, bool flatten = false);
    /// Where the flat shadow of a solid with these world bounds lies.
    float ShadowHeight(const Bounds& caster) const;
    void UploadInstances();
    void BindInstances(std::size_t first);

    RenderSettings settings_;
    std::unique_ptr<ShaderProgram> lit_;
    std::unique_ptr<ShaderProgram> litShadowMapped_;
    std::unique_ptr<ShaderProgram> flat_;
    std::unique_ptr<ShaderProgram> depth_;
    std::unique_ptr<ShaderProgram> sprite_;
    std::unique_ptr<ShaderProgram> copy_;
    std::unique_ptr<ShaderProgram> edgeFilter_;
    std::unique_ptr<ShaderProgram> sky_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<Texture> whiteDot_;
    /// A stretched picture of one sample a pixel, smoothed before it is stretched.
    std::unique_ptr<RenderTexture> smoothed_;
    GlBuffer instanceBuffer_;
    MeshPool pool_;
    /// The vertex array of pooled calls: instances only, the corners coming from the pool's texture.
    GlVertexArray poolArray_;
    GlVertexArray quadArray_;
    GlBuffer quadBuffer_;
    Mat4 viewProjection_{1};
    Mat4 shadowMatrix_{1};
    std::vector<Instance> instances_;
    std::vector<const MeshDraw*> solids_;
    std::vector<const MeshDraw*> seeThrough_;
    std::vector<const MeshDraw*> casters_;
    std::vector<const SpriteDraw*> sprites_;
    RenderStats stats_;
};

}  // namespace mw
