#include "Vornhollow/Scripts/model/cmd/traffic/LeaveHeliCmd.h"

#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void LeaveHeliCmd::Run() { Run(HeliProxy::instance().currentInsideHeli); }

void LeaveHeliCmd::Run(const mw::Ref<HeliClass>& hc) {
    if (!hc) return mw::Log::Error("LeaveHeliCmd Run parameter is null");
    const mw::Vec3 at = hc->pos();
    ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
    auto& helis = HeliProxy::instance();
    if (helis.IsPaused()) helis.ResumeHeli(hc);
    if (helis.LeaveInsideHeli()) {
        RideView::ShowMap();
    } else {
        mw::Log::Debug("LeaveHeliCmd cant leave inside heli, wont reactive map movement");
    }
    AddDistrictMarkersCmd().Run();
}

}  // namespace Vornhollow
