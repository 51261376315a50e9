#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

// The spinning symbols over owned buildings that need the player: a question mark over a paused building, or the
// sign of its service over a building with an open incident, which takes the question mark's place. The symbols are
// made again from the models at every start-up of the city's views.
namespace Vornhollow {

class BalancingUtils;
class BuildingProxy;
class CHFProxy;
struct CHFOccurrence;

class BuildingSymbolMediator : public mw::Component {
public:
    static constexpr float kScale = 10;
    static constexpr float kAboveRoof = 4;

    mw::OrderedMap<int, mw::Ref<mw::GameObject>> pauseMarkers;
    mw::OrderedMap<int, mw::Ref<mw::GameObject>> occurranceMarkers;

    std::string_view TypeName() const override { return "BuildingSymbolMediator"; }

    BalancingUtils& bu();
    BuildingProxy& bproxy();
    CHFProxy& cproxy();

    void OnStartUpMediator(bool start);

    BOOST_DESCRIBE_CLASS(BuildingSymbolMediator, (mw::Component), (), (), ())

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStartUpCall(const EventData& ed);
    void OnOccurrenceAdded(const EventData& ed);
    void OnOccurrenceRemoved(const EventData& ed);
    void OnPause(const EventData& ed);
    void AddOccurrenceSymbol(const CHFOccurrence& occurrence);
    void AddPauseSymbol(int buildingUid);
    /// The symbol over the building, or none when the template or the building is missing.
    mw::GameObject* MakeSymbol(const mw::Prefab& symbol, int buildingUid);
    static void Remove(mw::OrderedMap<int, mw::Ref<mw::GameObject>>& markers, int buildingUid, bool blink);
    void RemoveAll();

    mw::Prefab pauseSymbol;
    mw::Prefab crimeSymbol;
    mw::Prefab healthSymbol;
    mw::Prefab fireSymbol;
};

}  // namespace Vornhollow
