#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"

// The base of the popups of owned buildings that show a pause row, the warning of a building that stopped for want
// of a utility, and the building's utility use. A subclass shows itself filled: Setup, then its own Listen(true), then
// its content, then DefaultPopup::Show last.
namespace Vornhollow {

class BuildingData;
class BuildingOverviewPauseDescEntry;
class BuildingOverviewPauseEntry;
class ConsumptionRows;

class AbstractBuildingPopup : public DefaultPopup {
public:
    /// The record of the building shown, the building model's own.
    std::shared_ptr<BuildingData> buildingData;
    mw::Ref<BuildingOverviewPauseEntry> pauseEntry;
    /// Shown only while the building is paused automatically.
    mw::Ref<BuildingOverviewPauseDescEntry> pauseDesc;
    mw::Ref<ConsumptionRows> consumptionRows;

    int BuildingUid() const;
    bool IsPaused() const;

    /// Subscribes or unsubscribes the pause and tick handlers; a subclass adds its own after these.
    virtual void Listen(bool listen);
    virtual void UpdatePauseState();

    BOOST_DESCRIBE_CLASS(AbstractBuildingPopup, (DefaultPopup), (pauseEntry, pauseDesc, consumptionRows), (), ())

protected:
    /// The building must be owned.
    void Setup(int buildingUid);

private:
    void OnPause(const EventData& ed);
    void OnTick(const EventData& ed);
    void ShowPauseDesc();
};

}  // namespace Vornhollow
