#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

class BuildingReferences;

/// One district area of a city scene: the objects that belong to it and the locked overlay over it, which is this
/// component's own object, grey while closed and green once the district can be unlocked. Districts whose objects
/// share a name open as a group.
class District : public mw::Component {
public:
    using Objects = std::vector<mw::Ref<mw::GameObject>>;

    static constexpr mw::Color greenClr{0.81960785f, 1, 0, 1};
    static constexpr mw::Color greyClr{0.7882353f, 0.81960785f, 0.78431374f, 1};

    /// What the scene preparation gathers, one list per array below, until ListToArrays fixes it into them.
    struct WorkingLists {
        Objects restElements, buildings, streetElements, extensions, questTrashContainer, questFireHydrants,
            questBikeStands, questTrafficSigns, questTrees, questWindTurbines, questCablePoles;
    };
    WorkingLists working;

    int districtLevel = 0;
    int uid = 0;
    /// Decoration shown once the district opens.
    Objects restElements;
    /// Each carries BuildingReferences.
    Objects buildings;
    /// Each carries StreetElement.
    Objects streetElements;
    Objects extensions;
    // What the scripted quests pick from.
    Objects questTrashContainer;
    Objects questFireHydrants;
    Objects questBikeStands;
    Objects questTrafficSigns;
    Objects questTrees;
    Objects questWindTurbines;
    Objects questCablePoles;

    /// Copies each working list into its array and empties the list; for the scene preparation only.
    void ListToArrays();
    mw::Vec3 GetCenterPos();
    void UpdateCenter();
    void SetColorGreen();
    void SetColorWhite();
    /// Three short flashes of the overlay, ending hidden.
    void AnimateUnlocking();
    void EnableRestElements();
    void DisableAllElements();
    bool HasBuildingOrStreetElement(const mw::GameObject* object) const;
    bool AllBuildingsActive() const;
    bool CanBuild(BuildingOperation operation) const;
    bool CanBuild(MapElementType type) const;
    int GetTotalBuildingsActivated() const;
    int GetTotalBuildings() const { return static_cast<int>(buildings.size()); }
    int GetTotalBuildingsInactive() const { return GetTotalBuildings() - GetTotalBuildingsActivated(); }
    int GetTotalStreetElementsActivated() const;
    bool AllStreetElementsActive() const;
    bool HasAnyInactiveBuildings() const { return GetTotalBuildingsInactive() > 0; }
    std::vector<BuildingReferences*> GetActiveBuildings() const;
    /// The uid of the building object at the index, held inside the list; 0 for a district without buildings.
    int GetBuildingUidByIndex(int index) const;

    std::string_view TypeName() const override { return "District"; }
    BOOST_DESCRIBE_CLASS(District, (mw::Component),
                         (districtLevel, uid, restElements, buildings, streetElements, extensions, questTrashContainer,
                          questFireHydrants, questBikeStands, questTrafficSigns, questTrees, questWindTurbines,
                          questCablePoles),
                         (), ())

private:
    void SetColor(const mw::Color& color, std::string_view missingLine);

    mw::Vec3 centerPos_{0};
    /// All zero at first, so that the first colouring always applies.
    mw::Color clr{0, 0, 0, 0};
};

}  // namespace Vornhollow
