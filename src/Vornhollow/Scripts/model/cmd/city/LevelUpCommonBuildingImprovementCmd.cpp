/*
 * Raises the improvement level of one building and pays for it. Run first asks Check, which
 * answers with a Refusal or with nothing, and on a refusal only reports it. Otherwise the price is
 * deducted and logged, BuildingProxy raises the level, and the values that depend on it are
 * brought up to date: the parking spaces of a parking building, and the CHF value and overall
 * satisfaction where the operation has a CHF type. Feedback, the server log and the statue check
 * come last.
 */
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/quests/CheckStatueUnlockCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// Every improvement level of a parking building is one more space.
void SetParkingSpaces(const BuildingData& building) {
    // The total is worked out afresh from the level, not counted up, so calling this twice for one
    // level gives the same result: level 3 is the starting number plus 3. It must run after the
    // level was raised, and does nothing if the building has no parking record.
    auto& parking = ParkingProxy::instance();
    ParkingData* data = parking.GetParking(building.uid);
    if (!data) return;
    data->totalParkingSpaces = ParkingProxy::GetStartParkinSpaces() + building.commonBuildingImprovedLevel;
    parking.SetDirty();
}

}  // namespace

// The first failing test decides the refusal, and an empty result means that Run may go ahead.
// Nothing is changed here, so it can be called just to ask.
std::optional<Refusal> LevelUpCommonBuildingImprovementCmd::Check(int buildingUid) const {
    const auto building = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    if (!building)
        return Refusal{mw::LogLevel::Error,
                       fmt::format("LevelUpCommonBuildingImprovementCmd no building {}", buildingUid)};
    if (building->MaxImprovementReached())
        return Refusal{mw::LogLevel::Debug, "LevelUpCommonBuildingImprovementCmd max reached"};
    const auto price = building->GetImprovementLevelupCosts();
    // The price is optional. An empty one is refused here, before the dereferences below and in
    // Run.
    if (!price) return Refusal{mw::LogLevel::Debug, "LevelUpCommonBuildingImprovementCmd not enough cash"};
    // This refusal carries the currency of the price, so the caller can tell which one is short.
    if (!PlayerProxy::instance().CanAfford(*price))
        return Refusal::ShortOf(price->type, "LevelUpCommonBuildingImprovementCmd not enough cash");
    if (!building->IsBuilt()) return Refusal{mw::LogLevel::Error, "LevelUpCommonBuildingImprovementCmd not built"};
    return std::nullopt;
}

void LevelUpCommonBuildingImprovementCmd::Run(int buildingUid) {
    if (const auto refusal = Check(buildingUid)) return refusal->Report();
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    const auto building = buildings.GetActiveBuildingDataByUid(buildingUid);
    // Check has just passed, so both the building and its price exist. The price is taken once,
    // before the raise, so the same amount is deducted and logged.
    const auto price = building->GetImprovementLevelupCosts();

    player.DeductCurrency(*price);
    ThirdPartyLogs::DeductCurrency(*price);
    buildings.LevelUpCommonBuildingImprovement(buildingUid);
    // Reads the new level through the record fetched above, so it has to follow the raise.
    if (building->buildingOperation == BuildingOperation::PARKING) SetParkingSpaces(*building);
    if (CHFTypeUtil::GetCHFTypeByBuildingOperation(building->buildingOperation) != CHFType::UNKNOWN) {
        UpdateCHFValueCmd().Run(buildingUid);
        UpdateOverallSatisfactionCmd().Run();
    }
    ScreenProxy::instance().HapticFeedbackLight();
    // Asked after the raise, so the step that arrives at the top level already plays the max
    // sound.
    SoundProxy::instance().PlayOnce(building->MaxImprovementReached() ? SoundProxy::SND_MAX_REACHED
                                                                      : SoundProxy::SND_UPGRADE_POP);
    ServerLogCmd().Run("levelupcommonbuildingimprovement");
    CheckStatueUnlockCmd().Run();
}

}  // namespace Vornhollow
