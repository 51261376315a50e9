/*
 * Supplies the fixed data of city 1, from its scene name and container names to its camera
 * settings. MapUtils creates this reader for index 1 and forwards calls to it.
 */
#pragma once

#include "Vornhollow/Scripts/utils/common/AbstractCityReader.h"

namespace Vornhollow {

/// The layout of city 1, scene "City_1"; it finds its supply containers by the start of their names.
class CityReader1 : public AbstractCityReader {
public:
    // The lookup compares from the first letter, so "Deco Garbage 2" matches here and a plain
    // "Garbage" does not.
    static inline const std::string GContainerName = "Deco Garbage";
    static inline const std::string WContainerName = "Deco Water";
    static inline const std::string EContainerName = "Deco Electricity";

    std::string GetSceneName() const override { return "City_1"; }
    std::vector<std::string> GetAllCitySceneObjectNames() const override;
    std::vector<std::string> GetElementContainerNames() const override;
    // "Deco Advertising" from the container list shares only its first word with the supply names,
    // so it matches none of them.
    ResourceType GetResourceByContainerName(std::string_view containerName) const override {
        return ResourceOfContainer(containerName, GContainerName, WContainerName, EContainerName, true);
    }
    mw::Vec3 CamStartPos() const override { return {215, 110, -45}; }
    mw::Vec3 CamStartRot() const override { return {60, -60, 0}; }
    std::array<int, 4> CamBoundary() const override { return {380, 550, -380, -460}; }
};

}  // namespace Vornhollow
