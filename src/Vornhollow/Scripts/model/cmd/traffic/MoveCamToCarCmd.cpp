/*
 * Searches the lanes in list order for a car of the wanted kind and points the map camera at the
 * first one with a usable position.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/MoveCamToCarCmd.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"

namespace Vornhollow {

void MoveCamToCarCmd::Run(CarType carType) {
    for (const CarSplineData& lane : CarProxy::instance().splineDataList) {
        for (const auto& car : lane.cars) {
            if (car->carType != carType) continue;
            const mw::Vec3 at = CarPosition(car->cc);
            // A position of exactly zero counts as no position, so the search goes on to the next
            // car of the kind.
            if (at == mw::Vec3(0)) continue;
            return ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
        }
    }
}

void MoveCamToCarCmd::Run(CHFType type) { Run(CHFTypeUtil::GetCarTypeByCHF(type)); }

}  // namespace Vornhollow
