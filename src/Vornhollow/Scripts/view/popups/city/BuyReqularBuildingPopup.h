#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/popups/quest/BuildingQuestRow.h"

namespace mw {
class Label;
class RawImage;
class RowLayout;
class UiImage;
}  // namespace mw

// The popup that buys a building the player does not own yet: its turning model and name, the cash and, when
// offered, the gem price, the build time, and the income it will earn or, for a department, how much it lowers the
// problem rate of its city service. It is drawn once when shown and listens to nothing.
namespace Vornhollow {

class BuildingReferences;
class CommonAlertButton;
class IdleTimeProgressBarSmall;

class BuyReqularBuildingPopup : public Popup<BuyReqularBuildingPopup> {
public:
    mw::Ref<mw::Label> headTitle;
    mw::Ref<mw::Label> buildingNameTitle;
    mw::Ref<BuildingQuestRow> questRow;
    mw::Ref<mw::RawImage> previewImage;
    mw::Ref<IdleTimeProgressBarSmall> progressBarSmall;
    mw::Ref<mw::GameObject> builderImage;
    mw::Ref<mw::GameObject> chfRow;
    mw::Ref<mw::Label> chfRowText;
    mw::Ref<mw::UiImage> chfRowImage;
    mw::Ref<mw::GameObject> incomeRow;
    mw::Ref<mw::Label> incomeTitle;
    mw::Ref<mw::Label> incomeScNormal;
    mw::Ref<mw::Label> incomeScIdle;
    mw::Ref<mw::RowLayout> buyButtons;
    mw::Ref<CommonAlertButton> buyScButton;
    mw::Ref<CommonAlertButton> buyHcButton;
    mw::Ref<mw::GameObject> tutorialArrowTrans;
    int hcPrice = 0;
    float scPrice = 0;
    mw::Ref<BuildingReferences> building;

    std::string_view TypeName() const override { return "BuyReqularBuildingPopup"; }

    /// For a building of the city that the player does not own.
    void Show(int buildingUid);
    using DefaultPopup::Show;
    void OnSoftCurrencyButton();
    void OnHardCurrencyButton();
    void OnChangeQuestRowState();

    void OnCloseButton() override { Hide(); }
    void Hide() override;

    /// "0%" when the rate would not fall, else the fall in percent.
    static std::string CHFChangeText(float now, float after);

    BOOST_DESCRIBE_CLASS(BuyReqularBuildingPopup, (DefaultPopup),
                         (headTitle, buildingNameTitle, questRow, previewImage, progressBarSmall, builderImage, chfRow,
                          chfRowText, chfRowImage, incomeRow, incomeTitle, incomeScNormal, incomeScIdle, buyButtons,
                          buyScButton, buyHcButton, OnSoftCurrencyButton, OnHardCurrencyButton, OnChangeQuestRowState),
                         (), ())

private:
    int buildingUid() const;
    // What the two buy buttons say now.
    std::string buyScTitle() const;
    std::string buyScValue() const;
    std::string buyHcTitle() const;
    std::string buyHcValue() const;
    bool questBuilderOn() const;
    void Buy(Currency currency, bool useQuestBuilderJob);
    void DrawQuestRow();
    void DrawPrices(int seconds);
    void DrawBuildTime();
    void DrawDepartmentRow();
    void DrawIncomeRow();
};

}  // namespace Vornhollow
