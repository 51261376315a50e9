#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// One kind of the city's transit fleet in its popup: how many run of how many the city allows, what they earn and
// what one more would add, its price, and a way to look at one of them on the streets.
namespace Vornhollow {

class CommonBuyButtonLarge;
class CommonDataRow;

class PublicTransportationCarRow : public mw::Component {
public:
    mw::Ref<mw::Label> titleText;
    mw::Ref<mw::UiImage> icon;
    mw::Ref<CommonBuyButtonLarge> buyButton;
    mw::Ref<mw::Label> totalText;
    mw::Ref<CommonDataRow> dataRow;
    /// The price of the next vehicle.
    CurrencyData costs;
    CarType type = CarType::UNKNOWN;
    bool maxReached = false;
    /// The count at the last refresh; -1 before the first.
    int prevCars = -1;

    std::string_view TypeName() const override { return "PublicTransportationCarRow"; }

    void Setup(CarType ct);
    void UpdateValues();
    void OnBuyCarButton();
    void OnSelectCarButton();

    BOOST_DESCRIBE_CLASS(PublicTransportationCarRow, (mw::Component),
                         (titleText, icon, buyButton, totalText, dataRow, OnBuyCarButton, OnSelectCarButton), (), ())
};

}  // namespace Vornhollow
