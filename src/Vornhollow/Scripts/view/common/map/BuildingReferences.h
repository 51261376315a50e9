#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace Vornhollow {

/// One building of a city scene as the authors placed it: its uid, district, size, scaffolding, extension objects
/// and utility flags, and the switches that show its state. Whether it is bought is its object's shown state,
/// remembered once set; what is built and extended lives in the building records.
class BuildingReferences : public mw::Component {
public:
    int positionInDistrict = -1;
    int districtLevel = -1;
    int districtUid = -1;
    int uid = 0;
    mw::Vec3 size{0};
    /// Shown while under construction; its direct children are the parts that blink away at completion.
    mw::Ref<mw::GameObject> scaffolding;
    /// All zero: the building has no entrance.
    mw::Vec3 entrancePos{0};
    mw::Prefab prefab;
    /// A neighbouring building may list the same object.
    std::vector<mw::Ref<mw::GameObject>> extensions;
    /// The utilities the building uses, read with ResourceTypeUtil::HasBuildingResourceFlag.
    int resourceFlags = 0;

    /// From the BuildingClass beside it, cached once known.
    BuildingOperation GetBuildingOperation();
    int GetBuildingFloors();
    /// The size class of prices, rent, build time and utility use: whole thousands, at least 10000.
    float volume() const;
    float height() const { return size.y; }
    mw::Vec3 position() const;
    const std::string& buildingName() const;

    /// Bought. Stays true while an animation hides the object for a moment.
    bool BuildingIsActive() const;
    void SetBuildingActive();
    void DisableBuildingAndExtensions();
    void RemoveScaffolding();
    void EnableScaffolding();
    /// The scaffolding's direct children, the highest first.
    std::vector<mw::GameObject*> GetScaffoldingSubObjects() const;

    bool HasExtension(const mw::GameObject* obj) const { return GetExtensionIndex(obj) >= 0; }
    int GetExtensionIndex(const mw::GameObject* obj) const;
    std::vector<std::string> GetExtensionNames() const;
    std::vector<mw::GameObject*> GetExtensionRefsByShortName(std::string_view shortName) const;
    bool HasActiveExtension(std::string_view shortName) const;
    bool HasInactiveExtension(std::string_view shortName) const;
    bool HasElectricityExtension() const;
    bool HasWaterExtension() const;
    bool HasGarbageExtension() const;
    /// More than 4 floors and a lit window-lights child.
    bool HasLights();
    /// With animate the first window-lights child blinks seven times 0.2 s apart, toggling each time.
    void DisableLights(bool animate);

    /// The volume formula, for records made without a component.
    static float VolumeOf(mw::Vec3 size);

    std::string_view TypeName() const override { return "BuildingReferences"; }
    BOOST_DESCRIBE_CLASS(BuildingReferences, (mw::Component),
                         (positionInDistrict, districtLevel, districtUid, uid, size, scaffolding, entrancePos, prefab,
                          extensions, resourceFlags),
                         (), ())

private:
    bool SetScaffolding(bool shown);
    mw::GameObject* FirstWindowLights() const;
    bool AnyExtensionNamed(bool (*test)(std::string_view)) const;

    BuildingOperation _operation = BuildingOperation::UNKNOWN;
    int _floors = -1;
    bool knownBuildingActiveFlag = false;
};

}  // namespace Vornhollow
