#pragma once

#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CarType.h"

namespace Vornhollow {

/// Turns the map camera to the first vehicle of a kind on the lanes, without riding it; nothing when there is none.
class MoveCamToCarCmd {
public:
    void Run(CarType carType);
    /// The service car of that city service.
    void Run(CHFType type);
};

}  // namespace Vornhollow
