#include "Vornhollow/Scripts/cmd/lifecycle/CityGoesIntoForegroundCmd.h"

#include "Vornhollow/Scripts/cmd/lifecycle/CatchUpTicksCmd.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void CityGoesIntoForegroundCmd::Run() {
    mw::Log::Debug("CityGoesIntoForegroundCmd");
    // TODO(PlayerProxy): the guards: without allProxiesSetup the debug line "CityGoesIntoForegroundCmd wont continue
    // because app did not setup" (and, when not isAppPaused, "... because app was already in foreground"); when not
    // isAppPaused "CityGoesIntoForegroundCmd wont continue because app was already in foreground"; without
    // CityLoadedAndSetup() the error "CityGoesIntoForegroundCmd city not loaded, cant continue"
    // TODO(LogProxy): IncrementSessionCounter(); BootTimeLogBegin("CityGoesIntoForegroundCmd Run"); and when
    // appWentIntoForegroundTimestamp is still 0 (the first foreground of the run) set it to now, so that the first
    // "background" line counts from here and not from 1970
    // TODO(PlayerProxy): isAppPaused = false
    // TODO(DefaultPopup): when modalPopup is open, "CityGoesIntoForegroundCmd Will close popup " + its name, and Hide
    // TODO(PlayerProxy): range = GetTimeCityWentToBackground(city) cut to GetMaxIdleSec(); s = range.SecondsPassed();
    // Log::Debug("CityGoesIntoForeground secondsPassed {}", s)
    // TODO(CashBoosterProxy): cash = CashBoosterProxy.CalculateCash(range, PlayerProxy.IdleSoftCurrency() / 60)
    // TODO(QuestProxy): when s >= 60, not IsInTutorial and cash > 0 (no seconds are booked for no cash):
    // PlayerProxy.AddIdleCashToCollect(s, cash) > 0 queues CollectIdleCashPopup's Show with
    // ScreenProxy.AddExecuteWhenNoPopupIsPresent
    // TODO(PlayerProxy): when s > 2, CatchUpTicksCmd().Run(s - 1)
    SetUsingResources();
    // TODO(SoundProxy): SoundProxy::instance().PlayNextBackgroundMusic()
    auto& screen = ScreenProxy::instance();
    // TODO(DefaultPopup): only when no modal popup is open
    screen.EnableMovement(true);
    if (screen.mainCamera) screen.ActivateMainCam();
    screen.HideUi(false);
    // TODO(PlayerProxy): PlayerProxy.SetCityGoesIntoForeground()
    // TODO(AddDistrictMarkersCmd): AddDistrictMarkersCmd().Run()
    // TODO(LoadServerTimeCmd): LoadServerTimeCmd().Run()
    // TODO(SendKestruneEventCmd): SendKestruneEventCmd().Run("login")
    // TODO(WebPurchaser): on the web with ApiLoader.HasLogin, CheckPurchasesToComplete()
    // TODO(LogProxy): BootTimeLogEnd("CityGoesIntoForegroundCmd Run"); PrintOverallBootTime() in debug builds
    // TODO(SelvaneOnUpdateOffersCmd): TEST_IAP_PRODUCT_ID = BalanceGlobals::TEST_IAP
    // TODO(LogProxy): once per process (didSendBootData) the log line "boot" with the milliseconds since start
    // TODO(LogStreetElementProgressCmd): LogStreetElementProgressCmd.RunOnCityForeground()
}

void CityGoesIntoForegroundCmd::SetUsingResources() {
    // TODO(BuildingProxy): for each built, running building of GetActiveBuildingDataList(),
    // ResourceProxy.SetUsingResources(BalancingUtils.GetUsingResourcesForActiveBuilding(uid))
}

void CityGoesIntoForegroundCmd::PrintOverallBootTime() {
    // TODO(LogProxy): "Overall boot time " and the start-up timings with their shares, from LogProxy's timings and
    // TimeUtil's stamps
}

}  // namespace Vornhollow
