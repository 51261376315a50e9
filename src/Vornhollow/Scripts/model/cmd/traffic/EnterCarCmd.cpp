#include "Vornhollow/Scripts/model/cmd/traffic/EnterCarCmd.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

void EnterUnderTheBlack(const mw::Ref<CarClass>& cc) {
    // The vehicle may have parked out during the fade: riding a figure that is gone could never be left.
    if (!cc) return mw::Log::Debug("EnterCarCmd the car is gone");
    if (RideView::Running()) return mw::Log::Error("EnterCarCmd a ride is already running");
    if (!CarProxy::instance().EnterInsideCar(cc)) return;
    RideView::HideMap();
}

}  // namespace

void EnterCarCmd::Run(const mw::Ref<CarClass>& cc) {
    mw::Log::Debug("EnterCarCmd");
    RideView::LeaveAny();
    auto& screen = ScreenProxy::instance();
    screen.UnselectMainNav();
    screen.FadeInOut();
    TSequence::Sequence()->SetName("EnterCarCmd").SetDelay(ScreenProxy::ANI_SEC).AppendCallback([cc] {
        EnterUnderTheBlack(cc);
    });
    ServerLogCmd().Run("entercar");
}

}  // namespace Vornhollow
