/*
 * Runs the start-up sequence from the first scene to the loaded city. Start sets the global flags,
 * prepares the labels and the bar, and begins listening for the start-up signal before any load is
 * under way. The SDKs start as a chain: social first, and its completion starts ads. The main
 * scene loads at once or after the terms callback, and from then on Update moves the bar until
 * OnCityLoaded tears the preloader down.
 */
#include "Vornhollow/Scripts/view/AppPreloader.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/GameSaveUtils.h"
#include "Vornhollow/Scripts/utils/MediationAdsHandler.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/App.h"
#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(AppPreloader);

namespace {

constexpr std::string_view kMainScene = "Demo_Scene_1";
constexpr std::string_view kPreloaderScene = "PreloaderScene";
// Where the progress of the city load starts.
constexpr float kCityLoadStart = 0.1f;

// These live as long as the process, not the component, so a second preloader starts neither SDK
// again.
bool socialSdkStarted = false;
bool adsSdkStarted = false;

}  // namespace

void AppPreloader::Start() {
    // The first thing the game runs: the models ask these flags from here on.
    LogProxy::IN_EDITOR = mw::App::editor();
    SoundProxy::IN_EDITOR = mw::App::editor();
    mw::Time::SetTargetFrameRate(30);
    TimeUtil::PreloaderSceneStartTime = static_cast<float>(mw::Time::realtimeSinceStartup());

    // The progress text is visible on the Web platform only; elsewhere it is still updated but
    // stays inactive.
    const bool web = mw::Services::Get().device && mw::Services::Get().device->Platform() == "Web";
    if (auto* info = progressInfoText.TryGet()) {
        info->SetText("...");
        info->gameObject().SetActive(web);
    }
    if (auto* text = version.TryGet()) text->SetText("v" + mw::App::version());
    if (auto* bar = progressBar.TryGet()) bar->fillAmount = 0.1f;

    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                           EventListener(this, &AppPreloader::OnCityLoaded));
    // Read before the load starts, because the answer comes from whether a save file exists.
    const bool startedBefore = DidStartInPast();
    InitSocialSdk();

    auto& consent = mw::Services::Get().consent;
    // The terms appear only for a player without a save, when a consent service exists and holds
    // no acceptance yet. In that case nothing loads until the callback runs.
    if (startedBefore || !consent || consent->TermsAccepted()) return LoadScene();
    const auto& config = mw::Configuration::Get();
    consent->ShowTerms(config.GetString("termsUrl"), config.GetString("privacyUrl"),
                       [self = mw::Ref<AppPreloader>(this)] {
                           // The answer comes at some later time, so the callback goes through a
                           // Ref and does nothing if the preloader is gone.
                           if (auto* preloader = self.TryGet()) preloader->ContinueLoading();
                       });
}

void AppPreloader::InitSocialSdk() {
    if (socialSdkStarted) return;
    socialSdkStarted = true;
    auto& social = *mw::Services::Get().social;
    // An SDK that is already up goes straight to the follow-up step, so the ads start on this path
    // too.
    if (social.IsInitialized()) return OnSocialSdkInitialized();
    const auto& config = mw::Configuration::Get();
    social.Init(config.GetString("socialAppId"), config.GetString("socialClientToken"), "en_US",
                &AppPreloader::OnSocialSdkInitialized);
}

void AppPreloader::OnSocialSdkInitialized() {
    auto& social = *mw::Services::Get().social;
    social.ActivateApp();
    social.SetAdvertiserTracking(true);
    InitAdsSdk();
}

void AppPreloader::InitAdsSdk() {
    if (adsSdkStarted) return;
    adsSdkStarted = true;
    // The listener and the settings are handed over before Init, which comes last.
    auto& ads = *mw::Services::Get().ads;
    // The rewarded-video handler, once there, listens for the start-up as well.
    if (!MediationAdsHandler::init) ads.SetListener({.initialized = &AppPreloader::OnAdsSdkInitialized});
    ads.SetAdapterDebug(true);
    ads.SetTrackNetworkState(true);
    ads.SetMetaData("do_not_sell", "false");
    ads.SetConsent(true);
    ads.Init(mw::Configuration::Get().GetString("adsAppKey"));
}

void AppPreloader::OnAdsSdkInitialized() {
    mw::Log::Debug("AppPreloader ads SDK initialised");
    mw::Services::Get().ads->ValidateIntegration();
}

bool AppPreloader::DidStartInPast() const { return GameSaveUtils::FileExists("PlayerProxy"); }

void AppPreloader::ContinueLoading() { LoadScene(); }

void AppPreloader::LoadScene() {
    if (auto* info = progressInfoText.TryGet()) info->SetText("Loading game scene");
    // A set asyncOp_ is also what switches on the bar in Update; before this the bar stays at 0.1.
    asyncOp_ = mw::SceneManager::LoadAdditive(std::string(kMainScene));
}

void AppPreloader::Update() {
    auto* bar = progressBar.TryGet();
    if (!asyncOp_ || !bar) return;
    // The main scene's own load fills the bar up to where the city's begins, and the bar never runs back.
    const float progress =
        asyncOp_->IsDone() ? PlayerProxy::instance().GetCityLoadProgress() : asyncOp_->progress() * kCityLoadStart;
    // The bar keeps its first tenth and spreads progress over the rest. A main scene half loaded
    // gives 0.5 * 0.1 = 0.05 and fills 0.05 * 0.9 + 0.1 = 0.145; a city progress of 0.5 fills
    // 0.55, and 1 fills the bar.
    bar->fillAmount = std::max(bar->fillAmount, progress * 0.9f + 0.1f);
}

void AppPreloader::OnCityLoaded(const EventData&) {
    // Dropping the load handle stops Update from touching the bar. The first start-up signal ends
    // the preloader whatever value it carries, and listening stops so that a later one cannot
    // reach it. The main scene was loaded additively, so it stays when the preloader's scene is
    // unloaded.
    asyncOp_.reset();
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                          EventListener(this, &AppPreloader::OnCityLoaded));
    mw::GameObject::Destroy(gameObject());
    if (auto* scene = mw::SceneManager::Find(kPreloaderScene)) mw::SceneManager::Unload(*scene);
}

void AppPreloader::OnApplicationPause(bool paused) {
    mw::Log::Debug("AppPreloader {}", paused ? "True" : "False");
    AdsHandler::OnApplicationPause(paused);
}

}  // namespace Vornhollow
