/*
 * Watches a lone pointer each frame, counts its taps and toggles the camera zoom when the second
 * tap ends in time. Nothing is counted while a ride runs or a modal popup is open.
 */
#include "Vornhollow/Scripts/view/common/DoubleTap.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(DoubleTap);

void DoubleTap::Update() {
    // The mouse is a pointer like a finger, so one list serves both.
    const auto& pointers = mw::Input::pointers();
    if (pointers.size() != 1) return;
    HandleTouch(pointers.front().id, pointers.front().phase);
}

void DoubleTap::HandleTouch(int /*touchFingerId*/, mw::PointerPhase phase) {
    if (RideView::Running() || DefaultPopup::modalPopup) return;
    const auto now = static_cast<float>(mw::Time::time());
    if (now > NewTime) TapCount = 0;
    if (phase == mw::PointerPhase::Began || phase == mw::PointerPhase::Moved) return;
    if (phase == mw::PointerPhase::Ended) ++TapCount;
    // With 0.2 s, a first tap ending at 10.0 sets the limit to 10.2: a second at 10.15 zooms, one
    // at 10.3 counts as a new first tap.
    if (TapCount == 1) NewTime = now + MaxDubbleTapTime;
    if (TapCount != 2) return;
    if (now < NewTime) {
        ScreenProxy::instance().CamZoom(zoomIn);
        zoomIn = !zoomIn;
    }
    TapCount = 0;
    NewTime = 0;
}

}  // namespace Vornhollow
