/*
 * Brings the city back after an absence: it measures the time away, books idle cash, queues the
 * popups that are due, catches up the ticks and then hands the screen back to the player. It is
 * the counterpart of CityGoesIntoBackgroundCmd and runs only while isAppPaused is set, which it
 * clears. The absence is evaluated in full before SetCityGoesIntoForeground is called. Reports on
 * boot time and street element progress close the run.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoForegroundCmd.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CatchUpTicksCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/LogStreetElementProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/utils/TimeRange.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/popups/DistrictUnlockedPopup.h"
#include "Vornhollow/Scripts/view/popups/economy/CollectIdleCashPopup.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Vornhollow {

namespace {

// Shorter absences book no idle cash and bring no popup.
constexpr int kMinSecondsForIdleCash = 60;

}  // namespace

void CityGoesIntoForegroundCmd::Run() {
    auto& player = PlayerProxy::instance();
    if (!player.allProxiesSetup) {
        mw::Log::Debug("CityGoesIntoForegroundCmd wont continue because app did not setup");
        if (!player.isAppPaused)
            mw::Log::Debug("CityGoesIntoForegroundCmd wont continue because app was already in foreground");
        return;
    }
    // The first foreground after a city load has to pass this guard as well, so the flag must be
    // set by then.
    if (!player.isAppPaused)
        return mw::Log::Debug("CityGoesIntoForegroundCmd wont continue because app was already in foreground");
    if (!player.CityLoadedAndSetup()) return mw::Log::Error("CityGoesIntoForegroundCmd city not loaded, cant continue");

    auto& log = LogProxy::instance();
    log.IncrementSessionCounter();
    log.BootTimeLogBegin("CityGoesIntoForegroundCmd Run");
    // The first foreground of a run comes from the city load, not from a resume, which stamps its own: without this
    // the first "background" line would count its seconds from 1970.
    if (log.appWentIntoForegroundTimestamp == 0) log.appWentIntoForegroundTimestamp = TimeUtil::CurrentSec();
    player.isAppPaused = false;
    // Closed before anything is queued below, because the queued popups wait until no popup is
    // present.
    if (auto* popup = DefaultPopup::modalPopup.TryGet()) {
        mw::Log::Debug("CityGoesIntoForegroundCmd Will close popup {}", popup->gameObject().name());
        popup->Hide();
    }

    const TimeRange range = player.GetTimeCityWentToBackground(player.GetCityIndex());
    const int s = range.SecondsPassed();
    mw::Log::Debug("CityGoesIntoForeground secondsPassed {}", s);
    const float cash = CashBoosterProxy::instance().CalculateCash(range, player.IdleSoftCurrency() / 60);
    // During the tutorial nothing is booked. AddIdleCashToCollect stands last in the condition
    // because it changes the player's data, so it must not run unless the other tests hold.
    const bool inTutorial = QuestProxy::instance().IsInTutorial();
    // Seconds are booked only with cash to go with them: a first visit would otherwise fill the idle-time bank with
    // hours that pay nothing.
    if (s >= kMinSecondsForIdleCash && !inTutorial && cash > 0 && player.AddIdleCashToCollect(s, cash) > 0) {
        // Queued rather than shown at once. If the popup does not exist, the cash has still been
        // booked.
        if (auto* popup = CollectIdleCashPopup::instance.TryGet())
            ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent(mw::Action(popup, &CollectIdleCashPopup::Show));
    }
    // A district's reward still on screen when the game was killed is offered again.
    if (const CityPlayerData* city = player.GetCityPlayerData(); city && city->districtRewardOwed) {
        if (auto* popup = DistrictUnlockedPopup::instance.TryGet())
            ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent(mw::Action(popup, &DistrictUnlockedPopup::ShowOwed));
    }
    // The shortest absence caught up is 3 s, passed on as 2. The call has to stay ahead of
    // SetCityGoesIntoForeground, since the minions' share is measured from the stored background
    // time.
    if (s > 2) CatchUpTicksCmd().Run(s - 1);
    // Comes after the catch-up, so that it sees the constructions as they stand after the absence.
    SetUsingResources();
    SoundProxy::instance().PlayNextBackgroundMusic();

    auto& screen = ScreenProxy::instance();
    // A modal popup that is still open keeps movement from being enabled here.
    if (!DefaultPopup::modalPopup) screen.EnableMovement(true);
    if (screen.mainCamera) screen.ActivateMainCam();
    screen.HideUi(false);
    player.SetCityGoesIntoForeground();
    AddDistrictMarkersCmd().Run();
    // TODO(LoadServerTimeCmd): LoadServerTimeCmd().Run()
    // TODO(SendKestruneEventCmd): SendKestruneEventCmd().Run("login")
    // TODO(WebPurchaser): on the web build (or with LogProxy::DEBUG_WEBGL) and with ApiLoader::HasLogin(),
    // PurchaseProxy's WebPurchaser CheckPurchasesToComplete()
    log.BootTimeLogEnd("CityGoesIntoForegroundCmd Run");
    // Has to follow BootTimeLogEnd, so that the span of this command is closed before the report
    // sums it up.
    if (LogProxy::DEBUG_VERSION) PrintOverallBootTime();
    // TODO(SelvaneOnUpdateOffersCmd): SelvaneOnUpdateOffersCmd::TEST_IAP_PRODUCT_ID = BalanceGlobals::TEST_IAP
    if (!log.didSendBootData) {
        // Lets the boot time be sent once. Later returns to the foreground find the flag set and
        // skip it.
        log.didSendBootData = true;
        // Sent in whole milliseconds, so 3.2 s goes out as 3200.
        ServerLogCmd().Run("boot", static_cast<int>(std::lround(mw::Time::realtimeSinceStartup() * 1000)));
    }
    LogStreetElementProgressCmd().RunOnCityForeground();
}

// Registers the use of each active building one by one. Buildings under construction or paused are
// passed over.
void CityGoesIntoForegroundCmd::SetUsingResources() {
    auto& resources = ResourceProxy::instance();
    const auto& balancing = BalancingUtils::instance();
    for (const auto& bd : BuildingProxy::instance().GetActiveBuildingDataList())
        if (bd && bd->IsBuilt() && !bd->paused)
            resources.SetUsingResources(balancing.GetUsingResourcesForActiveBuilding(bd->uid));
}

void CityGoesIntoForegroundCmd::PrintOverallBootTime() {
    const auto& log = LogProxy::instance();
    const auto ms = [](float seconds) { return static_cast<long long>(std::lround(seconds * 1000)); };
    const float now = static_cast<float>(mw::Time::realtimeSinceStartup());
    float summed = 0;
    // The spans are simply added, so time covered by two overlapping spans counts twice.
    for (const auto& [key, span] : log.bootTimeLog) summed += span.second - span.first;
    std::string text = fmt::format("Overall boot time {}\n", ms(now));
    for (const auto& [key, span] : log.bootTimeLog) {
        const float took = span.second - span.first;
        // The share refers to the sum of the logged spans, not to the overall boot time: spans of
        // 2 s and 6 s give 25% and 75%. Each share is rounded by itself, so they need not add up
        // to 100. A sum of zero gives 0 instead of a division by zero.
        const long long share = summed > 0 ? std::lround(took / summed * 100) : 0;
        text += fmt::format("{}: {}ms = {}%\n", key, ms(took), share);
    }
    text += fmt::format("Preloader Time: {}ms\n", ms(TimeUtil::PreloaderSceneStartTime));
    text += fmt::format("Preloader to MainScene Time: {}ms\n",
                        ms(TimeUtil::MainSceneStartTime - TimeUtil::PreloaderSceneStartTime));
    text += fmt::format("City load Time: {}ms\n", ms(TimeUtil::CityLoadEndTime - TimeUtil::CityLoadBeginTime));
    // What no span accounts for since the main scene started: at 12 s, with the scene started at 3
    // s and 8 s logged, 1000 ms remain. Overlapping spans can push the figure below zero.
    text += fmt::format("Undefined wait time: {}ms\n", ms(now - TimeUtil::MainSceneStartTime - summed));
    mw::Log::Debug("{}", text);
}

}  // namespace Vornhollow
