#include "Vornhollow/Scripts/view/common/PrefabCam.h"

#include <optional>

#include "Vornhollow/Scripts/view/common/RotatingScript.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTexture.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PrefabCam);

namespace {

void PutOnLayer(mw::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) PutOnLayer(*child, layer);
}

/// From the copy's foot to the top of its highest mesh; none when nothing in it has a mesh.
std::optional<float> ModelHeight(mw::GameObject& copy) {
    std::optional<mw::Bounds> all;
    for (auto* renderer : copy.GetComponentsInChildren<mw::MeshRenderer>(true)) {
        if (!renderer->sharedMesh()) continue;
        const mw::Bounds box = renderer->bounds();
        all = all ? mw::Bounds{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    if (!all) return std::nullopt;
    return all->max.y - copy.transform().position().y;
}

}  // namespace

void PrefabCam::Awake() {
    cam = mw::Ref<mw::Camera>(gameObject().GetComponent<mw::Camera>());
    instance = mw::Ref<PrefabCam>(this);
    SwitchCamera(false);
}

void PrefabCam::StartRenderInto(mw::RawImage& img, BuildingReferences& building) {
    DestroyCopy();
    if (!renderTexture) {
        renderTexture = std::make_shared<mw::RenderTexture>(kTextureSize, kTextureSize, 1);
        if (auto* camera = cam.TryGet()) camera->targetTexture = renderTexture;
    }
    SwitchCamera(true);
    currentImg = mw::Ref<mw::RawImage>(&img);
    // Without a world renderer (no drawing context) there is nothing to film; the copy still turns.
    if (mw::RenderWorld::installed()) {
        const auto& texture = renderTexture->texture();
        img.texture = std::make_shared<mw::UiTexture>(
            mw::UiTexture::Wrap(texture.id(), renderTexture->width(), renderTexture->height()));
        img.uvRect = {{0, 1}, {1, 0}};  // stored bottom up
    }
    if (!building.prefab) return mw::Log::Error("PrefabCam no model for {}", building.buildingName());

    mw::GameObject& copy = building.prefab.Instantiate(container.TryGet());
    copy.transform().SetLocalPosition({0, 0, 0});
    // The camera frames a building of up to kFramedHeight metres; a taller one is shown smaller, roof and all. The
    // model's own height counts, not its lot's: a roof prop can stand above the lot's height, and a lot can be
    // higher than its house.
    const float height = ModelHeight(copy).value_or(building.height());
    if (height > PrefabCam::kFramedHeight)
        copy.transform().SetLocalScale(copy.transform().localScale() * (PrefabCam::kFramedHeight / height));
    PutOnLayer(copy, kLayer);
    for (auto* renderer : copy.GetComponentsInChildren<mw::MeshRenderer>(true)) renderer->castShadows = false;
    auto& rotating = copy.AddComponent<RotatingScript>();
    rotating.yRotation = 0.5f;
    rotating.SpeedRotation = 0.5f;
    currentObj = mw::Ref<mw::GameObject>(&copy);
}

void PrefabCam::StopRender() {
    if (auto* img = currentImg.TryGet()) img->texture.reset();
    currentImg = {};
    DestroyCopy();
    SwitchCamera(false);
}

void PrefabCam::StopRenderInto(const mw::RawImage& img) {
    if (currentImg.TryGet() == &img) StopRender();
}

void PrefabCam::DestroyCopy() {
    if (auto* copy = currentObj.TryGet()) mw::GameObject::Destroy(*copy);
    currentObj = {};
}

void PrefabCam::SwitchCamera(bool on) {
    if (auto* camera = cam.TryGet()) {
        camera->gameObject().SetActive(on);
        camera->SetEnabled(on);
    }
}

}  // namespace Vornhollow
