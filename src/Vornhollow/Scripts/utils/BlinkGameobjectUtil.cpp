#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"

#include <utility>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

namespace {

constexpr float kBlinkDelaySec = 0.25f;
constexpr float kShortBlinkDelaySec = 0.18f;
const char* const kSequenceName = "BlinkGameobjectUtil";

using Targets = std::vector<std::pair<mw::Ref<mw::GameObject>, bool>>;

/// Each object with the state it started in, which is also the state an even number of toggles ends in.
Targets TargetsOf(const std::vector<mw::GameObject*>& objects) {
    Targets targets;
    for (mw::GameObject* object : objects)
        if (object) targets.emplace_back(mw::Ref<mw::GameObject>(object), object->activeSelf());
    return targets;
}

void Toggle(const Targets& targets) {
    for (const auto& [object, first] : targets)
        if (auto* alive = object.TryGet()) alive->SetActive(!alive->activeSelf());
}

void Restore(const Targets& targets) {
    for (const auto& [object, first] : targets)
        if (auto* alive = object.TryGet()) alive->SetActive(first);
}

void DestroyAll(const Targets& targets) {
    for (const auto& [object, first] : targets)
        if (auto* alive = object.TryGet()) mw::GameObject::Destroy(*alive);
}

float BySpeed(float seconds) { return seconds / static_cast<float>(PlayerProxy::instance().GetSpeed()); }

std::shared_ptr<TSequence> Toggling(const Targets& targets, float delay, int steps) {
    auto sequence = TSequence::Sequence();
    sequence->SetName(kSequenceName);
    sequence->SetDelay(BySpeed(delay));
    for (int i = 0; i < steps; ++i) sequence->AppendCallback([targets] { Toggle(targets); });
    sequence->SetEndState([targets] { Restore(targets); });
    return sequence;
}

}  // namespace

std::shared_ptr<TSequence> BlinkGameobjectUtil::Blink(const std::vector<mw::GameObject*>& objects) {
    return Toggling(TargetsOf(objects), kBlinkDelaySec, BLINK_TOGGLES);
}

std::shared_ptr<TSequence> BlinkGameobjectUtil::Blink(mw::GameObject& object) { return Blink({&object}); }

std::shared_ptr<TSequence> BlinkGameobjectUtil::BlinkShort(mw::GameObject& object) {
    mw::Log::Debug("BlinkGameobjectUtil BlinkShort {}", object.name());
    auto sequence = Toggling(TargetsOf({&object}), kShortBlinkDelaySec, 1);
    sequence->SetLoops(SHORT_BLINK_TOGGLES);
    return sequence;
}

void BlinkGameobjectUtil::BlinkAndDestroy(mw::GameObject& object) {
    const Targets targets = TargetsOf({&object});
    auto sequence = Toggling(targets, kBlinkDelaySec, BLINK_TOGGLES);
    sequence->AppendCallback([targets] { DestroyAll(targets); });
    sequence->SetEndState([targets] { DestroyAll(targets); });
}

}  // namespace Vornhollow
