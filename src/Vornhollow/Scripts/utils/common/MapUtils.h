#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "Vornhollow/Scripts/utils/common/AbstractCityReader.h"
#include "engine/core/Math.h"

namespace mw {
class GameObject;
}  // namespace mw

namespace Vornhollow {

class BuildingReferences;

/// The layout of the current city through its reader, the list of street element kinds that can be bought, and the
/// scans of a city scene's objects that only the authoring tools run.
class MapUtils {
public:
    /// Set by a host that runs the authoring tools: the scans work only then.
    static inline bool inEditor = false;
    static inline std::unique_ptr<AbstractCityReader> cityReader;

    /// 0 to 3 pick that city's reader; in the editor -1 picks it by the active scene's name.
    static void Setup(int cityIndex);
    static void Reset();

    // The current reader's answers; there must be one.
    static std::string GetSceneName();
    static std::vector<std::string> GetAllCitySceneObjectNames();
    static mw::Vec3 CamStartPos();
    static mw::Vec3 CamStartRot();
    static std::array<int, 4> CamBoundary();
    static ResourceType GetResourceByContainerName(std::string_view containerName);

    /// In the order of the street sub-navigation.
    static std::vector<MapElementType> GetStreetElementTypes();
    static mw::Vec3 GetPavemenSizeByName(std::string_view pavementName);
    static void Shuffle(std::span<mw::GameObject*> objects);
    static void DestroyAllChildren(mw::GameObject& object);

    // Editor scans.
    static std::vector<std::function<void()>> ReadAllMapElementObjects();
    static std::vector<mw::GameObject*> GetAllMapElementObjects();
    static std::vector<mw::GameObject*> GetMapElementsByType(MapElementType kind);
    static std::vector<mw::GameObject*> GetAllStreetElementObjects();
    static std::vector<BuildingReferences*> GetAllBuildingReferences();

private:
    static AbstractCityReader& Reader();
};

}  // namespace Vornhollow
