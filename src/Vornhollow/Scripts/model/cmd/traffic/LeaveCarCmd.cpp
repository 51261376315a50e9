/*
 * Ends a car ride by giving RideView::LeaveSeat the car's position, the paused state and two calls
 * into CarProxy.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveCarCmd.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void LeaveCarCmd::Run() { Run(CarProxy::instance().currentInsideCar); }

void LeaveCarCmd::Run(const mw::Ref<CarClass>& cc) {
    if (!cc) return mw::Log::Error("LeaveCarCmd Run parameter is null");
    auto& cars = CarProxy::instance();
    // The lambdas capture by reference, which holds because LeaveSeat calls them before it returns
    // and does not keep them.
    RideView::LeaveSeat(
        cc->pos(), cars.IsPaused(), [&] { cars.ResumeCar(cc); }, [&] { return cars.LeaveInsideCar(); },
        "LeaveCarCmd cant leave inside car, wont reactive car movement");
}

}  // namespace Vornhollow
