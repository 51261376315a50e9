#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class Label;
}

// Covers the screen and catches every press, with a spinning loader, while a store purchase is under way; it lifts
// itself after two seconds at the latest.
namespace Vornhollow {

class UIBlockingMediator : public DefaultMediator {
public:
    static constexpr float kLiftSeconds = 2;
    static constexpr float kSpinDegreesPerSecond = 180;

    mw::Ref<mw::Label> text;
    mw::Ref<mw::GameObject> loader;

    std::string_view TypeName() const override { return "UIBlockingMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnShowBlockingScreen(const EventData& ed);
    void OnForeground(const EventData& ed);

    BOOST_DESCRIBE_CLASS(UIBlockingMediator, (DefaultMediator), (text, loader), (), ())
};

}  // namespace Vornhollow
