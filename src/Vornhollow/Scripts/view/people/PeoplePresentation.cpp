/*
 * Drives a person's figure through its animator: each clip is a boolean there, and Play clears the
 * old one before it sets the new. FindParts runs in Awake and again in Start, filling just the
 * fields that are still empty. A clip asked for before Start waits in pending_. The hat methods
 * place a copy of a template beside the regular head and use its name to tell which hat is worn,
 * while the two haircut methods swap the figure's heads.
 */
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PeoplePresentation);

namespace {

/// What a head's name says it wears.
constexpr std::array<std::string_view, 8> kHeadwear{"hat",    "beret",  "cap",   "police",
                                                    "farmer", "worker", "nurse", "bandit"};

/// The regular head: the first part below `root` whose name starts with "Head".
mw::GameObject* FindRegularHead(const mw::GameObject& root) {
    // Depth first, with a child's own name tested before what lies below it. The match is
    // case-sensitive and on the start of the name, so "BadHead" is not taken for the regular head.
    for (const auto& child : root.children()) {
        if (child->name().starts_with("Head")) return child.get();
        if (auto* below = FindRegularHead(*child)) return below;
    }
    return nullptr;
}

// The hat table speaks in units of its common hat: 0.16 is a hat at its own size, sitting on the top of the head,
// which is 0.41 above the neck joint. Hats are made facing where the figure faces.
constexpr float kHatUnit = 0.16f;
constexpr float kHeadTop = 0.41f;

}  // namespace

void PeoplePresentation::Awake() { FindParts(); }

void PeoplePresentation::FindParts() {
    if (!animator) animator = gameObject().GetComponentInChildren<mw::Animator>(true);
    auto* figure = animator.TryGet();
    if (!figure) return;
    // Asking for a part makes the animator build its model first; the parts are the objects of their names below it.
    figure->Part("Hips");
    const auto part = [figure](mw::OptionalRef<mw::GameObject>& field, std::string_view name) {
        if (!field) field = figure->gameObject().FindDeep(name);
    };
    part(presetBody, "Body");
    part(badHead, "BadHead");
    part(nakedBody, "NakedBody");
    if (!presetHead) presetHead = FindRegularHead(figure->gameObject());
}

void PeoplePresentation::Start() {
    FindParts();
    // Set before Play, which would otherwise put the name straight back into pending_.
    started_ = true;
    if (pending_.empty()) return;
    const std::string remembered = std::exchange(pending_, {});
    Play(remembered, 1);
}

void PeoplePresentation::OnDisable() { Stop(); }

void PeoplePresentation::Play(const std::string& aniName, int aniSpeed) {
    if (aniName.empty()) return;
    if (!started_ || !animator) {
        pending_ = aniName;
        return;
    }
    if (aniName == currentAnimation && aniSpeed == speed) return;
    // SetState works on currentAnimation, so the old clip must be cleared before the name changes.
    // From Walking at 1 to Running at 2, Walking goes false, the animator's speed becomes 2 and
    // Running goes true. The same clip at a new speed is also switched off and on again.
    SetState(false);
    speed = aniSpeed;
    currentAnimation = aniName;
    animator->speed = static_cast<float>(aniSpeed);
    SetState(true);
}

void PeoplePresentation::Stop() {
    // An inactive figure leaves its animator untouched, but the name is still forgotten, so the
    // next Play of the same clip is not taken for a repeat.
    if (gameObject().activeInHierarchy()) SetState(false);
    currentAnimation.clear();
    speed = 1;
}

void PeoplePresentation::SetState(bool on) {
    auto* figure = animator.TryGet();
    if (!figure || currentAnimation.empty()) return;
    figure->SetBool(currentAnimation, on);
}

bool PeoplePresentation::HeadHasPredefinedHat() const {
    const auto* head = presetHead.TryGet();
    if (!head) return false;
    // The word may stand anywhere in the name: "Head_police" counts as wearing a hat.
    return std::ranges::any_of(kHeadwear,
                               [&](std::string_view word) { return head->name().find(word) != std::string::npos; });
}

void PeoplePresentation::ShowHatIfPresent() {
    if (!data || !data->hatData)
        return mw::Log::Error("PeoplePresentation.ShowHatIfPresent Wont show hat because hatdata ist not set for {}",
                              gameObject().name());
    if (HeadHasPredefinedHat())
        return mw::Log::Error("PeoplePresentation.ShowHatIfPresent wont show hat because there is one predefined");
    const HatPresentationData& wanted = *data->hatData;
    if (const auto* worn = hat.TryGet(); worn && worn->name() == wanted.name)
        return mw::Log::Debug("PeoplePresentation.ShowHatIfPresent wont reset hat");
    RemoveHat();
    const auto* original = wanted.hatTemplate.TryGet();
    auto* head = presetHead.TryGet();
    if (!original || !head) return;
    // The hat shares the head's parent instead of hanging below the head, so its offset and scale
    // are relative to that parent.
    mw::GameObject& worn = mw::GameObject::Instantiate(*original, head->parent());
    // The check for a hat already worn compares this name with the wanted one.
    worn.SetName(wanted.name);
    worn.transform().SetLocalScale(mw::Vec3(wanted.scale / kHatUnit));
    // A yPos of 0.08 gives 0.08 / 0.16 * 0.41 = 0.205, half the height of the head's top.
    worn.transform().SetLocalPosition({0, wanted.yPos / kHatUnit * kHeadTop, 0});
    worn.transform().SetLocalRotation(mw::Quat(1, 0, 0, 0));
    worn.SetActive(true);
    hat = &worn;
}

void PeoplePresentation::RemoveHat() {
    if (auto* worn = hat.TryGet()) mw::GameObject::Destroy(*worn);
    hat = {};
}

void PeoplePresentation::ChangeToBadHaircut() { ShowHead(true); }

void PeoplePresentation::ChangeToRegularHead() { ShowHead(false); }

void PeoplePresentation::ShowHead(bool bad) {
    auto* regular = presetHead.TryGet();
    auto* haircut = badHead.TryGet();
    // Both heads must be there before either is switched, so a figure with a single head keeps it
    // as it is.
    if (!regular || !haircut) return mw::Log::Error("PeoplePresentation heads not set for {}", gameObject().name());
    haircut->SetActive(bad);
    regular->SetActive(!bad);
}

PeopleType PeoplePresentation::GetPeopleType() const {
    // The type hangs on the object's name, so renaming a figure can change what it counts as.
    return PeopleTypeUtil::GetPeopleTypeByPresClass(gameObject().name());
}

int PeoplePresentation::GetPeopleUid() const { return data ? data->_peopleUid : -1; }

mw::Vec3 PeoplePresentation::pos() const { return transform().position(); }

}  // namespace Vornhollow
