/*
 * Names the objects of city 3's scene; the list of all objects extends the container list with the
 * views.
 */
#include "Vornhollow/Scripts/utils/common/CityReader3.h"

namespace Vornhollow {

std::vector<std::string> CityReader3::GetElementContainerNames() const {
    // "TerrainWater" and the supply container "Water" are different entries. The lookup by the
    // start of a name keeps them apart, because "TerrainWater" starts with "Terrain".
    return {"Props",          "Pavement",     "Industrial",     "Vegetation",    "CommonRoads",
            "TreeNoBuilding", "Tree",         "TreeNoBuilding", "Advertising",   "ResourcesRoad",
            "Buildings",      "Train",        "Vegetation",     "Terrain_x0_y0", "TerrainWater",
            "AlpakaFarm",     GContainerName, WContainerName,   EContainerName};
}

std::vector<std::string> CityReader3::GetAllCitySceneObjectNames() const {
    std::vector<std::string> names = GetElementContainerNames();
    for (const char* view :
         {"DistrictMediator", "HeliMediator", "CarMediator", "StatueMediator", "CityLight", "FireworksMediator"})
        names.emplace_back(view);
    return names;
}

}  // namespace Vornhollow
