/*
 * Names the objects of city 2's scene, the element containers first and then the views that belong
 * to no container list.
 */
#include "Vornhollow/Scripts/utils/common/CityReader2.h"

namespace Vornhollow {

std::vector<std::string> CityReader2::GetElementContainerNames() const {
    return {"Dressing", "Pathway",      "BuildingsChina", "Streets",     "Cables",
            "Terrain",  GContainerName, WContainerName,   EContainerName};
}

std::vector<std::string> CityReader2::GetAllCitySceneObjectNames() const {
    // A copy of its own, so the view names never get into the container list.
    std::vector<std::string> names = GetElementContainerNames();
    for (const char* view :
         {"DistrictMediator", "HeliMediator", "CarMediator", "StatueMediator", "CityLight", "FireworksMediator"})
        names.emplace_back(view);
    return names;
}

}  // namespace Vornhollow
