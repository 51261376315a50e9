/*
 * Switches between the map and the seat for cars and aircraft alike, with the differing steps
 * passed in as callbacks. Entering leaves any present ride at once, but seats the player only
 * after the fade delay. Leaving runs fully within the call.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveCarCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveHeliCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/core/Log.h"

namespace Vornhollow::RideView {

bool Running() { return CarProxy::instance().IsInCar() || HeliProxy::instance().IsInHeli(); }

// The two tests are independent, so both rides would be ended if both models reported one.
void LeaveAny() {
    if (CarProxy::instance().IsInCar()) LeaveCarCmd().Run();
    if (HeliProxy::instance().IsInHeli()) LeaveHeliCmd().Run();
}

namespace {

// Markers are removed here but not restored by ShowMap; LeaveSeat adds the district markers
// itself.
void HideMap() {
    auto& screen = ScreenProxy::instance();
    screen.HideUi(true);
    screen.DeactivateMainCam();
    screen.EnableMovement(false);
    MarkerProxy::instance().RemoveAllMarkers();
}

void ShowMap() {
    auto& screen = ScreenProxy::instance();
    screen.EnableMovement(true);
    screen.ActivateMainCam();
    screen.HideUi(false);
}

}  // namespace

void FadeIntoSeat(const std::string& who, const std::string& logAction, std::function<bool()> enter) {
    LeaveAny();
    auto& screen = ScreenProxy::instance();
    screen.UnselectMainNav();
    screen.FadeInOut();
    // The callback outlives this call, so it owns copies of `who` and `enter` rather than
    // references.
    TSequence::Sequence()->SetName(who).SetDelay(ScreenProxy::ANI_SEC).AppendCallback([who, enter = std::move(enter)] {
        // Two quick taps: the first ride wins.
        if (Running()) return mw::Log::Error("{} a ride is already running", who);
        // The map is hidden only once the model has taken the ride; a refused one leaves the map
        // in use.
        if (enter()) HideMap();
    });
    // Sent at once, before the callback runs, so the line records the attempt and not a ride that
    // began.
    ServerLogCmd().Run(logAction);
}

void LeaveSeat(mw::Vec3 at, bool stopped, const std::function<void()>& resume, const std::function<bool()>& leave,
               const std::string& refusal) {
    ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
    // Resuming comes before leaving, while the model still has the ride.
    if (stopped) resume();
    if (leave()) {
        ShowMap();
    } else {
        // The map stays hidden here, because the model still holds the ride.
        mw::Log::Debug("{}", refusal);
    }
    AddDistrictMarkersCmd().Run();
}

}  // namespace Vornhollow::RideView
