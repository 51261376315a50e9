#include "Vornhollow/Scripts/model/cmd/traffic/LeaveCarCmd.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void LeaveCarCmd::Run() { Run(CarProxy::instance().currentInsideCar); }

void LeaveCarCmd::Run(const mw::Ref<CarClass>& cc) {
    if (!cc) return mw::Log::Error("LeaveCarCmd Run parameter is null");
    const mw::Vec3 at = cc->pos();
    ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
    auto& cars = CarProxy::instance();
    if (cars.IsPaused()) cars.ResumeCar(cc);
    if (cars.LeaveInsideCar()) {
        RideView::ShowMap();
    } else {
        mw::Log::Debug("LeaveCarCmd cant leave inside car, wont reactive car movement");
    }
    AddDistrictMarkersCmd().Run();
}

}  // namespace Vornhollow
