/*
 * Runs the parts of a ride that do not depend on the kind of vehicle. A derived overlay calls
 * TakeContentTransform at start-up, ShowRide on entering and HideRide on leaving; the button
 * handlers call back into its virtual methods and then refresh the text from its State.
 */
#include "Vornhollow/Scripts/view/traffic/RideOverlay.h"

#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

void RideOverlay::TakeContentTransform() {
    auto* shown = content.TryGet();
    contentTransform = mw::Ref(shown ? shown->GetComponent<mw::RectTransform>() : nullptr);
}

void RideOverlay::SetSafeArea() {
    if (auto* rect = contentTransform.TryGet())
        RectTransformHelper::SetBottom(*rect, GetSafeAreaSpaceForTopAndBottom()[1]);
}

void RideOverlay::ShowRide(mw::Camera& camera, mw::GameObject& figure, mw::Vec3 camPos, float pitch) {
    widget::Show(content, true);
    mw::GameObject& holder = camera.gameObject();
    // The parent comes first, because the scale, position and angles set below are relative to the
    // figure.
    holder.SetParent(&figure, false);
    mw::Transform& transform = holder.transform();
    transform.SetLocalScale(mw::Vec3(1));
    transform.SetLocalPosition(camPos);
    transform.SetLocalEulerAngles({pitch, 0, 0});
    holder.SetActive(true);
    camera.SetEnabled(true);
}

void RideOverlay::SwitchOff(const mw::Ref<mw::Camera>& camera) {
    auto* alive = camera.TryGet();
    if (!alive) return;
    alive->gameObject().SetActive(false);
    alive->SetEnabled(false);
}

void RideOverlay::HideRide(const mw::Ref<mw::Camera>& camera) {
    widget::Show(content, false);
    SwitchOff(camera);
    // Takes the camera out of the figure, which would otherwise take it along when it is
    // destroyed.
    if (auto* alive = camera.TryGet()) alive->gameObject().SetParent(content.TryGet(), false);
}

void RideOverlay::UpdateButtonText() {
    const auto state = State();
    if (!state) return;
    if (auto* button = stopContinueButton.TryGet()) button->interactable = !state->parking;
    const ButtonKeys& keys = Keys();
    // Parking wins over a stop: a record with both flags set shows the parking text, and the
    // button is off.
    const std::string_view key = state->parking ? keys.parking : state->userStopped ? keys.stopped : keys.moving;
    widget::Show(stopContinueText, PresentationUtil::Trans(std::string(key)));
}

void RideOverlay::OnStopContinueButton() {
    SoundProxy::instance().PlayButton();
    // The model's pause state picks the action, while the text comes from the record, so it is
    // refreshed only after the model was told.
    if (Stopped()) {
        Continue();
    } else {
        Stop();
    }
    UpdateButtonText();
}

void RideOverlay::OnLeaveButton() {
    SoundProxy::instance().PlayButton();
    Leave();
    UpdateButtonText();
}

}  // namespace Vornhollow
