#include "Vornhollow/Scripts/model/cmd/traffic/EnterCarCmd.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void EnterCarCmd::Run(const mw::Ref<CarClass>& cc) {
    mw::Log::Debug("EnterCarCmd");
    RideView::FadeIntoSeat("EnterCarCmd", "entercar", [cc] {
        // The vehicle may have parked out during the fade: riding a figure that is gone could never be left.
        if (!cc) {
            mw::Log::Debug("EnterCarCmd the car is gone");
            return false;
        }
        return CarProxy::instance().EnterInsideCar(cc);
    });
}

}  // namespace Vornhollow
