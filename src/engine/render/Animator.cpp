/*
 * Builds child objects for the parts of a figure's model and copies the pose from a ClipPlayer
 * onto them in each Update. Play, Part and Update begin with Build, so the parts are made once rig
 * is named and fitted again when it changes. built_.parts runs parallel to the rig's parts: one
 * index serves the model, the player and the objects.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace mw {

MW_REGISTER_COMPONENT(Animator);

bool Animator::Build() {
    if (rig.empty()) return false;
    if (built_.player && built_.rig == rig) return true;
    built_.rig = rig;
    built_.player.emplace(Rig::Get(rig));
    built_.parts.clear();
    const Rig& model = built_.player->rig();
    for (const Rig::Part& part : model.parts) {
        // The parent is looked up among the parts already made, so a model must list parents
        // before their children.
        GameObject* parent =
            part.parent < 0 ? &gameObject() : built_.parts[static_cast<std::size_t>(part.parent)].TryGet();
        if (!parent) {
            // An empty reference keeps the place of a part whose parent is gone, so that later
            // indices still match; its own children end up empty the same way.
            built_.parts.emplace_back();
            continue;
        }
        // A copied figure has its parts already; a figure given another model draws that model's meshes on them.
        GameObject* object = parent->Find(part.name);
        if (!object) {
            object = &GameObject::Create(part.name, parent);
            if (part.hidden) object->SetActive(false);
        }
        auto* renderer = object->GetComponent<MeshRenderer>();
        if (part.mesh && !renderer) renderer = &object->AddComponent<MeshRenderer>();
        if (renderer) renderer->SetMesh(part.mesh);
        object->transform().SetLocalScale(part.scale);
        built_.parts.emplace_back(object);
    }
    // A new player has no clip yet, so the last state is started again from its beginning.
    if (!state_.empty()) built_.player->Play(state_);
    Apply();
    return true;
}

bool Animator::Play(std::string_view state) {
    if (!Build() || !built_.player->Play(state)) return false;
    state_ = state;
    Apply();
    return true;
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto found = std::find(on_.begin(), on_.end(), name);
    if (!value) {
        if (found != on_.end()) on_.erase(found);
        return;
    }
    if (found == on_.end()) on_.emplace_back(name);
    // Reached also when the boolean was set before. Clearing one, above, leaves the playing state
    // as it is.
    Play(name);
}

bool Animator::GetBool(std::string_view name) const { return std::find(on_.begin(), on_.end(), name) != on_.end(); }

GameObject* Animator::Part(std::string_view name) {
    if (!Build()) return nullptr;
    const int index = built_.player->rig().FindPart(name);
    return index < 0 ? nullptr : built_.parts[static_cast<std::size_t>(index)].TryGet();
}

void Animator::Update() {
    if (!Build()) return;
    // Copied each time, since a player fresh from Build has a speed of 1.
    built_.player->speed = speed;
    built_.player->Advance(Time::deltaTime());
    Apply();
}

void Animator::Apply() {
    for (std::size_t i = 0; i < built_.parts.size(); ++i) {
        GameObject* part = built_.parts[i].TryGet();
        if (!part) continue;
        part->transform().SetLocalPosition(built_.player->LocalPosition(static_cast<int>(i)));
        part->transform().SetLocalRotation(built_.player->LocalRotation(static_cast<int>(i)));
    }
}

}  // namespace mw
