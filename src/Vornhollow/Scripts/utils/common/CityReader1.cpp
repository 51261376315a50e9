/*
 * Names the objects of city 1's scene; the full list is the container list with the view objects
 * appended, so the containers come first.
 */
#include "Vornhollow/Scripts/utils/common/CityReader1.h"

namespace Vornhollow {

std::vector<std::string> CityReader1::GetElementContainerNames() const {
    // The last three names are the constants that the resource lookup compares with as well.
    return {"Terrain", "CommonRoads", "Buildings Deco", "Deco Advertising", "Props",       "Pavement",
            "Trees",   "Vegetation",  GContainerName,   WContainerName,     EContainerName};
}

std::vector<std::string> CityReader1::GetAllCitySceneObjectNames() const {
    std::vector<std::string> names = GetElementContainerNames();
    for (const char* view : {"DistrictMediator", "HeliMediator", "CarMediator", "StatueMediator", "QuestMediator",
                             "CityLight", "FireworksMediator"})
        names.emplace_back(view);
    return names;
}

}  // namespace Vornhollow
