/*
 * Holds the shared screen state and passes requests on to the interface as events, so callers need
 * not know the views. Most methods update their field first and then trigger the event, which lets
 * listeners read the new state. The camera methods act directly through mainCamera and mtc, which
 * have to be assigned beforehand. OnTick compares the screen geometry with the last recorded one
 * and announces differences.
 */
#include "Vornhollow/Scripts/model/ScreenProxy.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/Currency.h"
#include "Vornhollow/Scripts/model/vo/GamestateProgress.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/PopupToastData.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/TouchCamera.h"
#include "engine/scene/TouchInputController.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

namespace {

constexpr float kMovementDelaySec = 0.3f;
constexpr float kZoomStep = 28;
constexpr float kZoomSec = 0.25f;
constexpr float kFocusRayLength = 100000;

// A square screen counts as portrait.
ScreenProxy::ScreenOrientation Orientation() {
    return mw::Screen::height() >= mw::Screen::width() ? ScreenProxy::ScreenOrientation::Portrait
                                                       : ScreenProxy::ScreenOrientation::Landscape;
}

}  // namespace

ScreenProxy& ScreenProxy::instance() {
    static ScreenProxy proxy;
    return proxy;
}

// Records the geometry at construction, so OnTick reports only what changes afterwards.
ScreenProxy::ScreenProxy()
    : LastSafeArea(mw::Screen::safeArea()),
      LastScreenSize(static_cast<float>(mw::Screen::width()), static_cast<float>(mw::Screen::height())),
      LastScreenOrientation(Orientation()) {
    TriggerEvent(EVENT_SCREEN_SIZE_CHANGE);
}

void ScreenProxy::EnableMovement(bool enable) {
    // The latest call within the delay wins, so a popup replacing another keeps the camera locked throughout.
    TSequence::Kill(this);
    // The id given to the sequence is what Kill finds on the next call. Until the callback runs,
    // IsMovementEnabled still gives the old state.
    TSequence::Sequence()
        ->SetDelay(kMovementDelaySec)
        .AppendCallback([this, enable] {
            // Looked up when the delay is over, as the camera may be gone by then; the flag below
            // is set either way.
            if (auto* camera = mainCamera.TryGet()) {
                if (auto* touch = camera->GetComponent<mw::TouchCamera>()) touch->SetEnabled(enable);
                if (auto* input = camera->GetComponent<mw::TouchInputController>()) input->SetEnabled(enable);
            }
            _movementEnabled = enable;
        })
        .SetId(this)
        .SetName("ScreenProxy");
}

// The event goes out at once, while the camera lock follows after the movement delay.
void ScreenProxy::ShowBlockingScreen(bool show) {
    EnableMovement(!show);
    TriggerEvent(EVENT_SHOW_BLOCKING_SCREEN, show ? 1 : 0);
}

void ScreenProxy::FocusCamOn(float x, float y, float z) { mtc->FocusOn({x, y, z}); }

// Gives the world point under the middle pixel, or the origin when the ray hits nothing, which a
// caller cannot tell from a real hit there.
mw::Vec3 ScreenProxy::GetFocusCenter() const {
    const int middleX = mw::Screen::width() / 2;  // the pixel at the middle
    const int middleY = mw::Screen::height() / 2;
    const mw::Vec2 centre(static_cast<float>(middleX), static_cast<float>(middleY));
    mw::RaycastHit hit;
    if (!mw::Physics::Raycast(mainCamera->ScreenPointToRay(centre), kFocusRayLength, hit)) return mw::Vec3(0);
    return hit.point;
}

void ScreenProxy::CamZoom(bool zoomIn) {
    auto& touch = *mtc;
    // Starts from the camera's own zoom, because curZoom is only as fresh as the last call or
    // tween step.
    curZoom = touch.zoom();
    // A smaller value is closer, so zooming in subtracts. From 50 with a minimum of 30, zooming in
    // aims for 22 and is held at 30.
    const float target = std::max(std::min(curZoom + (zoomIn ? -kZoomStep : kZoomStep), touch.zoomMax), touch.zoomMin);
    mw::Tweens::Value<float>([this] { return curZoom; },
                             [this, camera = mtc](float value) {
                                 curZoom = value;
                                 // The tween outlives this call, so the camera is checked again at
                                 // each step.
                                 if (auto* touch = camera.TryGet()) touch->SetZoom(value);
                             },
                             target, kZoomSec, mw::Ref<mw::Object>(&touch));
}

// Switches on both the component and its object, whereas DeactivateMainCam switches off only the
// object.
void ScreenProxy::ActivateMainCam() {
    auto& camera = *mainCamera;
    camera.SetEnabled(true);
    camera.gameObject().SetActive(true);
}

std::vector<BuildingReferences*> ScreenProxy::GetBuildingsInCameraView(
    const std::vector<BuildingReferences*>& buildings) const {
    constexpr float kMargin = 0.1f;
    // Viewport coordinates run from 0 to 1 across the screen, so with the margin 1.05 still counts
    // as visible and 1.2 does not.
    const auto inView = [](float v) { return v > -kMargin && v < 1 + kMargin; };
    std::vector<BuildingReferences*> seen;
    for (auto* building : buildings) {
        if (!building || !building->BuildingIsActive()) continue;
        const mw::Vec3 point = mainCamera->WorldToViewportPoint(building->transform().position());
        // A point behind the camera can still have x and y within range, so the depth must be
        // positive as well.
        if (point.z > 0 && inView(point.x) && inView(point.y)) seen.push_back(building);
    }
    return seen;
}

void ScreenProxy::DeactivateMainCam() { mainCamera->gameObject().SetActive(false); }

void ScreenProxy::HideUi(bool hide) {
    // Repeating the current state sends no event.
    if (hide == UiIsHidden) return;
    UiIsHidden = hide;
    TriggerEvent(EVENT_HIDE_UI, hide ? 1 : 0);
}

void ScreenProxy::ShowMainNavElement(int mainNavIndex) {
    // Choosing the selected element again closes it: with 1 selected, another 1 gives -1. The
    // event carries the pressed index in both cases, so listeners need CurrentMainNavIndex to tell
    // opening from closing.
    CurrentMainNavIndex = CurrentMainNavIndex == mainNavIndex ? -1 : mainNavIndex;
    TriggerEvent(EVENT_SHOW_MAINNAV_ELEMENT, mainNavIndex);
}

void ScreenProxy::UnselectMainNav() {
    CurrentMainNavIndex = -1;
    TriggerEvent(EVENT_UNSELECT_ALL_MAINNAV);
}

void ScreenProxy::HighlightSubNavButton(BuildingOperation bo) { TriggerEvent(EVENT_SHOW_SUBNAV_ELEMENT_BUILDING, bo); }

void ScreenProxy::HighlightSubNavButton(MapElementType mt) { TriggerEvent(EVENT_SHOW_SUBNAV_ELEMENT_MTYPE, mt); }

void ScreenProxy::EnableNavButton(int buttonIndex, bool enable) {
    const bool disabled = std::ranges::find(DisabledNavButtons, buttonIndex) != DisabledNavButtons.end();
    // Nothing to do when the button is already in the wanted state; this also keeps each index in
    // the list at most once.
    if (enable == !disabled) return;
    if (enable) {
        std::erase(DisabledNavButtons, buttonIndex);
        return TriggerEvent(EVENT_ENABLE_NAV_BUTTON, buttonIndex);
    }
    DisabledNavButtons.push_back(buttonIndex);
    TriggerEvent(EVENT_DISABLE_NAV_BUTTON, buttonIndex);
}

// Sends no events, so views are not told of it. The hidden interface flag and the toast counts are
// kept.
void ScreenProxy::Reset() {
    CurrentMainNavIndex = -1;
    DisabledNavButtons.clear();
}

// Currencies other than these two shake nothing.
void ScreenProxy::Shake(Currency c) {
    if (c == Currency::SOFT) return ShakeScView();
    if (c == Currency::HARD) return ShakeHcView();
}

void ScreenProxy::ChangeGamestateProgress(GamestateProgress gp) { TriggerEvent(EVENT_SHOW_GAMESTATELOADER_SCREEN, gp); }

// The 3D and 2D arrows share one event and each remember one target; a new target replaces the old
// one without a hide event.
void ScreenProxy::ShowTutorialArrow3D(mw::GameObject& target) {
    currentTutorialArrowTrans3D = mw::Ref<mw::GameObject>(&target);
    TriggerEvent(EVENT_SHOW_TUTORIAL_ARROW, currentTutorialArrowTrans3D);
}

void ScreenProxy::ShowTutorialArrow2D(mw::GameObject& target) {
    currentTutorialArrowTrans2D = mw::Ref<mw::GameObject>(&target);
    TriggerEvent(EVENT_SHOW_TUTORIAL_ARROW, currentTutorialArrowTrans2D);
}

void ScreenProxy::HideTutorialArrow(mw::GameObject* target) {
    // Clears both targets with a single event that names none.
    if (!target) {
        currentTutorialArrowTrans2D = {};
        currentTutorialArrowTrans3D = {};
        return TriggerEvent(EVENT_HIDE_TUTORIAL_ARROW);
    }
    // A separate reference for the event, since the stored one is cleared before it is sent.
    const mw::Ref<mw::GameObject> ref(target);
    // A target held in both slots is cleared from both and sends two events.
    for (auto* current : {&currentTutorialArrowTrans2D, &currentTutorialArrowTrans3D}) {
        if (current->TryGet() != target) continue;
        *current = {};
        TriggerEvent(EVENT_HIDE_TUTORIAL_ARROW, ref);
    }
}

void ScreenProxy::ShowPopupToast(int type, int data) {
    // Suppressed requests count too, so a type shows its requests 1, 2, 4 and 8 but not 3, 5, 6 or
    // 7.
    const int n = ++toastTypeToCount[type];
    if (!ToastCountShows(n)) return;
    TriggerEvent(EVENT_SHOW_POPUP_TOAST, PopupToastData{.type = type, .data = data});
}

// Uses the same counters as direct requests of these toast types.
void ScreenProxy::ShowPopupToast(Currency c, int data) {
    if (c == Currency::SOFT) return ShowPopupToast(PopupToastData::TYPE_SC, data);
    if (c == Currency::HARD) return ShowPopupToast(PopupToastData::TYPE_HC, data);
}

void ScreenProxy::AddExecuteWhenNoPopupIsPresent(mw::Action action) {
    if (std::ranges::find(ExecuteWhenNoPopupIsPresent, action) != ExecuteWhenNoPopupIsPresent.end()) return;
    ExecuteWhenNoPopupIsPresent.push_back(std::move(action));
}

void ScreenProxy::OnTick() {
    const mw::Rect safeArea = mw::Screen::safeArea();
    const int width = mw::Screen::width();
    const int height = mw::Screen::height();
    const auto orientation = Orientation();
    // The host reports no full-screen state of its own: the window is the screen.
    const bool fullscreen = false;
    const bool same = safeArea == LastSafeArea && width == static_cast<int>(LastScreenSize.x) &&
                      height == static_cast<int>(LastScreenSize.y) && orientation == LastScreenOrientation &&
                      fullscreen == isFullscreen;
    if (!same) {
        // Stored before the event, so its listeners read the new geometry and the next tick finds
        // no difference.
        LastSafeArea = safeArea;
        LastScreenSize = {static_cast<float>(width), static_cast<float>(height)};
        LastScreenOrientation = orientation;
        isFullscreen = fullscreen;
        TriggerEvent(EVENT_SCREEN_SIZE_CHANGE);
    }
    // Sent on every tick, changed or not, and after the size event so that tick listeners already
    // see the new geometry.
    TriggerEvent(EVENT_SCREEN_TICK);
}

}  // namespace Vornhollow
