#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/core/Ref.h"

namespace mw {
class Label;
}  // namespace mw

// What the city earned while the player was away, waiting to be collected: once by closing, twice through a video or
// for a few gems. Any gems that the absence earned come with it.
namespace Vornhollow {

class CollectIdleCashPopup : public Popup<CollectIdleCashPopup> {
public:
    mw::Ref<mw::Label> titleText;
    mw::Ref<mw::Label> idleCashTimeText;
    mw::Ref<mw::Label> descText;
    mw::Ref<mw::Label> gemsTitleText;
    mw::Ref<mw::Label> gemsValueText;
    mw::Ref<mw::Label> incomeTitleText;
    mw::Ref<mw::Label> incomeValueText;
    mw::Ref<mw::Label> multDescText;
    mw::Ref<mw::Label> watchAdButtonText;
    mw::Ref<mw::Label> orText;
    mw::Ref<mw::Label> doubleForGemsButtonText;
    mw::Ref<mw::GameObject> watchAdButton;
    mw::Ref<mw::GameObject> gemBoostRow;
    mw::Ref<mw::GameObject> doubleGemsButtonRow;
    mw::Ref<mw::GameObject> innerPopup;
    /// The inner panel's heights with and without the row that doubles for gems.
    float heightWithGemDouble = 610;
    float heightWithoutGemDouble = 480;

    std::string_view TypeName() const override { return "CollectIdleCashPopup"; }

    void OnStarted() override;
    void Show() override;
    /// Closing collects once.
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnCollectDoubleButtonVid();
    void OnCollectDoubleButtonHc();

    static bool WillReceive7DaysReward();
    static bool WillReceiveLifetimeGems();

    BOOST_DESCRIBE_CLASS(CollectIdleCashPopup, (DefaultPopup),
                         (titleText, idleCashTimeText, descText, gemsTitleText, gemsValueText, incomeTitleText,
                          incomeValueText, multDescText, watchAdButtonText, orText, doubleForGemsButtonText,
                          watchAdButton, gemBoostRow, doubleGemsButtonRow, innerPopup, heightWithGemDouble,
                          heightWithoutGemDouble, OnCollectDoubleButtonVid, OnCollectDoubleButtonHc),
                         (), ())

private:
    void ShowGemDoubleRow(float cash);
    void ShowGemBoostRow();
};

}  // namespace Vornhollow
