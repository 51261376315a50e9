#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class RectTransform;
}  // namespace mw

// The video booster's button on the bottom bar. While the booster runs, a bar under the button counts down the
// time it has left; otherwise the button takes the bar's place.
namespace Vornhollow {

class DoubleCashBoosterButton : public mw::Component {
public:
    /// The edge the running-time bar takes from the button, and gives back while no booster runs.
    static constexpr float kBarInset = 40;

    mw::Ref<mw::GameObject> content;
    mw::Ref<mw::RectTransform> button;
    mw::Ref<mw::GameObject> bar;
    mw::Ref<mw::Label> barTimer;

    std::string_view TypeName() const override { return "DoubleCashBoosterButton"; }

    void UpdateContent();
    void OnDoubleCashButton();

    BOOST_DESCRIBE_CLASS(DoubleCashBoosterButton, (mw::Component), (content, button, bar, barTimer, OnDoubleCashButton),
                         (), ())
};

}  // namespace Vornhollow
