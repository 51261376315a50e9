#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

class BuildingReferences;
class District;
class StreetElement;

/// The district view of a city scene. Once per city load it connects the scene to the city models: the districts
/// under its content, sorted by level, then every building, then every street element. Afterwards it keeps the
/// overlays green where a district can be unlocked and grey elsewhere.
class DistrictMediator : public DefaultMediator {
public:
    /// Every building and street element of the scene, in registration order.
    std::vector<mw::Ref<BuildingReferences>> AllBuildings;
    std::vector<mw::Ref<StreetElement>> AllStreetElements;
    std::vector<mw::Ref<District>> districts;

    void OnProxySetup(const EventData& data);
    void OnStartUpMediator(bool start) override;
    void OnUnlockDistrct(const EventData& data);
    void UpdateDistrictColors();

    std::string_view TypeName() const override { return "DistrictMediator"; }
    BOOST_DESCRIBE_CLASS(DistrictMediator, (DefaultMediator), (AllBuildings, AllStreetElements), (), ())

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Vornhollow
