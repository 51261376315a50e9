/*
 * Supplies the fixed data of city 3 as constants, for the scene's object names, its supply
 * containers and its camera. MapUtils creates this reader for index 3.
 */
#pragma once

#include "Vornhollow/Scripts/utils/common/AbstractCityReader.h"

namespace Vornhollow {

/// The layout of city 3, scene "City_3"; it finds its supply containers by the start of their names.
class CityReader3 : public AbstractCityReader {
public:
    // The same three names as in city 0, but matched differently: here "Garbage 2" counts as a
    // garbage container too, so the flag passed to the lookup matters as much as the names.
    static inline const std::string GContainerName = "Garbage";
    static inline const std::string WContainerName = "Water";
    static inline const std::string EContainerName = "Electricity";

    std::string GetSceneName() const override { return "City_3"; }
    std::vector<std::string> GetAllCitySceneObjectNames() const override;
    std::vector<std::string> GetElementContainerNames() const override;
    ResourceType GetResourceByContainerName(std::string_view containerName) const override {
        return ResourceOfContainer(containerName, GContainerName, WContainerName, EContainerName, true);
    }
    mw::Vec3 CamStartPos() const override { return {900, 110, 340}; }
    mw::Vec3 CamStartRot() const override { return {60, -30, 0}; }
    std::array<int, 4> CamBoundary() const override { return {1117, 1110, 85, 283}; }
};

}  // namespace Vornhollow
