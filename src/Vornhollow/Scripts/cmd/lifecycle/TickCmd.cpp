#include "Vornhollow/Scripts/cmd/lifecycle/TickCmd.h"

#include "Vornhollow/Scripts/cmd/lifecycle/SaveFilesTickCmd.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

void TickCmd::Run() {
    // TODO(ResourceProxy): ResourceProxy::instance().OnTick()
    // TODO(BuildingProxy): BuildingProxy::instance().OnTick(); BuiltCompletedCmd().Run(completedBuildingsByTick),
    // then the list emptied
    // TODO(PlayerProxy): PlayerProxy::instance().OnTick()
    // TODO(CarProxy): CarProxy::instance().OnTick() and HeliProxy::instance().OnTick() while settingCars is on
    // TODO(CHFProxy): CHFProxy::instance().OnTick(), then ParkingProxy::instance().OnTick()
    // TODO(QuestProxy): QuestProxy::instance().OnTick()
    PlayerTick();
    ResourcesTick();
    PopupTick();
    FpsTick();
    VideosTick();
    ScreenProxy::instance().OnTick();
    // TODO(LogProxy): LogProxy::instance().OnTick()
    // TODO(KestruneProxy): KestruneProxy::instance().OnTick()
    SaveFilesTickCmd().Run();
    // TODO(TryLoadPaymentDataCmd): TryLoadPaymentDataCmd().Run(false)
    // TODO(SelvaneProxy): SelvaneProxy::instance().OnTick()
}

void TickCmd::PlayerTick() {
    // TODO(PlayerProxy): the starter bonus (300 while the city's cash is below 45,000 and BuildingProxy.CountBuildings
    // (false) is at most 17), PlayerProxy.SetCoinsIdle(BuildingProxy.GetRentIdle() * GetIdleCashMult()), and
    // PlayerProxy.SetIncomePerTick((bonus + GetRentPerTick() + transport + parking) * cash booster multiplier)
}

void TickCmd::ResourcesTick() {
    // TODO(ResourceProxy): the production multipliers of electricity, water and garbage from PlayerProxy, then for
    // the first short utility (available below 1, use above 0, tendency 0 or less) PauseBuildingCmd.Run(
    // GetBuildingToPause(utility), true, true) when that is above 0
}

int TickCmd::GetBuildingToPause(int /*dominantResource*/) {
    // TODO(BuildingProxy): the first built, running building whose dominant utility is the short one, else the first
    // that uses it at all, else the warning "no building to pause for dominantResource " + its name
    return -1;
}

void TickCmd::PopupTick() {
    auto& screen = ScreenProxy::instance();
    if (screen.ExecuteWhenNoPopupIsPresent.empty()) return;
    // TODO(DefaultPopup): return while DefaultPopup::modalPopup is set
    // A ride, the end sequence or a statue unlock switch the main camera off; actions wait for it to return.
    auto* camera = screen.mainCamera.TryGet();
    if (!camera || !camera->gameObject().activeSelf()) return;
    const auto action = screen.ExecuteWhenNoPopupIsPresent.front();
    screen.ExecuteWhenNoPopupIsPresent.erase(screen.ExecuteWhenNoPopupIsPresent.begin());
    action();
}

void TickCmd::FpsTick() {
    // TODO(LogProxy): when now is past nextFpsSendTimestamp and fpsAvg is above 0, n = ++totalTimesFpsWasSend,
    // nextFpsSendTimestamp = now + 10 * n, and the log line "fps" with the rounded average and n
}

void TickCmd::VideosTick() {
    // TODO(AdsHandler): every 10 s the log line "videoAvailable" when AdsHandler.IsVideoReady() changed
}

void TickCmd::CodeTick() {
    // TODO(CodeProxy): CodeProxy.SetAlertShown() once cash is above 1,000,000 outside rides with the camera movable
}

}  // namespace Vornhollow
