#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

// A button that can blink as it appears, to draw the eye to an offer.
namespace Vornhollow {

class TSequence;

class BlinkingButton : public mw::Component {
public:
    std::string_view TypeName() const override { return "BlinkingButton"; }

    BlinkingButton& Show(bool animate);
    BlinkingButton& Hide();
    void KillSequence();

    /// -1 before the first call, 0 hidden, 1 shown.
    int state() const { return visibleState; }

    BOOST_DESCRIBE_CLASS(BlinkingButton, (mw::Component), (Hide, KillSequence), (), ())

private:
    std::shared_ptr<TSequence> blinkSequence;
    int visibleState = -1;
};

}  // namespace Vornhollow
