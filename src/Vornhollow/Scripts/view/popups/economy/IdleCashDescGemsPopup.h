#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/core/Ref.h"

namespace mw {
class Label;
}  // namespace mw

// The idle-income explanation with the mood multipliers as factors and, while the video booster runs, its time
// left, counting down.
namespace Vornhollow {

class CommonBuyButtonLarge;
class IdleCashSmiley;

class IdleCashDescGemsPopup : public Popup<IdleCashDescGemsPopup> {
public:
    mw::Ref<mw::Label> descText1;
    mw::Ref<mw::Label> idleTimeText;
    mw::Ref<mw::Label> maxIdleCashTime;
    mw::Ref<mw::Label> idleCashMult;
    mw::Ref<mw::Label> doubleCashTitle;
    mw::Ref<mw::Label> doubleCashValue;
    std::vector<mw::Ref<IdleCashSmiley>> smileys;
    mw::Ref<mw::GameObject> doubleCashRow;
    mw::Ref<CommonBuyButtonLarge> btnAddIdleTime;

    std::string_view TypeName() const override { return "IdleCashDescGemsPopup"; }

    void OnStarted() override;
    void Show() override;
    void OnCloseButton() override;
    void OnTick(const EventData& ed);
    float CalcMaxIdleCash() const;
    void UpdateIdleCashText();
    // The idle time is not sold for gems; the button stays as the screen lays it out.
    void UpdateAddIdleTimeButton() {}
    void OnAddIdleTime() {}

    BOOST_DESCRIBE_CLASS(IdleCashDescGemsPopup, (DefaultPopup),
                         (descText1, idleTimeText, maxIdleCashTime, idleCashMult, doubleCashTitle, doubleCashValue,
                          doubleCashRow, btnAddIdleTime, OnAddIdleTime),
                         (), ())

private:
    void ListenToTicks(bool start);
};

}  // namespace Vornhollow
