/*
 * Advances the models first, then works out income and shortages from their new state, and lets
 * the screen, log and save steps run last. Finished buildings, waiting popup actions and the log
 * timers are kept in the proxies, so the command itself carries nothing from one tick to the next
 * but references. The order in Run matters: a building completed in this tick is handled before
 * the income is computed, and the saves are staged after the models have changed.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"

#include <cmath>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuiltCompletedCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/SaveFilesTickCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/SettingsData.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

// The references are bound once and reused on every tick, so the four singletons must outlive this
// object.
TickCmd::TickCmd()
    : rproxy(ResourceProxy::instance()),
      pproxy(PlayerProxy::instance()),
      bproxy(BuildingProxy::instance()),
      bu(BalancingUtils::instance()) {}

void TickCmd::Run() {
    rproxy.OnTick();
    bproxy.OnTick();
    if (!bproxy.completedBuildingsByTick.empty()) {
        BuiltCompletedCmd().Run(bproxy.completedBuildingsByTick);
        // Without the clear, the same buildings would be completed again on the next tick.
        bproxy.completedBuildingsByTick.clear();
    }
    pproxy.OnTick();
    const auto* settings = pproxy.GetSettings();
    // While the settings are missing or cars are switched off, cars and helicopters do not
    // advance.
    if (settings && settings->settingCars) {
        CarProxy::instance().OnTick();
        HeliProxy::instance().OnTick();
    }
    CHFProxy::instance().OnTick();
    ParkingProxy::instance().OnTick();
    QuestProxy::instance().OnTick();
    PlayerTick();
    ResourcesTick();
    PopupTick();
    FpsTick();
    VideosTick();
    ScreenProxy::instance().OnTick();
    LogProxy::instance().OnTick();
    // TODO(KestruneProxy): KestruneProxy::instance().OnTick()
    SaveFilesTickCmd().Run();
    // TODO(TryLoadPaymentDataCmd): TryLoadPaymentDataCmd().Run(false)
    // TODO(SelvaneProxy): SelvaneProxy::instance().OnTick()
}

// Cash of exactly 45000 earns no starter bonus, while exactly 17 buildings still do. With the
// bonus, 200 rent, 60 transport, 40 parking and a multiplier of 2, the income is (300 + 200 + 60 +
// 40) * 2 = 1200.
void TickCmd::PlayerTick() {
    const bool starter = pproxy.SoftCurrency() < CASH_FOR_STARTER_BONUS &&
                         bproxy.CountBuildings(false) <= MAX_BUILDINGS_FOR_STARTER_BONUS;
    const float bonus = starter ? STARTER_BONUS : 0;
    // The idle rate comes from idle rent and its own multiplier alone; the starter bonus,
    // transport, parking and cash booster do not enter it.
    pproxy.SetCoinsIdle(bproxy.GetRentIdle() * pproxy.GetIdleCashMult());
    const float transport = PublicTransportationProxy::instance().CalculateIncomePerTick();
    const float parking = ParkingProxy::instance().CalculateIncomePerTick();
    const int multiplier = CashBoosterProxy::instance().GetCurrentMultiplier();
    // The starter bonus is multiplied with the rest.
    const float income = (bonus + bproxy.GetRentPerTick() + transport + parking) * static_cast<float>(multiplier);
    pproxy.SetIncomePerTick(income);
}

// Refreshes all production multipliers, then pauses at most one building. The pass ends at the
// first short resource in list order, so the next tick can judge the shortage again with that
// building's use gone.
void TickCmd::ResourcesTick() {
    for (const auto rt : ResourceTypeUtil::AllResources)
        rproxy.SetProductionMult(rt, pproxy.GetProductionMult(PlayerProxy::GetRewardForResourceType(rt)));
    if (!rproxy.HasBuildingWithUsingResources()) return;
    for (const auto rt : ResourceTypeUtil::AllResources) {
        // All three must hold: less than one unit left, something using it, and a stock that is
        // not rising. A resource at 0 with a positive tendency is left to recover.
        const bool shortage = rproxy.GetAvailable(rt) < 1 && rproxy.GetUsing(rt) > 0 && rproxy.GetTendencies(rt) <= 0;
        if (!shortage) continue;
        const int uid = GetBuildingToPause(rt);
        if (uid <= 0) return;
        PauseBuildingCmd().Run(uid, true, true);
        return;
    }
}

// The first pass looks for a building that uses this resource most, the second takes any that uses
// it at all, so buildings that need it little are spared while a better match exists. Within a
// pass the first in list order wins, not the largest consumer.
int TickCmd::GetBuildingToPause(ResourceType dominantResource) {
    const auto& buildings = bproxy.GetActiveBuildingDataList();
    // Empty records, paused buildings and unfinished ones are passed over; pausing them would free
    // nothing.
    const auto running = [](const BuildingProxy::Record& bd) { return bd && !bd->paused && bd->IsBuilt(); };
    for (const auto& bd : buildings)
        if (running(bd) && bu.GetUsingResourcesForActiveBuilding(bd->uid).dominantRT == dominantResource)
            return bd->uid;
    for (const auto& bd : buildings)
        if (running(bd) && bu.GetUsingResourcesForActiveBuilding(bd->uid).GetValueByType(dominantResource) > 0)
            return bd->uid;
    mw::Log::Warning("no building to pause for dominantResource {}", mw::EnumName(dominantResource));
    return -1;
}

void TickCmd::PopupTick() {
    auto& screen = ScreenProxy::instance();
    if (screen.ExecuteWhenNoPopupIsPresent.empty()) return;
    if (DefaultPopup::modalPopup) return;
    // A ride, the end sequence or a statue unlock switch the main camera off; actions wait for it to return.
    auto* camera = screen.mainCamera.TryGet();
    if (!camera || !camera->gameObject().activeSelf()) return;
    const auto action = screen.ExecuteWhenNoPopupIsPresent.front();
    // The action is copied out and removed before it runs, because it may queue further actions
    // and change the list. Running one per tick lets a popup it opens hold back the next.
    screen.ExecuteWhenNoPopupIsPresent.erase(screen.ExecuteWhenNoPopupIsPresent.begin());
    action();
}

// The gaps between two lines grow by 10 s each time.
void TickCmd::FpsTick() {
    auto& log = LogProxy::instance();
    const int now = TimeUtil::CurrentSec();
    // Without a positive average nothing is counted or moved, so the line is tried again on the
    // next tick.
    if (now <= log.nextFpsSendTimestamp || log.fpsAvg <= 0) return;
    const int n = ++log.totalTimesFpsWasSend;
    // The first line has n = 1 and moves the limit 10 s ahead, the second 20 s. The limit itself
    // is still too early, so the second line comes after 11 s at the soonest.
    log.nextFpsSendTimestamp = now + 10 * n;
    ServerLogCmd().Run("fps", static_cast<int>(std::lround(log.fpsAvg)), n);
}

void TickCmd::VideosTick() {
    auto& log = LogProxy::instance();
    const int now = TimeUtil::CurrentSec();
    // The field holds the time of the last check, so checks are at least 11 s apart.
    if (now - log.nextVideoCheckTimestamp <= 10) return;
    const int ready = AdsHandler::IsVideoReady() ? 1 : 0;
    // Only a change is logged; a state that stays the same adds no line.
    if (ready != log.nextVideoCheckFlag) {
        log.nextVideoCheckFlag = ready;
        ServerLogCmd().Run("videoAvailable", ready);
    }
    log.nextVideoCheckTimestamp = now;
}

void TickCmd::CodeTick() {
    // TODO(CodeProxy): CodeProxy.SetAlertShown() once cash is above 1,000,000 outside rides with the camera movable
}

}  // namespace Vornhollow
