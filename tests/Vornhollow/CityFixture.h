#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/GameReset.h"
#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/view/common/map/BuildingClass.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/files/SceneNode.h"

namespace Vornhollow {

/// A tiny city built in code: buildings with their scaffolding and extension objects, in an empty engine, with the
/// player's record fresh and the clock at a fixed second.
class CityTest : public testing::Test {
protected:
    static constexpr int kNow = 1700000000;

    void SetUp() override {
        test::ResetGame(kNow);
        PlayerProxy::instance().ReadData(std::nullopt);
        DistrictProxy::instance().ReadData(0, std::nullopt);
        StreetProxy::instance().ReadData(0, std::nullopt);
        ResourceProxy::instance().ReadData(0, std::nullopt);
    }
    void TearDown() override { test::ResetGame(); }

    /// A building under a fresh root object, hidden as the authors leave unbought buildings.
    BuildingReferences& AddBuilding(int uid, BuildingOperation operation, int districtLevel = 1, int districtUid = 1,
                                    int floors = 3) {
        mw::GameObject& object = mw::GameObject::Create("Building_" + std::to_string(uid));
        auto& buildingClass = object.AddComponent<BuildingClass>();
        buildingClass.operation = operation;
        buildingClass.floors = floors;
        auto& building = object.AddComponent<BuildingReferences>();
        building.uid = uid;
        building.districtLevel = districtLevel;
        building.districtUid = districtUid;
        building.size = {20, 30, 25};
        building.positionInDistrict = uid;
        mw::GameObject& scaffolding = mw::GameObject::Create("Scaffolding", &object);
        scaffolding.SetActive(false);
        building.scaffolding = mw::Ref<mw::GameObject>(&scaffolding);
        object.SetActive(false);
        return building;
    }
    /// The template the authors give every building, from which a purchase drops its copy in.
    static void GiveTemplate(BuildingReferences& building) {
        mw::SceneNode node{.name = "Model_" + building.buildingName(), .named = true};
        std::string name = node.name;  // read before the node moves: arguments have no order
        building.prefab = mw::Prefab(std::move(name), std::make_shared<const mw::SceneNode>(std::move(node)));
    }
    /// An extension object named `name`, hidden, listed by every building given.
    mw::GameObject& AddExtension(const std::string& name, std::vector<BuildingReferences*> owners,
                                 mw::Vec3 at = {0, 0, 0}) {
        mw::GameObject& object = mw::GameObject::Create(name);
        object.transform().SetPosition(at);
        object.SetActive(false);
        for (BuildingReferences* owner : owners) owner->extensions.emplace_back(&object);
        return object;
    }
    /// A street element, hidden until the street model shows it.
    StreetElement& AddStreetElement(int uid, MapElementType type, int districtLevel = 1, int districtUid = 1) {
        mw::GameObject& object = mw::GameObject::Create("Element_" + std::to_string(uid));
        auto& element = object.AddComponent<StreetElement>();
        element.elementUID = uid;
        element.type = type;
        element.districtLevel = districtLevel;
        element.districtUid = districtUid;
        object.SetActive(false);
        return element;
    }
    /// A district overlay named `name` holding the given buildings and elements.
    District& AddDistrict(const std::string& name, int uid, int level,
                          const std::vector<BuildingReferences*>& buildings,
                          const std::vector<StreetElement*>& elements = {}) {
        mw::GameObject& object = mw::GameObject::Create(name);
        auto& district = object.AddComponent<District>();
        district.uid = uid;
        district.districtLevel = level;
        for (BuildingReferences* building : buildings) {
            building->districtUid = uid;
            building->districtLevel = level;
            district.buildings.emplace_back(&building->gameObject());
        }
        for (StreetElement* element : elements) {
            element->districtUid = uid;
            element->districtLevel = level;
            district.streetElements.emplace_back(&element->gameObject());
        }
        return district;
    }
    /// Registers the districts, sorted by level, and sets them up from the district file, as a city load does.
    void LoadDistricts(std::vector<District*> list, int city = 0,
                       const std::optional<std::string>& districtFile = std::nullopt) {
        auto& proxy = DistrictProxy::instance();
        proxy.ReadData(city, districtFile);
        std::ranges::stable_sort(list, {}, &District::districtLevel);
        std::vector<mw::Ref<District>> refs;
        refs.reserve(list.size());
        for (District* district : list) refs.emplace_back(district);
        proxy.districts = std::move(refs);
        proxy.SetupDistricts();
    }
    /// Reads the building file (none: a new city) and registers every building, as a city load does.
    void LoadCity(const std::vector<BuildingReferences*>& buildings,
                  const std::optional<std::string>& buildingFile = std::nullopt) {
        auto& proxy = BuildingProxy::instance();
        proxy.ReadData(0, buildingFile);
        for (BuildingReferences* building : buildings) proxy.AddBuilding(building);
        proxy.SetupBuildings();
        proxy.dirty = false;
    }
};

}  // namespace Vornhollow
