/*
 * Ends an aircraft ride by giving RideView::LeaveSeat the aircraft's position, the paused state
 * and two calls into HeliProxy.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveHeliCmd.h"

#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void LeaveHeliCmd::Run() { Run(HeliProxy::instance().currentInsideHeli); }

void LeaveHeliCmd::Run(const mw::Ref<HeliClass>& hc) {
    if (!hc) return mw::Log::Error("LeaveHeliCmd Run parameter is null");
    auto& helis = HeliProxy::instance();
    // Capturing by reference is enough here, since LeaveSeat runs both lambdas before it returns
    // and stores neither of them.
    RideView::LeaveSeat(
        hc->pos(), helis.IsPaused(), [&] { helis.ResumeHeli(hc); }, [&] { return helis.LeaveInsideHeli(); },
        "LeaveHeliCmd cant leave inside heli, wont reactive map movement");
}

}  // namespace Vornhollow
