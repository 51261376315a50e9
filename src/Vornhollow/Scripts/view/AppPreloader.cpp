#include "Vornhollow/Scripts/view/AppPreloader.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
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

bool socialSdkStarted = false;
bool adsSdkStarted = false;

}  // namespace

void AppPreloader::Start() {
    mw::Time::SetTargetFrameRate(30);
    TimeUtil::PreloaderSceneStartTime = static_cast<float>(mw::Time::realtimeSinceStartup());

    const bool web = mw::Services::Get().device && mw::Services::Get().device->Platform() == "Web";
    if (auto* info = progressInfoText.TryGet()) {
        info->SetText("...");
        info->gameObject().SetActive(web);
    }
    if (auto* text = version.TryGet()) text->SetText("v" + mw::App::version());
    if (auto* bar = progressBar.TryGet()) bar->fillAmount = 0.1f;

    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                           EventListener(this, &AppPreloader::OnCityLoaded));
    const bool startedBefore = DidStartInPast();
    InitSocialSdk();

    auto& consent = mw::Services::Get().consent;
    if (startedBefore || !consent || consent->TermsAccepted()) return LoadScene();
    const auto& config = mw::Configuration::Get();
    consent->ShowTerms(config.GetString("termsUrl"), config.GetString("privacyUrl"),
                       [self = mw::Ref<AppPreloader>(this)] {
                           if (auto* preloader = self.TryGet()) preloader->ContinueLoading();
                       });
}

void AppPreloader::InitSocialSdk() {
    if (socialSdkStarted) return;
    socialSdkStarted = true;
    auto& social = *mw::Services::Get().social;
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
    auto& ads = *mw::Services::Get().ads;
    ads.SetListener({.initialized = &AppPreloader::OnAdsSdkInitialized});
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

bool AppPreloader::DidStartInPast() const {
    // TODO(GameSaveUtils): return GameSaveUtils.FileExists("PlayerProxy")
    return false;
}

void AppPreloader::ContinueLoading() { LoadScene(); }

void AppPreloader::LoadScene() {
    if (auto* info = progressInfoText.TryGet()) info->SetText("Loading game scene");
    asyncOp_ = mw::SceneManager::LoadAdditive(std::string(kMainScene));
}

void AppPreloader::Update() {
    if (!asyncOp_ || !asyncOp_->IsDone()) return;
    // TODO(PlayerProxy): the city load's progress, PlayerProxy.cityLoadProcess, in place of 0
    const float cityLoadProcess = 0;
    if (auto* bar = progressBar.TryGet()) bar->fillAmount = cityLoadProcess * 0.9f + 0.1f;
}

void AppPreloader::OnCityLoaded(const EventData&) {
    asyncOp_.reset();
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                          EventListener(this, &AppPreloader::OnCityLoaded));
    mw::GameObject::Destroy(gameObject());
    if (auto* scene = mw::SceneManager::Find(kPreloaderScene)) mw::SceneManager::Unload(*scene);
}

void AppPreloader::OnApplicationPause(bool paused) {
    mw::Log::Debug("AppPreloader {}", paused ? "True" : "False");
    // TODO(AdsHandler): AdsHandler.OnApplicationPause(paused)
}

}  // namespace Vornhollow
