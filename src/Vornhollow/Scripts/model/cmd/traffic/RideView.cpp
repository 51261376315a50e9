#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveCarCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveHeliCmd.h"

namespace Vornhollow::RideView {

bool Running() { return CarProxy::instance().IsInCar() || HeliProxy::instance().IsInHeli(); }

void LeaveAny() {
    if (CarProxy::instance().IsInCar()) LeaveCarCmd().Run();
    if (HeliProxy::instance().IsInHeli()) LeaveHeliCmd().Run();
}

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

}  // namespace Vornhollow::RideView
