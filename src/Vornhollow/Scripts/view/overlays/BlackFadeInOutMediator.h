#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/tween/TweenHandle.h"

// Blacks the screen out and in again around a camera or city switch: the caller switches one fade length after the
// request, behind the black.
namespace Vornhollow {

class BlackFadeInOutMediator : public DefaultMediator {
public:
    static constexpr float kFadeSeconds = ScreenProxy::ANI_SEC;

    std::string_view TypeName() const override { return "BlackFadeInOutMediator"; }

    void OnFadeInOut(const EventData& ed);
    void FadeOut();
    void OnStartUp(const EventData& ed);
    void OnDestroyedTweens(const EventData& ed);

    BOOST_DESCRIBE_CLASS(BlackFadeInOutMediator, (DefaultMediator), (), (), ())

protected:
    void Start() override;

private:
    void Stop();

    mw::TweenHandle sequence;
};

}  // namespace Vornhollow
