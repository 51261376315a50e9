/*
 * Builds blinks as timed lists of toggles over weak handles to the objects. The state each object
 * must end in is worked out before the first toggle and travels with the handles, so a blink that
 * is cut short can still set it. Every step looks its object up again and skips one that has gone.
 */
#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"

#include <utility>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

namespace {

constexpr float kBlinkDelaySec = 0.25f;
constexpr float kShortBlinkDelaySec = 0.18f;
const char* const kSequenceName = "BlinkGameobjectUtil";

using Targets = std::vector<std::pair<mw::Ref<mw::GameObject>, bool>>;

/// Each object with the state that `toggles` toggles leave it in.
Targets TargetsOf(const std::vector<mw::GameObject*>& objects, int toggles) {
    Targets targets;
    // Null entries are dropped. An odd number of toggles inverts the present state: an active
    // object ends active after 8 toggles and inactive after 7.
    for (mw::GameObject* object : objects)
        if (object) targets.emplace_back(mw::Ref<mw::GameObject>(object), object->activeSelf() != (toggles % 2 == 1));
    return targets;
}

void Flip(const mw::Ref<mw::GameObject>& object) {
    if (auto* alive = object.TryGet()) alive->SetActive(!alive->activeSelf());
}

void Flip(const Targets& targets) {
    for (const auto& [object, last] : targets) Flip(object);
}

void Finish(const Targets& targets) {
    for (const auto& [object, last] : targets)
        if (auto* alive = object.TryGet()) alive->SetActive(last);
}

void DestroyAll(const Targets& targets) {
    for (const auto& [object, last] : targets)
        if (auto* alive = object.TryGet()) mw::GameObject::Destroy(*alive);
}

std::shared_ptr<TSequence> Toggling(const Targets& targets, std::string name, float delay, int steps) {
    auto sequence = TSequence::Sequence();
    sequence->SetName(std::move(name));
    // The game speed is read once, while the sequence is built: at speed 2, a delay of 0.25
    // becomes 0.125 seconds.
    sequence->SetDelay(delay / static_cast<float>(PlayerProxy::instance().GetSpeed()));
    // Each callback holds its own copy of the targets, because the sequence outlives this call.
    for (int i = 0; i < steps; ++i) sequence->AppendCallback([targets] { Flip(targets); });
    sequence->SetEndState([targets] { Finish(targets); });
    return sequence;
}

}  // namespace

std::shared_ptr<TSequence> BlinkGameobjectUtil::Toggle(const std::vector<mw::GameObject*>& objects, std::string name,
                                                       float delay, int toggles) {
    // One toggle step is looped here, whereas `Blink` lays out all its steps in a single pass.
    auto sequence = Toggling(TargetsOf(objects, toggles), std::move(name), delay, 1);
    sequence->SetLoops(toggles);
    return sequence;
}

void BlinkGameobjectUtil::ToggleTweened(mw::GameObject& object, float start, float step, int toggles) {
    mw::Ref<mw::GameObject> ref(&object);
    mw::TweenSequence& sequence = mw::Tweens::Sequence();
    sequence.AppendInterval(start);
    for (int i = 0; i < toggles; ++i) sequence.AppendCallback([ref] { Flip(ref); }).AppendInterval(step);
}

std::shared_ptr<TSequence> BlinkGameobjectUtil::Blink(const std::vector<mw::GameObject*>& objects) {
    return Toggling(TargetsOf(objects, BLINK_TOGGLES), kSequenceName, kBlinkDelaySec, BLINK_TOGGLES);
}

std::shared_ptr<TSequence> BlinkGameobjectUtil::Blink(mw::GameObject& object) { return Blink({&object}); }

std::shared_ptr<TSequence> BlinkGameobjectUtil::BlinkShort(mw::GameObject& object) {
    mw::Log::Debug("BlinkGameobjectUtil BlinkShort {}", object.name());
    return Toggle({&object}, kSequenceName, kShortBlinkDelaySec, SHORT_BLINK_TOGGLES);
}

void BlinkGameobjectUtil::BlinkAndDestroy(mw::GameObject& object) {
    const Targets targets = TargetsOf({&object}, BLINK_TOGGLES);
    auto sequence = Toggling(targets, kSequenceName, kBlinkDelaySec, BLINK_TOGGLES);
    // Destruction is the step after the last toggle. The end state destroys too, so a blink that
    // is cut short does not leave the object behind.
    sequence->AppendCallback([targets] { DestroyAll(targets); });
    sequence->SetEndState([targets] { DestroyAll(targets); });
}

}  // namespace Vornhollow
