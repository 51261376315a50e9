/*
 * Supplies the fixed data of city 2 as constants: names for finding objects in its scene, and
 * settings for its camera. MapUtils creates this reader for index 2.
 */
#pragma once

#include "Vornhollow/Scripts/utils/common/AbstractCityReader.h"

namespace Vornhollow {

/// The layout of city 2, scene "City_2"; it finds its supply containers by the start of their names.
class CityReader2 : public AbstractCityReader {
public:
    static inline const std::string GContainerName = "China Garbage";
    static inline const std::string WContainerName = "China Water";
    static inline const std::string EContainerName = "China Electricity";

    // Must stay "City_" followed by the index, the form that MapUtils compares the active scene's
    // name with when it picks a reader in the editor.
    std::string GetSceneName() const override { return "City_2"; }
    std::vector<std::string> GetAllCitySceneObjectNames() const override;
    std::vector<std::string> GetElementContainerNames() const override;
    // "China Water 2" matches by its start; "BuildingsChina" does not, as the word stands at its
    // end.
    ResourceType GetResourceByContainerName(std::string_view containerName) const override {
        return ResourceOfContainer(containerName, GContainerName, WContainerName, EContainerName, true);
    }
    mw::Vec3 CamStartPos() const override { return {590, 110, -145}; }
    mw::Vec3 CamStartRot() const override { return {60, -30, 0}; }
    std::array<int, 4> CamBoundary() const override { return {550, 1250, -550, -400}; }
};

}  // namespace Vornhollow
