#include "Vornhollow/Scripts/view/Initializer.h"

#include <cmath>
#include <exception>

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoBackgroundCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoForegroundCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/SetupCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSomethingOnMapCmd.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TouchInputController.h"
#include "engine/services/Services.h"
#include "engine/services/UsageAnalytics.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(Initializer);

namespace {

// The frame rate is reported once this many frames were summed.
constexpr int kFramesPerFpsReport = 600;

}  // namespace

Initializer::Initializer() = default;
// A copy starts its own life: set-up, countdown and taps begin anew.
Initializer::Initializer(const Initializer& other) : mw::Component(other), touchInput(other.touchInput) {}
Initializer::~Initializer() = default;

void Initializer::Start() {
    // A player who refused usage analytics keeps them off.
    const auto& consent = mw::Services::Get().consent;
    const bool refused = consent && consent->StoredConsent("Analytics") == false;
    mw::UsageAnalytics::SetEnabled(!mw::App::editor() && !refused);
    TimeUtil::MainSceneStartTime = static_cast<float>(mw::Time::realtimeSinceStartup());
    if (auto* input = touchInput.TryGet())
        input->onPick = mw::Callback<mw::GameObject&>(this, &Initializer::OnPickItem);
    SetupCmd().Run1(*this);
}

void Initializer::Update() {
    TSequence::Update();
    if (tickCnt == 0) {
        SetupCmd().Run2(*this);
        tickCnt = 1;
        return;
    }
    // Taps made meanwhile wait in hits for the first frame that gets past here.
    if (!CityLoadedAndSetup() || IsAppPaused()) return;

    nextTickCall -= mw::Time::deltaTime();
    if (nextTickCall < 0) Tick();
    sumDeltaTime += mw::Time::deltaTime();
    ++sumDeltaTimeTicks;
    HandleTaps();
}

// At most one tick a frame: the time by which the countdown overshot is dropped, not carried over.
void Initializer::Tick() {
    if (sumDeltaTimeTicks > kFramesPerFpsReport) {
        LogProxy::instance().SetFPS(
            static_cast<int>(std::lround(static_cast<float>(sumDeltaTimeTicks) / sumDeltaTime)));
        sumDeltaTimeTicks = 0;
        sumDeltaTime = 0;
    }
    nextTickCall = 1.0f / static_cast<float>(PlayerProxy::instance().GetSpeed());
    if (!tickCmd) tickCmd = std::make_unique<TickCmd>();
    tickCmd->Run();
}

void Initializer::HandleTaps() {
    if (!hits) return;
    const auto taps = std::move(*hits);
    hits.reset();
    mw::Log::Debug("Initializer {} objects tapped", taps.size());
    // One bad tap must not block the next ones: its hits are dropped with the failure.
    try {
        SelectSomethingOnMapCmd().Run(taps);
    } catch (const std::exception& e) {
        mw::Log::Error("SelectSomethingOnMapCmd err {}", e.what());
    }
}

void Initializer::OnPickItem(mw::GameObject& hit) {
    if (!hits) hits.emplace();
    hits->emplace_back(&hit);
}

void Initializer::OnApplicationPause(bool paused) {
    mw::Log::Debug("Initializer {}", paused ? "True" : "False");
    if (CityLoadedAndSetup()) {
        TSequence::KillAll();
        mw::Tweens::KillAll();
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_DESTROYED_TWEENS);
    }
    if (paused) {
        // TODO(SendNotificationCmd): SendNotificationCmd().Run()
        CityGoesIntoBackgroundCmd().Run(true);
    } else {
        LogProxy::instance().appWentIntoForegroundTimestamp = TimeUtil::CurrentSec();
        // TODO(CancelNotificationsCmd): CancelNotificationsCmd().Run()
        CityGoesIntoForegroundCmd().Run();
    }
    AdsHandler::OnApplicationPause(paused);
}

void Initializer::OnApplicationQuit() {
    mw::Log::Debug("Initializer quit");
    // TODO(SendNotificationCmd): SendNotificationCmd().Run()
    CityGoesIntoBackgroundCmd().Run(true);
}

bool Initializer::CityLoadedAndSetup() { return PlayerProxy::instance().CityLoadedAndSetup(); }

bool Initializer::IsAppPaused() { return PlayerProxy::instance().isAppPaused; }

}  // namespace Vornhollow
