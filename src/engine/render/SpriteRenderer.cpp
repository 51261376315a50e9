/*
 * Lists enabled sprites in RenderWorld's registry and turns each into a SpriteDraw on request.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace mw {

MW_REGISTER_COMPONENT(SpriteRenderer);

// Removes here as well, so the registry keeps no pointer to a sprite destroyed while still
// enabled.
SpriteRenderer::~SpriteRenderer() { RenderWorld::spriteRenderers().Remove(*this); }

void SpriteRenderer::OnEnable() { RenderWorld::spriteRenderers().Add(*this); }
void SpriteRenderer::OnDisable() { RenderWorld::spriteRenderers().Remove(*this); }

bool SpriteRenderer::Describe(SpriteDraw& draw) const {
    draw.texture = nullptr;
    if (!sprite.empty()) {
        // The draw gets a bare pointer; the cache's share keeps the texture alive until
        // TextureCache::Clear.
        draw.texture = TextureCache::Get(sprite).get();
        if (draw.texture == nullptr) return false;
    }
    // A flat sprite's height runs along z in the shader: size 2 by 3 scales by (2, 3, 3) when flat
    // and (2, 3, 1) when facing the camera.
    draw.model =
        glm::scale(transform().LocalToWorld(), Vec3(size.x, size.y, facing == SpriteFacing::Flat ? size.y : 1));
    draw.tint = color;
    draw.uv = uv;
    draw.facing = facing;
    draw.overSolids = overSolids;
    draw.sortingLayer = sortingLayer;
    draw.order = sortingOrder;
    draw.layer = gameObject().layer();
    return true;
}

}  // namespace mw
