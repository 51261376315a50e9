#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/Component.h"

// A level-up button with its cash price, lit when the player can pay it.
namespace Vornhollow {

class CommonLevelUpButton : public mw::Component {
public:
    mw::Ref<mw::GameObject> bgEnable;
    mw::Ref<mw::GameObject> bgDisable;
    mw::Ref<mw::Label> cashText;

    std::string_view TypeName() const override { return "CommonLevelUpButton"; }
    void Setup(float scCosts);
    void Setup(const CurrencyData& costs) { Setup(costs.value); }
    void SetActive(bool b) { gameObject().SetActive(b); }

    BOOST_DESCRIBE_CLASS(CommonLevelUpButton, (mw::Component), (bgEnable, bgDisable, cashText, SetActive), (), ())
};

}  // namespace Vornhollow
