/*
 * Takes the street share from StreetProxy, works out the building share here, and stores half
 * their sum in PlayerProxy.
 */
#include "Vornhollow/Scripts/model/cmd/city/UpdateBuildCityProgressCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"

namespace Vornhollow {

namespace {

float BuildingShare() {
    const auto& buildings = BuildingProxy::instance();
    const auto owned = static_cast<float>(buildings.CountBuildingsActivated());
    const auto all = static_cast<float>(buildings.MaxBuildings() - 1);
    // A city of one building is built once that one is owned.
    if (all <= 0) return owned > 0 ? 1.0f : 0.0f;
    // With MaxBuildings at 11, 5 owned give 5 / 10 = 0.5 and 10 give 1. The eleventh would give
    // 1.1, which min holds at 1.
    return std::min(owned / all, 1.0f);
}

}  // namespace

void UpdateBuildCityProgressCmd::Run() {
    const float streets = StreetProxy::instance().GetOverallPercentBuilt();
    PlayerProxy::instance().SetBuiltProgressForCity((streets + BuildingShare()) * 0.5f);
}

}  // namespace Vornhollow
