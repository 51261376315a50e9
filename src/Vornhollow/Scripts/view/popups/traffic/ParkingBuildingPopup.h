#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/popups/city/AbstractBuildingPopup.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The popup of an owned parking building: its income, the four rent steps per space to choose from, how full its
// spaces are against the improvement level, and the improvement that adds a space. Income and occupancy follow on
// every screen tick while it shows.
namespace Vornhollow {

class ParkingBuildingPriceButton;

class ParkingBuildingPopup : public Popup<ParkingBuildingPopup, AbstractBuildingPopup> {
public:
    mw::Ref<mw::Label> popupTitle;
    mw::Ref<mw::Label> incomeTitle;
    mw::Ref<mw::Label> incomeValue;
    mw::Ref<mw::Label> pricePerParkingSpaceTitle;
    /// The rent steps, free first.
    std::vector<mw::Ref<ParkingBuildingPriceButton>> parkingButtons;
    mw::Ref<mw::Label> workloadTitle;
    mw::Ref<mw::Label> workloadPercentText;
    mw::Ref<mw::UiImage> workloadProgressBar;
    mw::Ref<mw::GameObject> addMoreParkingSpacesRow;
    mw::Ref<mw::Label> addParkingSpaceTitle;
    mw::Ref<mw::Label> totalParkingSpacesText;
    mw::Ref<mw::Label> costsText;
    /// The price of the next improvement.
    std::optional<CurrencyData> price;

    std::string_view TypeName() const override { return "ParkingBuildingPopup"; }

    /// For an owned parking building.
    void Show(int pBuildingUid);
    using AbstractBuildingPopup::Show;
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnSelectParkingButton(ParkingBuildingPriceButton& btn);
    void OnUpgradeButton();
    void Listen(bool listen) override;
    void OnTickUpdate(const EventData& ed);
    void OnLevelUp(const EventData& ed);

    BOOST_DESCRIBE_CLASS(ParkingBuildingPopup, (AbstractBuildingPopup),
                         (popupTitle, incomeTitle, incomeValue, pricePerParkingSpaceTitle, parkingButtons,
                          workloadTitle, workloadPercentText, workloadProgressBar, addMoreParkingSpacesRow,
                          addParkingSpaceTitle, totalParkingSpacesText, costsText, OnUpgradeButton),
                         (), ())

private:
    void DrawButtons();
    void DrawWorkload();
    void DrawIncome();
    void DrawUpgrade();
};

}  // namespace Vornhollow
