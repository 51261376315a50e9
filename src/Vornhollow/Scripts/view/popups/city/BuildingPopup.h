#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourceButton.h"
#include "engine/core/Color.h"

namespace mw {
class Label;
}

// The base of the service buildings' popups: a title, a pause switch, the extension entry and the utility buttons,
// with a cover over a paused building. A subclass calls Show(int) of this class first and fills its own content after.
namespace Vornhollow {

class PauseButton;

class BuildingPopup : public DefaultPopup {
public:
    /// The colour of the utility numbers while the building is paused.
    static constexpr mw::Color kPausedNumbers = mw::Color::Hex(0x71658A);

    int buildingUid = 0;
    mw::Ref<mw::Label> title;
    /// Shown when an extension of the building can be bought.
    mw::Ref<mw::GameObject> extensionButton;
    mw::Ref<PauseButton> pauseButton;
    mw::Ref<mw::GameObject> resourcesRow;
    /// One a utility, in the order of ResourceTypeUtil::AllResources.
    std::vector<mw::Ref<ResourceButton>> resourceButtons;
    mw::Ref<mw::Label> coverPauseText;
    mw::Ref<mw::GameObject> coverPauseImg;

    std::string_view TypeName() const override { return "BuildingPopup"; }

    /// For an owned building.
    virtual void Show(int pBuildingUid);
    using DefaultPopup::Show;
    void Hide() override;
    /// Called at the end of every pause refresh with the building's paused flag.
    virtual void OnPauseStateUpdated(bool pause);
    int GetBuildingUid() const { return buildingUid; }
    void OnExtensionButton();

    BOOST_DESCRIBE_CLASS(BuildingPopup, (DefaultPopup),
                         (title, extensionButton, pauseButton, resourcesRow, resourceButtons, coverPauseText,
                          coverPauseImg, OnExtensionButton),
                         (), ())

private:
    void OnPause(const EventData& ed);
    void OnUsage(const EventData& ed);
    void RefreshPause();
    void SetupResourceButtons();
    void UpdateAvailableValues();
};

}  // namespace Vornhollow
