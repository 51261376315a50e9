/*
 * Declares a label component for coin amounts, in which the whole-number setter forwards to the
 * float one, so both are shortened alike.
 */
#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
}  // namespace mw

// A number of coins, shortened.
namespace Vornhollow {

class LabeledCoins : public mw::Component {
public:
    mw::Ref<mw::Label> coinsText;

    std::string_view TypeName() const override { return "LabeledCoins"; }
    // The conversion is exact up to 16,777,216; larger amounts may be rounded before they are
    // shortened.
    void SetCoins(int coins) { SetCoins(static_cast<float>(coins)); }
    void SetCoins(float coins);

    BOOST_DESCRIBE_CLASS(LabeledCoins, (mw::Component), (coinsText), (), ())
};

}  // namespace Vornhollow
