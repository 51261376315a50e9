/*
 * Decides which mesh a component draws and describes it for the renderer. The choice between a
 * mesh from code and one named by path lies in sharedMesh, which bounds and Describe both call, so
 * whichever runs first after a path change does the loading.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCache.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace mw {

MW_REGISTER_COMPONENT(MeshRenderer);

// The registry holds bare pointers, so one left behind would dangle. Remove ignores a component
// that is already out.
MeshRenderer::~MeshRenderer() { RenderWorld::meshRenderers().Remove(*this); }

void MeshRenderer::OnEnable() { RenderWorld::meshRenderers().Add(*this); }
void MeshRenderer::OnDisable() { RenderWorld::meshRenderers().Remove(*this); }

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> shared) {
    loaded_ = std::move(shared);
    // From here on the path is ignored, even if `shared` is null, in which case nothing is drawn.
    fromCode_ = true;
}

const Mesh* MeshRenderer::sharedMesh() {
    if (fromCode_) return loaded_.get();
    // An emptied path also counts as a change and lets the old mesh go.
    if (mesh != loadedPath_ || (!loaded_ && !mesh.empty())) {
        loaded_ = mesh.empty() ? nullptr : MeshCache::Get(mesh);
        loadedPath_ = mesh;
    }
    return loaded_.get();
}

Bounds MeshRenderer::bounds() {
    const Mesh* drawn = sharedMesh();
    const Mat4& world = transform().LocalToWorld();
    if (drawn == nullptr || drawn->empty()) return {Vec3(world[3]), Vec3(world[3])};
    return drawn->bounds().Transformed(world);
}

bool MeshRenderer::Describe(MeshDraw& draw) {
    const Mesh* drawn = sharedMesh();
    if (drawn == nullptr || drawn->empty()) return false;
    // A bare pointer: the mesh lives only as long as an owner such as loaded_ holds it.
    draw.mesh = drawn;
    draw.model = transform().LocalToWorld();
    draw.tint = color;
    draw.ramp = rampBlend;
    draw.castShadows = castShadows;
    draw.layer = gameObject().layer();
    return true;
}

}  // namespace mw
