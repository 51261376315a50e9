#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/popups/city/AbstractBuildingPopup.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The popup of a police station, hospital or fire station: the service's rate over the city, the department's
// staff with what one more level would change, and the service cars. It follows level-ups, the service's value,
// car purchases and the building's pause while it shows.
namespace Vornhollow {

class CHFBuildingCarsRow;
class CHFPeopleButton;
class CHFRateRow;

class CHFBuildingPopup : public Popup<CHFBuildingPopup, AbstractBuildingPopup> {
public:
    static constexpr float kPeopleRowHeight = 460;
    static constexpr float kPeopleRowHeightAtMax = 320;

    mw::Ref<mw::UiImage> symbolIconBuySc;
    mw::Ref<mw::Label> popupTitle;
    mw::Ref<mw::UiImage> quennetImage;
    mw::Ref<mw::GameObject> peopleRow;
    mw::Ref<mw::GameObject> buyButton;
    mw::Ref<mw::Label> buyButtonAddPercentText;
    mw::Ref<mw::Label> buyButtonPrice;
    mw::Ref<mw::Label> addPeopleText;
    mw::Ref<mw::Label> staffText;
    mw::Ref<CHFRateRow> rateRow;
    /// One per staff level, the first level first.
    std::vector<mw::Ref<CHFPeopleButton>> peopleButtons;
    mw::Ref<CHFBuildingCarsRow> carsRow;
    CHFType chfType = CHFType::UNKNOWN;
    std::optional<CurrencyData> upgradePrice;

    std::string_view TypeName() const override { return "CHFBuildingPopup"; }

    /// For an owned department.
    void Show(int buildingUid);
    using AbstractBuildingPopup::Show;
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void Listen(bool listen) override;
    void UpdatePauseState() override;
    void UpdateContentValues(bool animate);
    void OnUpgradeButton();

    BOOST_DESCRIBE_CLASS(CHFBuildingPopup, (AbstractBuildingPopup),
                         (symbolIconBuySc, popupTitle, quennetImage, peopleRow, buyButton, buyButtonAddPercentText,
                          buyButtonPrice, addPeopleText, staffText, rateRow, peopleButtons, carsRow, OnUpgradeButton),
                         (), ())

private:
    void OnLevelUp(const EventData& ed);
    void OnValueChanged(const EventData& ed);
    void OnCarAdded(const EventData& ed);
    void UpdateCarsRow();
};

}  // namespace Vornhollow
