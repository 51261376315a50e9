#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
class SceneLoad;
class UiImage;
}  // namespace mw

// The preloader scene's one component: it caps the frame rate, starts the social and ads SDKs, asks a new player to
// accept the terms, loads the main scene on top of itself with a progress bar, and goes away once the first city is
// loaded.
namespace Vornhollow {

class AppPreloader : public mw::Component {
public:
    mw::Ref<mw::UiImage> bg;
    mw::Ref<mw::UiImage> logo;
    mw::Ref<mw::UiImage> progressBar;
    mw::Ref<mw::Label> version;
    mw::Ref<mw::Label> progressInfoText;

    std::string_view TypeName() const override { return "AppPreloader"; }

    static void InitSocialSdk();
    static void OnSocialSdkInitialized();
    static void InitAdsSdk();
    static void OnAdsSdkInitialized();

    bool DidStartInPast() const;
    void ContinueLoading();
    void LoadScene();
    void OnCityLoaded(const EventData& eventData);

    BOOST_DESCRIBE_CLASS(AppPreloader, (mw::Component), (bg, logo, progressBar, version, progressInfoText), (), ())

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::shared_ptr<mw::SceneLoad> asyncOp_;
};

}  // namespace Vornhollow
