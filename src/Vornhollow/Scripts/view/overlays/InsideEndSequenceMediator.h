#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class Label;
}

// The overlay of a finished city's end screen: a title, the one reward to collect, and after it the way back.
namespace Vornhollow {

class InsideEndSequenceMediator : public DefaultMediator {
public:
    mw::Ref<mw::GameObject> collectButton;
    mw::Ref<mw::Label> collectText;
    mw::Ref<mw::Label> collectValue;
    mw::Ref<mw::GameObject> closeButton;
    mw::Ref<mw::Label> closeText;
    mw::Ref<mw::Label> screenTitle;
    mw::Ref<mw::GameObject> screenTitleObj;

    std::string_view TypeName() const override { return "InsideEndSequenceMediator"; }

    void OnStartUpMediator(bool start) override;
    void Show(const EventData& ed);
    void Hide(const EventData& ed);
    void Collect();
    void Close();

    BOOST_DESCRIBE_CLASS(InsideEndSequenceMediator, (DefaultMediator),
                         (collectButton, collectText, collectValue, closeButton, closeText, screenTitle, screenTitleObj,
                          Collect, Close),
                         (), ())

protected:
    void Awake() override;
};

}  // namespace Vornhollow
