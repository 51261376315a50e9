#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
}  // namespace mw

// A large buy button: a title over a price with the icon of its currency.
namespace Vornhollow {

class CommonBuyButtonLarge : public mw::Component {
public:
    /// The currency icons; a button that only ever asks one currency leaves the other out.
    mw::OptionalRef<mw::GameObject> sc;
    mw::OptionalRef<mw::GameObject> hc;
    mw::Ref<mw::Label> value;
    mw::Ref<mw::Label> title;

    std::string_view TypeName() const override { return "CommonBuyButtonLarge"; }
    void Setup(const CurrencyData& cd);
    void SetTitle(const std::string& titleStr) { widget::Show(title, titleStr); }
    void SetTitleByKey(const std::string& titleKey);
    void SetMaxReached();
    void SetActive(bool a) { gameObject().SetActive(a); }

    BOOST_DESCRIBE_CLASS(CommonBuyButtonLarge, (mw::Component),
                         (sc, hc, value, title, SetTitle, SetTitleByKey, SetMaxReached), (), ())
};

}  // namespace Vornhollow
