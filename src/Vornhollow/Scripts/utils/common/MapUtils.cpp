/*
 * Holds the one current city reader and answers layout questions through it. Setup chooses the
 * reader, Reset drops it, and the forwarding getters throw while there is none. The editor scans
 * build on each other: ReadAllMapElementObjects has the reader scan the scene,
 * GetAllMapElementObjects hands out a copy of the result, and the remaining scans filter that copy
 * by the kind that ElementNameUtil derives from each object's name.
 */
#include "Vornhollow/Scripts/utils/common/MapUtils.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/utils/common/CityReader0.h"
#include "Vornhollow/Scripts/utils/common/CityReader1.h"
#include "Vornhollow/Scripts/utils/common/CityReader2.h"
#include "Vornhollow/Scripts/utils/common/CityReader3.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vornhollow {
namespace {

using enum MapElementType;

// Serves both as the list given out by GetStreetElementTypes, where the order matters, and as the
// filter of GetAllStreetElementObjects. A kind added here changes both.
constexpr std::array kStreetElementTypes{FIREHYDRANT,    STREETLIGHT,     STREETSIGN, TREE,  FOUNTAIN,
                                         ARCH,           BIKE_STAND,      STATUE,     BENCH, STANDALONE_BILLBOARD,
                                         PARKING_METER,  SPORTS,          UMBRELLA,   SWING, RESOURCE_ELECTRICITY,
                                         RESOURCE_WATER, RESOURCE_GARBAGE};

// Null stands for an index without a city; Setup turns it into a logged error. A new city needs a
// case here and a higher bound in CityOfScene.
std::unique_ptr<AbstractCityReader> ReaderFor(int cityIndex) {
    switch (cityIndex) {
        case 0: return std::make_unique<CityReader0>();
        case 1: return std::make_unique<CityReader1>();
        case 2: return std::make_unique<CityReader2>();
        case 3: return std::make_unique<CityReader3>();
        default: return nullptr;
    }
}

// Compares whole names, so "City_2" gives 2 while "City_2_Test" gives -1, for which ReaderFor has
// no reader.
int CityOfScene(std::string_view sceneName) {
    for (int city = 0; city <= 3; ++city) {
        if (sceneName == "City_" + std::to_string(city)) return city;
    }
    return -1;
}

}  // namespace

void MapUtils::Setup(int cityIndex) {
    // Outside the editor -1 is treated like any other unknown index and ends in the error below.
    if (cityIndex == -1 && inEditor) {
        const std::string& scene = mw::SceneManager::active().name();
        auto reader = ReaderFor(CityOfScene(scene));
        if (!reader) return mw::Log::Error("unknown city index {}", cityIndex);
        cityReader = std::move(reader);
        return;
    }
    auto reader = ReaderFor(cityIndex);
    // The new reader is stored only after this check, so a bad index leaves the previous reader in
    // place.
    if (!reader) return mw::Log::Error("unknown city index {}", cityIndex);
    cityReader = std::move(reader);
}

void MapUtils::Reset() { cityReader.reset(); }

// All forwarding getters pass through here, so a missing Setup shows as an exception with a
// message and not as a null dereference.
AbstractCityReader& MapUtils::Reader() {
    if (!cityReader) throw std::logic_error("MapUtils has no city reader: call Setup first");
    return *cityReader;
}

std::string MapUtils::GetSceneName() { return Reader().GetSceneName(); }
std::vector<std::string> MapUtils::GetAllCitySceneObjectNames() { return Reader().GetAllCitySceneObjectNames(); }
mw::Vec3 MapUtils::CamStartPos() { return Reader().CamStartPos(); }
mw::Vec3 MapUtils::CamStartRot() { return Reader().CamStartRot(); }
std::array<int, 4> MapUtils::CamBoundary() { return Reader().CamBoundary(); }
ResourceType MapUtils::GetResourceByContainerName(std::string_view containerName) {
    return Reader().GetResourceByContainerName(containerName);
}

std::vector<MapElementType> MapUtils::GetStreetElementTypes() {
    return {kStreetElementTypes.begin(), kStreetElementTypes.end()};
}

mw::Vec3 MapUtils::GetPavemenSizeByName(std::string_view pavementName) {
    // These two prefixes are tested before any size in the name, so a "PathStone" piece is 4 by 4
    // whatever digits follow.
    if (pavementName.starts_with("PathStone") || pavementName.starts_with("SidewalkStraight")) return {4, 0.1f, 4};
    // Looks for the size written twice, with a small or a capital x: "Pavement_2X2" gives {2, 0.1,
    // 2}. An uneven size such as "4x2" matches nothing and falls through to the logged 1 by 1 by
    // 1.
    for (const int size : {8, 4, 3, 2, 1}) {
        if (pavementName.find(fmt::format("{0}x{0}", size)) != std::string_view::npos ||
            pavementName.find(fmt::format("{0}X{0}", size)) != std::string_view::npos)
            return {static_cast<float>(size), 0.1f, static_cast<float>(size)};
    }
    mw::Log::Error("Unkown pavement name {}", pavementName);
    return {1, 1, 1};
}

// Swaps pointers in place, so the caller's own sequence is reordered. An empty span skips the loop
// and asks for no random number.
void MapUtils::Shuffle(std::span<mw::GameObject*> objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto j = static_cast<std::size_t>(RandomUtils::Range(0, static_cast<int>(objects.size())));
        std::swap(objects[i], objects[j]);
    }
}

void MapUtils::DestroyAllChildren(mw::GameObject& object) {
    // The children are collected first, because destroying one at once changes the list that would
    // otherwise be walked.
    std::vector<mw::GameObject*> children;
    for (const auto& child : object.children()) children.push_back(child.get());
    for (mw::GameObject* child : children) {
        if (inEditor) {
            mw::GameObject::DestroyImmediate(*child);
        } else {
            mw::GameObject::Destroy(*child);
        }
    }
}

std::vector<std::function<void()>> MapUtils::ReadAllMapElementObjects() {
    if (!inEditor) {
        mw::Log::Error("ReadAllMapElementObjects is expensive. use it in editor scripts only");
        return {};
    }
    // Scripts may scan without calling Setup themselves; the reader is then picked by the active
    // scene. If that scene is no known city, Setup has logged it and the result is empty.
    if (!cityReader) Setup(-1);
    if (!cityReader) return {};
    return cityReader->ReadAllMapElementObjects();
}

std::vector<mw::GameObject*> MapUtils::GetAllMapElementObjects() {
    if (cityReader) {
        // Returned by value, so the filters below can erase from their copy without changing the
        // reader's list. A scan that found nothing gives an empty list silently; a scan that never
        // ran also logs an error.
        if (const auto& objects = cityReader->allMapElementObjects) return *objects;
    }
    mw::Log::Error("Call ReadAllMapElementObjects first");
    return {};
}

std::vector<mw::GameObject*> MapUtils::GetMapElementsByType(MapElementType kind) {
    std::vector<mw::GameObject*> found = GetAllMapElementObjects();
    std::erase_if(found,
                  [kind](const mw::GameObject* o) { return ElementNameUtil::GetMTypeByName(o->name()) != kind; });
    return found;
}

std::vector<mw::GameObject*> MapUtils::GetAllStreetElementObjects() {
    std::vector<mw::GameObject*> found = GetAllMapElementObjects();
    std::erase_if(found, [](const mw::GameObject* o) {
        return std::ranges::find(kStreetElementTypes, ElementNameUtil::GetMTypeByName(o->name())) ==
               kStreetElementTypes.end();
    });
    return found;
}

std::vector<BuildingReferences*> MapUtils::GetAllBuildingReferences() {
    std::vector<BuildingReferences*> found;
    for (mw::GameObject* object : GetAllMapElementObjects()) {
        const MapElementType kind = ElementNameUtil::GetMTypeByName(object->name());
        if (kind != PARKING_BUILDING && kind != BUILDING) continue;
        // An object whose name says building but which lacks the component is left out, so the
        // result holds no null pointers.
        if (auto* building = object->GetComponent<BuildingReferences>()) found.push_back(building);
    }
    return found;
}

}  // namespace Vornhollow
