#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

// Covers the screen with a spinning loader while the web page's own video is asked for, with a button that cancels
// the video; the ads loading signal shows and lifts it.
namespace Vornhollow {

class AdsUIBlockingMediator : public DefaultMediator {
public:
    static constexpr float kHalfTurnSeconds = 1;

    mw::Ref<mw::GameObject> loader;

    std::string_view TypeName() const override { return "AdsUIBlockingMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnShowAdsLoadingScreen(const EventData& e);
    void OnCancelButton();

    BOOST_DESCRIBE_CLASS(AdsUIBlockingMediator, (DefaultMediator), (loader, OnCancelButton), (), ())
};

}  // namespace Vornhollow
