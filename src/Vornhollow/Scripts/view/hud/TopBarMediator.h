#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class Label;
class RectTransform;
}  // namespace mw

// The three counters across the top of the city: gems, the city's cash and its idle income a minute. Each opens
// what explains or sells it, and the cash and gem counters shake when a price cannot be paid.
namespace Vornhollow {

class TopBarMediator : public DefaultMediator {
public:
    static constexpr float kNotchBase = 100;
    /// The top bar of the main scene, which the markers keep below.
    static inline mw::Ref<TopBarMediator> instance;

    mw::Ref<mw::GameObject> hcObj;
    mw::Ref<mw::GameObject> coinsObj;
    mw::Ref<mw::GameObject> coinsIdleObj;
    mw::Ref<mw::Label> scText;
    mw::Ref<mw::Label> idleScText;
    mw::Ref<mw::Label> hcText;

    std::string_view TypeName() const override { return "TopBarMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnTick(const EventData& ed);
    void OnHideUi(const EventData& ed);
    void OnShakeSc(const EventData& ed);
    void OnShakeHc(const EventData& ed);

    void OnHcButton();
    void OnScButton();
    void InIdleScButton();

    void UpdateIdleValue();
    void UpdateHcValue();
    void UpdateScValue();
    void UpdateNotch();

    BOOST_DESCRIBE_CLASS(TopBarMediator, (DefaultMediator),
                         (hcObj, coinsObj, coinsIdleObj, scText, idleScText, hcText, OnHcButton, OnScButton,
                          InIdleScButton),
                         (), ())

protected:
    void Awake() override;

private:
    void Listen(bool start);

    mw::Ref<mw::RectTransform> contentTransform;
    float lastHcValue = -1;
    float lastIdleScValue = -1;
};

}  // namespace Vornhollow
