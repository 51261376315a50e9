#pragma once

#include "Vornhollow/Scripts/model/vo/BuildingData.h"

namespace Vornhollow {

/// An owned, finished building record of the given facts, as the building model makes it.
inline BuildingData MakeBuilding(BuildingOperation operation, float volume, int districtLevel, int floors = 1) {
    BuildingData data;
    data.buildingOperation = operation;
    data.volume = volume;
    data.districtLevel = districtLevel;
    data.buildingFloors = floors;
    data.uid = 7;
    return data;
}

inline ExtensionData MakeExtension(const char* shortName, bool active, float addRentPercent = 0,
                                   float decCostsPercent = 0) {
    ExtensionData extension;
    extension.shortName = shortName;
    extension.active = active;
    extension.addRentPercent = addRentPercent;
    extension.decCostsPercent = decCostsPercent;
    return extension;
}

}  // namespace Vornhollow
