/*
 * Feeds a countdown from the building record it shares, handing out the remaining build ticks as
 * seconds.
 */
#include "Vornhollow/Scripts/model/vo/BuildingDataTimerDelegate.h"

#include <stdexcept>

#include "Vornhollow/Scripts/model/vo/BuildingData.h"

namespace Vornhollow {

BuildingDataTimerDelegate::BuildingDataTimerDelegate(std::shared_ptr<BuildingData> data) : data(std::move(data)) {
    // The check reads the member because the parameter of the same name has just been moved from
    // and is empty by now. After it, GetSeconds can use the record without a test.
    if (!this->data) throw std::invalid_argument("BuildingDataTimerDelegate needs a building record");
}

int BuildingDataTimerDelegate::GetSeconds() { return data->tickLeftToBuild; }

}  // namespace Vornhollow
