/*
 * Draws one camera's view of a draw list with instanced GL calls. Render first culls the list into
 * arrays of pointers, draws the shadow map if that is on, then binds the target and runs the
 * passes in an order where each relies on the depth left by those before. The arrays point into
 * the caller's list, which must not change until Render returns. The passes also share the
 * view-projection matrix and one instance buffer, which is refilled before each batch of draws.
 * Present is a separate step that brings a finished picture into the bound framebuffer.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPool.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"

namespace mw {
namespace {

// Attributes 3 to 8 carry one Instance: four columns of the model matrix, then tint and extra.
// Adding a field to Instance means changing the count as well.
constexpr GLuint kFirstInstanceAttribute = 3;
constexpr GLuint kInstanceAttributes = 6;
// Unit 0 is left to the pictures and sprite textures, so the shadow map and the pool can stay
// bound beside them.
constexpr int kShadowUnit = 1;
constexpr int kPoolUnit = 2;

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }
Vec4 Rgba(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// A solid standing on something low (a plot, a pavement) casts onto what it stands on; one higher up casts onto the
// ground as if it stood no higher than this.
constexpr float kHighestStand = 0.5f;
// Shadows lie this far above what they fall on, so that it never hides them: clear of the raised plots and pavements
// (up to 0.155 m) that a solid standing on the ground throws its shadow across, which would otherwise fight the
// shadow for the same depth and show through it in streaks.
constexpr float kShadowLift = 0.17f;

/// Moves every point along the sun's rays onto the plane y = height.
Mat4 FlattenOnto(float height, Vec3 towardsSun) {
    // The floor keeps a sun on or below the horizon from dividing by zero, and limits a shadow's
    // length to 20 times the height that casts it.
    const float dy = std::max(towardsSun.y, 0.05f);
    Mat4 flatten(1);
    // The second column multiplies y. With the sun towards (0.6, 0.8, 0) and height 0.17, the
    // point (0, 2, 0) goes to x = -0.75 * 2 + 0.75 * 0.17 = -1.3725 and y = 0.17, while a point
    // already at 0.17 stays where it is.
    flatten[1] = Vec4(-towardsSun.x / dy, 0, -towardsSun.z / dy, 0);
    flatten[3] = Vec4(towardsSun.x / dy * height, height, towardsSun.z / dy * height, 1);
    return flatten;
}

Image MakeWhiteDot() {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) / float(kSize) * 2.0f - 1.0f);
            // Opaque out to three quarters of the radius, then fading to nothing at the rim: at
            // distance 0.9 alpha is 0.4. The corners lie beyond 1 and clamp to zero.
            image.Set(x, y, kWhite.WithAlpha(glm::clamp((1.0f - distance) * 4.0f, 0.0f, 1.0f)));
        }
    }
    return image;
}

constexpr Color kBareColor = Color::Hex(0x7C7B96);

/// The corners that a call of the mesh's copies draws from the pool, or 0 for a mesh drawn from its own buffers.
int PoolSize(const Mesh& mesh) { return MeshPool::Holds(mesh) ? MeshPool::Size(mesh) : 0; }

// Layer 3 tests the bit of value 8. Layers outside 0 to 31 are seen by no camera, and checking
// that first avoids an undefined shift.
bool Sees(const CameraView& camera, int layer) {
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer)) != 0;
}

}  // namespace

Renderer::Renderer(RenderSettings settings) {
    lit_ = std::make_unique<ShaderProgram>("lit", shaders::kMeshVertex, shaders::kLitFragment);
    // Both lit programs are built up front, so switching the shadow map on or off later compiles
    // nothing.
    litShadowMapped_ =
        std::make_unique<ShaderProgram>("lit with a shadow map", shaders::WithShadowMap(shaders::kMeshVertex),
                                        shaders::WithShadowMap(shaders::kLitFragment));
    flat_ = std::make_unique<ShaderProgram>("flat shadow", shaders::kMeshVertex, shaders::kFlatColorFragment);
    depth_ = std::make_unique<ShaderProgram>("shadow depth", shaders::kMeshVertex, shaders::kDepthFragment);
    sprite_ = std::make_unique<ShaderProgram>("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment);
    copy_ = std::make_unique<ShaderProgram>("copy", shaders::kCopyVertex, shaders::kCopyFragment);
    edgeFilter_ = std::make_unique<ShaderProgram>("edge filter", shaders::kCopyVertex, shaders::kEdgeFilterFragment);
    sky_ = std::make_unique<ShaderProgram>("sky", shaders::kCopyVertex, shaders::kSkyFragment);
    whiteDot_ = std::make_unique<Texture>(MakeWhiteDot());
    instanceBuffer_ = GlGenerate<GlBuffer>(glGenBuffers);
    // Left without attributes here; BindInstances fills them in for each pooled call.
    poolArray_ = GlGenerate<GlVertexArray>(glGenVertexArrays);

    // A unit square around the origin, ordered as a triangle strip; sprites, sky and picture
    // copies all draw these four corners.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    quadArray_ = GlGenerate<GlVertexArray>(glGenVertexArrays);
    quadBuffer_ = GlGenerate<GlBuffer>(glGenBuffers);
    glBindVertexArray(quadArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    // Has to run before any drawing, since it creates the shadow map that UseLit binds whatever
    // the settings.
    SetSettings(settings);
    CheckGl("setting up drawing");
}

// Defined here because the header only declares the types its pointers own, and deleting them
// needs the full definitions.
Renderer::~Renderer() = default;

void Renderer::SetSettings(const RenderSettings& settings) {
    settings_ = settings;
    // With shadow maps off, a map of size 1 remains so that UseLit still has a texture to bind.
    // Otherwise sizes below 16 are raised to 16, and the texture is only replaced when its size
    // changes.
    const int size = settings_.shadowMap ? std::max(settings_.shadowMapSize, 16) : 1;
    if (!shadowMap_ || shadowMap_->size() != size) shadowMap_ = std::make_unique<ShadowMap>(size);
}

// Needs `light` to be set beforehand. Statistics add up over calls, so the caller resets them when
// a new count should begin.
void Renderer::Render(const CameraView& camera, const DrawList& list, RenderTexture& target) {
    // The viewport is in fractions of the target: a minimum of 0.5 and a size of 0.5 on a target
    // 1920 wide give x = 960 and width = 960.
    const int x = RoundToInt(camera.viewport.min.x * float(target.width()));
    const int y = RoundToInt(camera.viewport.min.y * float(target.height()));
    const int width = RoundToInt(camera.viewport.Size().x * float(target.width()));
    const int height = RoundToInt(camera.viewport.Size().y * float(target.height()));
    // An empty viewport returns before the target is bound, so its old contents stay.
    if (width <= 0 || height <= 0) return;
    viewProjection_ = camera.ViewProjection();
    Cull(camera, list);

    // Comes after Cull, whose lists it reads, and before the target is bound, because it draws
    // into a framebuffer of its own and changes the scissor state.
    if (settings_.shadowMap && !settings_.bare) DrawShadowMap();
    target.BindForDrawing();
    glViewport(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor box, so this keeps a camera with a
    // partial viewport from wiping what others drew beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    Clear(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);

    if (settings_.bare) {
        DrawBare();
    } else {
        DrawSolids();
        if (!settings_.shadowMap) DrawFlatShadows();
        // The last column of the inverted view matrix is the camera's position in the world.
        const Vec3 eye = glm::inverse(camera.view)[3];
        DrawSeeThrough(eye);
        DrawSprites(camera, list);
    }

    // Switched off before Resolve, since a blit obeys the scissor box and would be cut to this
    // camera's viewport.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    target.Resolve();
}

void Renderer::Present(const RenderTexture& picture, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // A picture of one sample a pixel has its edges smoothed on the way; the yardstick stays bare.
    const bool smooth = picture.samples() == 1 && !settings_.bare;
    const bool stretched = picture.width() != width || picture.height() != height;
    // One pass is enough when the picture needs no smoothing, or when it already has the window's
    // size; only smoothing together with stretching takes the longer way below.
    if (!smooth || !stretched) return DrawPicture(smooth ? *edgeFilter_ : *copy_, picture.texture(), width, height);
    // Stretched, the picture is smoothed at its own size, where its steps are, and only then spread over the window.
    const GLuint window = BoundFramebuffer();
    if (!smoothed_ || smoothed_->width() != picture.width() || smoothed_->height() != picture.height())
        smoothed_ = std::make_unique<RenderTexture>(picture.width(), picture.height(), 1);
    GLint windowSamples = 0;
    // Asked while the window is still bound, since GL answers for the current draw framebuffer.
    glGetIntegerv(GL_SAMPLES, &windowSamples);
    smoothed_->BindForDrawing();
    DrawPicture(*edgeFilter_, picture.texture(), picture.width(), picture.height());
    if (windowSamples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        return DrawPicture(*copy_, smoothed_->texture(), width, height);
    }
    // A blit stretches for a fraction of what drawing costs a software rasteriser, into any window that does not
    // multisample itself.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    glBlitFramebuffer(0, 0, picture.width(), picture.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Brings the read side back to the window too, so that both match again.
    glBindFramebuffer(GL_FRAMEBUFFER, window);
}

// Sets no blend, depth or scissor state, so the caller must have switched those off, as Present
// does.
void Renderer::DrawPicture(ShaderProgram& program, const Texture& picture, int width, int height) {
    glViewport(0, 0, width, height);
    program.Use();
    program.Set("uTexture", 0);
    picture.Bind(0);
    glBindVertexArray(quadArray_.get());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++stats_.drawCalls;
    glBindVertexArray(0);
    // Left bound, the picture would loop back into itself when the next frame draws into it.
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::Clear(const CameraView& camera) {
    // glClear obeys the write masks, and a pass that left one closed would make it skip that
    // buffer.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
    glClearStencil(0);
    // The stencil is cleared for every kind of camera: shadow marks left by an earlier one would
    // make DrawFlatShadows refuse those pixels.
    GLbitfield mask = GL_STENCIL_BUFFER_BIT;
    if (camera.clear == ClearFlags::Color) mask |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    if (camera.clear == ClearFlags::Depth) mask |= GL_DEPTH_BUFFER_BIT;
    glClear(mask);
    // The sky covers the whole viewport, so it is only drawn when the colour is cleared too; a
    // camera layered over another would otherwise hide it.
    if (camera.clear == ClearFlags::Color && camera.skyColor.a > 0) DrawSky(camera);
}

void Renderer::DrawSky(const CameraView& camera) {
    // Without depth test or writes the depth stays at its cleared value, and everything drawn
    // later lands in front of the sky. The test is left off here; Render switches it on after
    // Clear.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_->Use();
    sky_->Set("uInverseViewProjection", glm::inverse(camera.ViewProjection()));
    sky_->Set("uHorizon", Vec3(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b));
    sky_->Set("uZenith", Vec3(camera.skyColor.r, camera.skyColor.g, camera.skyColor.b));
    glBindVertexArray(quadArray_.get());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
}

// Sorts the visible meshes into solid and see-through, and collects shadow casters separately. A
// mesh can be a caster and still count as culled, because a solid outside the view may throw its
// shadow into it.
void Renderer::Cull(const CameraView& camera, const DrawList& list) {
    solids_.clear();
    seeThrough_.clear();
    casters_.clear();
    const Frustum frustum(viewProjection_);
    const Vec3 sun = glm::normalize(light.sunDirection);
    for (const MeshDraw& draw : list.meshes) {
        if (draw.mesh == nullptr || draw.mesh->empty() || !Sees(camera, draw.layer)) continue;
        const Bounds bounds = draw.mesh->bounds().Transformed(draw.model);
        // What does not rise above where its shadow would lie (the ground itself) would only shade itself.
        if (draw.castShadows && bounds.max.y > ShadowHeight(bounds) + 0.05f) {
            const Bounds shadow = draw.mesh->bounds().Transformed(FlattenOnto(ShadowHeight(bounds), sun) * draw.model);
            // Covers the solid together with its flattened shadow, so a caster is kept when either
            // of them may be in view.
            const Bounds reach{glm::min(bounds.min, shadow.min), glm::max(bounds.max, shadow.max)};
            // For a shadow map every caster is kept here, and DrawShadowMap narrows them down
            // itself.
            if (settings_.shadowMap || frustum.Intersects(reach)) casters_.push_back(&draw);
        }
        if (!frustum.Intersects(bounds)) {
            ++stats_.culled;
            continue;
        }
        (draw.tint.a < 1 ? seeThrough_ : solids_).push_back(&draw);
    }
    // Copies of one mesh side by side make one call, and so do the pooled meshes of one size. The draws lie in the
    // list's order, so their addresses keep it among copies, as a stable sort would without the buffer that one takes.
    const auto byMesh = [](const MeshDraw* draw) { return std::tuple(PoolSize(*draw->mesh), draw->mesh, draw); };
    std::ranges::sort(solids_, std::less{}, byMesh);
    std::ranges::sort(casters_, std::less{}, byMesh);
}

float Renderer::ShadowHeight(const Bounds& caster) const {
    // With the ground at 0, a solid whose base is at 0.3 gets its shadow at 0.47, one at 4 gets
    // 0.67, and one sunk to -1 gets 0.17.
    return std::clamp(caster.min.y, light.groundHeight, light.groundHeight + kHighestStand) + kShadowLift;
}

// Solids and see-through meshes share this setup. The matrix it passes on comes from
// DrawShadowMap, which therefore has to run earlier in the same Render.
ShaderProgram& Renderer::UseLit() {
    ShaderProgram& program = settings_.shadowMap ? *litShadowMapped_ : *lit_;
    program.Use();
    program.Set("uViewProjection", viewProjection_);
    program.Set("uFlatten", 0);
    program.Set("uShadowMatrix", shadowMatrix_);
    program.Set("uSunDirection", glm::normalize(light.sunDirection));
    program.Set("uSun", Rgb(light.sun));
    program.Set("uSky", Rgb(light.sky));
    program.Set("uGround", Rgb(light.ground));
    program.Set("uWallShadeAtGround", light.wallShadeAtGround);
    // Kept above zero so that the height remains usable as a divisor.
    program.Set("uWallShadeHeight", std::max(light.wallShadeHeight, 0.001f));
    program.Set("uGroundHeight", light.groundHeight);
    program.Set("uShadowColor", Rgba(light.shadow));
    program.Set("uRampDark", Rgb(light.rampDark));
    program.Set("uRampLight", Rgb(light.rampLight));
    program.Set("uShadowMap", kShadowUnit);
    shadowMap_->BindTexture(kShadowUnit);
    return program;
}

void Renderer::DrawShadowMap() {
    Bounds box{};
    bool any = false;
    for (const MeshDraw* draw : solids_) {
        const Bounds bounds = draw->mesh->bounds().Transformed(draw->model);
        // The first bounds replace the empty box instead of joining it, which would pull the
        // world's origin in. Fitting the map to the visible solids alone spends its resolution on
        // what the camera sees.
        box = any ? Bounds{glm::min(box.min, bounds.min), glm::max(box.max, bounds.max)} : bounds;
        any = true;
    }
    if (!any) return;
    std::erase_if(casters_, [&box](const MeshDraw* draw) {
        return !box.Intersects(draw->mesh->bounds().Transformed(draw->model));
    });
    const Mat4 sunViewProjection = ShadowMap::Fit(box, light.sunDirection);
    // From clip space (-1 to 1) to texture space (0 to 1).
    const Mat4 toTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    shadowMatrix_ = toTexture * sunViewProjection;

    shadowMap_->BindForDrawing();
    // A scissor box still on would cut both the clear and the casters, and a closed depth mask
    // would stop the clear altogether.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, so that lit surfaces do not shade
    // themselves in stripes through rounding.
    glPolygonOffset(2, 4);
    depth_->Use();
    depth_->Set("uViewProjection", sunViewProjection);
    depth_->Set("uFlatten", 0);
    DrawMeshRuns(*depth_, casters_);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawSolids() {
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Solids write depth, which is what hides the shadows, see-through meshes and sprites behind
    // them in the later passes.
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    DrawMeshRuns(UseLit(), solids_);
}

void Renderer::DrawBare() {
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    flat_->Use();
    flat_->Set("uViewProjection", viewProjection_);
    // This program also draws the flat shadows, which set the value to 1, and uniforms keep their
    // value between uses.
    flat_->Set("uFlatten", 0);
    flat_->Set("uColor", Rgba(kBareColor));
    DrawMeshRuns(*flat_, solids_);
    // With blending off these come out opaque and write depth, so they need no sorting from far to
    // near.
    DrawMeshRuns(*flat_, seeThrough_);
}

void Renderer::DrawFlatShadows() {
    if (casters_.empty()) return;
    // Each pixel takes the shadow once: the first outline to reach it marks the stencil and the rest are refused.
    glEnable(GL_STENCIL_TEST);
    // Where two shadows overlap, the first finds 0 and raises it to 1, and the second then fails
    // the test. A fragment that fails the depth test leaves the mark at 0, so a hidden shadow does
    // not use up the pixel.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // Pressed flat, a closed mesh covers its outline twice over: once with the faces towards the sun and once with
    // those away from it. The second cover is culled, which spares half the work and leaves the outline whole.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by the shadow's alpha, while the target's own alpha stays untouched.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A negative offset draws the shadows a little nearer to the camera than their true depth, in
    // addition to the lift in ShadowHeight.
    glPolygonOffset(-1, -4);
    flat_->Use();
    flat_->Set("uViewProjection", viewProjection_);
    flat_->Set("uSunDirection", glm::normalize(light.sunDirection));
    flat_->Set("uFlatten", 1);
    flat_->Set("uColor", Rgba(light.shadow));
    DrawMeshRuns(*flat_, casters_, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawSeeThrough(Vec3 eye) {
    if (seeThrough_.empty()) return;
    const auto farFirst = [eye](const MeshDraw* draw) {
        // Negating the distance puts the farthest first. It is measured to the origin of the
        // model, not to its nearest face, and equal distances fall back to the order of the list.
        return std::pair(-glm::distance(eye, Vec3(draw->model[3])), draw);
    };
    std::ranges::sort(seeThrough_, std::less{}, farFirst);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 over an opaque target gives 0.5 + 0.5 * 1 = 1, so the picture
    // stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Still tested against the solids but not written, so one see-through mesh never blocks
    // another.
    glDepthMask(GL_FALSE);
    // Runs join only neighbours, so the order from far to near survives; the cost is more calls
    // where different meshes alternate.
    DrawMeshRuns(UseLit(), seeThrough_);
    glDepthMask(GL_TRUE);
}

// Instance i belongs to draws[i], so one upload serves all runs and each run only needs its
// starting index. The order given is kept, and the caller sorts to make the runs long.
void Renderer::DrawMeshRuns(ShaderProgram& program, const std::vector<const MeshDraw*>& draws, bool flatten) {
    if (draws.empty()) return;
    instances_.clear();
    for (const MeshDraw* draw : draws) {
        const float height = flatten ? ShadowHeight(draw->mesh->bounds().Transformed(draw->model)) : 0;
        const MeshPool::Slot slot = MeshPool::Holds(*draw->mesh) ? pool_.Place(*draw->mesh) : MeshPool::Slot{};
        // `extra` holds the ramp, the shadow's height, and where the mesh lies in the pool. The
        // slot numbers travel as floats, which are exact for whole numbers up to 16,777,216.
        instances_.push_back(
            {draw->model, Rgba(draw->tint),
             Vec4(draw->ramp, height, static_cast<float>(slot.first), static_cast<float>(slot.count))});
    }
    UploadInstances();
    program.Set("uPool", kPoolUnit);
    for (std::size_t first = 0; first < draws.size();) {
        const Mesh* mesh = draws[first]->mesh;
        const int poolSize = PoolSize(*mesh);
        const auto sameCall = [&](const MeshDraw* draw) {
            // One call has a single vertex count, so pooled meshes may differ as long as their
            // corner counts agree. Two pooled meshes of 36 corners share a call; outside the pool
            // they take one each.
            return poolSize > 0 ? PoolSize(*draw->mesh) == poolSize : draw->mesh == mesh;
        };
        // The first draw matches itself, so every run holds at least one and the outer loop moves
        // on.
        std::size_t end = first;
        while (end < draws.size() && sameCall(draws[end])) stats_.triangles += draws[end++]->mesh->indexCount() / 3;
        const auto count = static_cast<GLsizei>(end - first);
        program.Set("uPooled", poolSize > 0 ? 1 : 0);
        if (poolSize == 0) {
            mesh->Bind();
            // Attribute pointers are stored in the bound vertex array, so the mesh's own array has
            // to be bound before this.
            BindInstances(first);
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount(), GL_UNSIGNED_INT, nullptr, count);
        } else {
            pool_.Bind(kPoolUnit);
            glBindVertexArray(poolArray_.get());
            BindInstances(first);
            // No corner buffer is read here: poolSize vertices run per instance, and the slot in
            // `extra` tells each instance its place in the pool.
            glDrawArraysInstanced(GL_TRIANGLES, 0, poolSize, count);
        }
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(count);
        first = end;
    }
}

void Renderer::DrawSprites(const CameraView& camera, const DrawList& list) {
    sprites_.clear();
    const Frustum frustum(viewProjection_);
    for (const SpriteDraw& sprite : list.sprites) {
        if (!Sees(camera, sprite.layer)) continue;
        const Vec3 center(sprite.model[3]);
        // The corners lie half a unit along each axis, so the longer axis is a radius that covers
        // them whichever way the sprite faces: axes of 2 and 1 give a reach of 2, while the corner
        // is about 1.12 away.
        const float reach = std::max(glm::length(Vec3(sprite.model[0])), glm::length(Vec3(sprite.model[1])));
        if (!frustum.Intersects({center - reach, center + reach})) continue;
        sprites_.push_back(&sprite);
    }
    if (sprites_.empty()) return;
    const Vec3 eye = glm::inverse(camera.view)[3];
    const auto key = [eye](const SpriteDraw* s) {
        // Layer and order come before distance, so they can put a far sprite over a near one.
        // Distance then runs from far to near, and ties keep the order of the list.
        return std::tuple(s->sortingLayer, s->order, -glm::distance(eye, Vec3(s->model[3])), s);
    };
    std::ranges::sort(sprites_, std::less{}, key);

    instances_.clear();
    for (const SpriteDraw* sprite : sprites_) instances_.push_back({sprite->model, Rgba(sprite->tint), sprite->uv});
    UploadInstances();
    // Sprites can be seen from either side, so neither may be culled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    sprite_->Use();
    sprite_->Set("uViewProjection", viewProjection_);
    // The camera's own axes in the world: the rows of the view matrix.
    sprite_->Set("uCameraRight", Vec3(glm::row(camera.view, 0)));
    sprite_->Set("uCameraUp", Vec3(glm::row(camera.view, 1)));
    sprite_->Set("uTexture", 0);
    glBindVertexArray(quadArray_.get());
    for (std::size_t first = 0; first < sprites_.size();) {
        const SpriteDraw& head = *sprites_[first];
        std::size_t end = first + 1;
        // Only neighbours join, since gathering equal textures from further on would break the
        // sorted order: textures A, A, B, A make three calls.
        while (end < sprites_.size() && sprites_[end]->texture == head.texture &&
               sprites_[end]->facing == head.facing && sprites_[end]->overSolids == head.overSolids)
            ++end;
        if (head.overSolids)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        (head.texture ? *head.texture : *whiteDot_).Bind(0);
        // Sprites without a texture compare equal above, so they share a call with the white dot.
        sprite_->Set("uFacesCamera", head.facing == SpriteFacing::Camera ? 1 : 0);
        BindInstances(first);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(end - first));
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(end - first);
        stats_.triangles += 2L * static_cast<long>(end - first);
        first = end;
    }
    // Undoes the last run's choice and the closed depth mask, so the next pass does not inherit
    // them.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Replaces the whole buffer, so every draw that reads the previous instances must be issued before
// this. Both callers return early when there is nothing to draw.
void Renderer::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance));
    // A fresh store each time lets the driver keep drawing from the last one.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
}

void Renderer::BindInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    // These draw calls take no starting instance, so the run's start is built into the pointers.
    // An Instance is six Vec4 of 16 bytes, 96 in all: for first = 2 the base is 192, and attribute
    // 4 starts at 208.
    const std::size_t base = first * sizeof(Instance);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        const GLuint attribute = kFirstInstanceAttribute + i;
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              BufferOffset(base + i * sizeof(Vec4)));
        // Advances once per instance instead of once per vertex, so all corners of a copy read the
        // same values.
        glVertexAttribDivisor(attribute, 1);
    }
}

}  // namespace mw
