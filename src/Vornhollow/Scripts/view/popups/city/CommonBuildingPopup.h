#pragma once

#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingPopup.h"

// The popup of a service building that is neither parking nor a department: the city's problem rate of its service
// and what one more improvement level would change, the improvement's buy button, and a jump to the department. A
// building that serves no city service shows none of these.
namespace Vornhollow {

class CommonBuyButtonLarge;
class CommonDataRow;

class CommonBuildingPopup : public Popup<CommonBuildingPopup, BuildingPopup> {
public:
    mw::Ref<CommonDataRow> rowCHF;
    mw::Ref<CommonBuyButtonLarge> buyButtonUpgrade;
    mw::Ref<mw::GameObject> overviewButton;
    mw::Ref<mw::Label> overviewTitle;
    std::optional<CurrencyData> upgradePrice;
    int prevLevel = -1;

    std::string_view TypeName() const override { return "CommonBuildingPopup"; }

    CHFType chfType() const;

    void Show(int pBuildingUid) override;
    using BuildingPopup::Show;
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnUpgradeButton();
    void OnOverviewButton();

    BOOST_DESCRIBE_CLASS(CommonBuildingPopup, (BuildingPopup),
                         (rowCHF, buyButtonUpgrade, overviewButton, overviewTitle, OnUpgradeButton, OnOverviewButton),
                         (), ())

private:
    void Redraw(const EventData& ed);
};

}  // namespace Vornhollow
