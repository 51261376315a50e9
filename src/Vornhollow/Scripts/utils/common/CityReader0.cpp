/*
 * Lists the scene objects of city 0 by name: the containers of its map elements, and a longer list
 * that adds the view objects. Both are built afresh on each call.
 */
#include "Vornhollow/Scripts/utils/common/CityReader0.h"

namespace Vornhollow {

std::vector<std::string> CityReader0::GetElementContainerNames() const {
    return {"Terrain",    "CommonRoads", "ResourcesRoad", "Buildings",    "Props",        "Pavement",    "Trees",
            "Vegetation", "Industrial",  "Advertising",   GContainerName, WContainerName, EContainerName};
}

std::vector<std::string> CityReader0::GetAllCitySceneObjectNames() const {
    // Starting from the container list means that a container added there appears here too.
    std::vector<std::string> names = GetElementContainerNames();
    for (const char* view : {"DistrictMediator", "HeliMediator", "CarMediator", "StatueMediator", "QuestMediator",
                             "FireworksMediator", "CityLight", "Occlusion Area", "HatOfferMediator"})
        names.emplace_back(view);
    return names;
}

}  // namespace Vornhollow
