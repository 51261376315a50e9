/*
 * Runs the camera flight around a statue. StartRotation adds the orbit to the camera and starts a
 * timeline that reports the end and later switches the camera off; AbortAnimation takes the same
 * switch-off early.
 */
#include "Vornhollow/Scripts/view/common/map/StatuePresentation.h"

#include "Vornhollow/Scripts/model/cmd/quests/StatueAnimationEndCmd.h"
#include "Vornhollow/Scripts/view/common/CameraClass.h"
#include "engine/core/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(StatuePresentation);

namespace {

const mw::Vec3 kLookAbove{0, 7, 0};
constexpr float kDegreesPerSecond = 7;
constexpr float kFlightSeconds = 16;
constexpr float kAfterEndSeconds = 2;

}  // namespace

void StatuePresentation::Start() {
    auto* shown = statue.TryGet();
    if (!shown) return mw::Log::Error("StatuePresentation Start Statue is not set");
    // Taps go through the statue to the park and the buildings around it.
    if (auto* collider = shown->GetComponent<mw::BoxCollider>()) mw::GameObject::Destroy(*collider);
}

void StatuePresentation::StartRotation() {
    // Cleared so that a flight after an aborted one can finish. Both `cam` and `statue` must be
    // set before this call.
    abortAnimation = false;
    auto& orbit = cam->AddComponent<CameraClass>();
    orbit.point = statue->transform().position() + kLookAbove;
    orbit.speedMod = kDegreesPerSecond;

    const mw::Ref<StatuePresentation> self(this);
    auto& timeline = mw::Tweens::Sequence();
    timeline.SetTarget(mw::Ref<mw::Object>(self));
    // The end command runs at 16 s and the camera goes off at 18 s. Both callbacks check that the
    // component still exists and was not aborted.
    timeline.AppendInterval(kFlightSeconds)
        .AppendCallback([self] {
            if (self && !self->abortAnimation) StatueAnimationEndCmd().Run(*self);
        })
        .AppendInterval(kAfterEndSeconds)
        .AppendCallback([self] {
            if (self && !self->abortAnimation) self->SwitchStatueCamOff();
        });
    sequence = mw::TweenHandle(timeline);
}

void StatuePresentation::AbortAnimation() {
    if (abortAnimation) return;
    // Set before the switch-off, so a repeated call returns early.
    abortAnimation = true;
    SwitchStatueCamOff();
}

void StatuePresentation::SwitchStatueCamOff() {
    if (auto* camera = cam.TryGet()) {
        // Removing the orbit lets the next StartRotation add a fresh one instead of a second.
        if (auto* orbit = camera->GetComponent<CameraClass>()) mw::GameObject::Destroy(*orbit);
        camera->SetActive(false);
    }
    sequence.Kill();
}

}  // namespace Vornhollow
