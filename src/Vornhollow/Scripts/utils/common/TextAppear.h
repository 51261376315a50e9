#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
}

// Types a label's text out a few characters at a time, then calls back and removes itself.
namespace Vornhollow {

class TextAppear : public mw::Component {
public:
    float speed = 0.01f;
    std::function<void()> OnComplete;

    std::string_view TypeName() const override { return "TextAppear"; }

    static TextAppear& AddTextAppear(mw::Label& label, const std::string& text);
    static void RemoveTextAppear(mw::Label& label);

    TextAppear& AppearText(const std::string& newTxtString);
    void SetText(const std::string& value) { AppearText(value); }
    /// Delays the first step only.
    TextAppear& SetAppearDelay(float addToDelay);

    bool animating() const { return isAnimating; }

    BOOST_DESCRIBE_CLASS(TextAppear, (mw::Component), (speed), (), ())

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFirst(std::size_t characters);

    mw::Ref<mw::Label> msgText;
    float nextUpdateSec = 0.01f;
    bool isAnimating = false;
    std::string txtString;
    std::size_t len = 1;
};

}  // namespace Vornhollow
