/*
 * Supplies the fixed data of city 0, its scene name, object names, resource lookup and camera
 * settings, answered from constants. MapUtils creates this reader for index 0 and passes its
 * answers on.
 */
#pragma once

#include "Vornhollow/Scripts/utils/common/AbstractCityReader.h"

namespace Vornhollow {

/// The layout of city 0, scene "City_0"; it finds its supply containers only by their whole names.
class CityReader0 : public AbstractCityReader {
public:
    // The container list and the resource lookup share these three names, so a rename here reaches
    // both.
    static inline const std::string GContainerName = "Garbage";
    static inline const std::string WContainerName = "Water";
    static inline const std::string EContainerName = "Electricity";

    std::string GetSceneName() const override { return "City_0"; }
    std::vector<std::string> GetAllCitySceneObjectNames() const override;
    std::vector<std::string> GetElementContainerNames() const override;
    // With whole names, "Garbage" matches its container while "Garbage 2" does not.
    ResourceType GetResourceByContainerName(std::string_view containerName) const override {
        return ResourceOfContainer(containerName, GContainerName, WContainerName, EContainerName, false);
    }
    mw::Vec3 CamStartPos() const override { return {781, 150, 138}; }
    mw::Vec3 CamStartRot() const override { return {62, -135, 0}; }
    std::array<int, 4> CamBoundary() const override { return {400, 1000, -400, -200}; }
};

}  // namespace Vornhollow
