#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/Component.h"

// A narrow buy button: the currency's icon and a shortened price.
namespace Vornhollow {

class BuyButtonShort : public mw::Component {
public:
    mw::Ref<mw::GameObject> sc;
    mw::Ref<mw::GameObject> hc;
    mw::Ref<mw::Label> value;

    std::string_view TypeName() const override { return "BuyButtonShort"; }
    void Setup(const CurrencyData& cd);

    BOOST_DESCRIBE_CLASS(BuyButtonShort, (mw::Component), (sc, hc, value), (), ())
};

}  // namespace Vornhollow
