/*
 * Sells a building in two stages: Check decides without changing anything, and Run repeats that
 * check before it touches the purse. After payment the building gets its active record, which the
 * rest of Run works on. The two currencies then part ways: gems end the construction on the spot,
 * while cash leaves a build time that a booster and a quest job can shorten. Both ways meet again
 * for the quest, the fall animation and the city-wide updates, which take no arguments and so have
 * to follow the activation to count the new building.
 */
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/UpdateBuildCityProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdatePopulationCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AnimateBuildingFallCmd.h"
#include "Vornhollow/Scripts/model/cmd/quests/CheckStatueUnlockCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCarDistributionCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateParkingCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {

namespace {

// Shared by Check and Run, so the amount tested and the amount charged come from the same
// calculation.
CurrencyData PriceOf(BuildingReferences& building, Currency currency) {
    return {currency, BalancingUtils::instance().GetPriceForBuilding(building, currency)};
}

}  // namespace

// The tests run in a fixed order and the first failure is the one reported: a player short of cash
// hears about the cash, even if no residents building stands yet. The price needs the building
// reference, so the unknown uid has to be ruled out first.
std::optional<Refusal> BuyBuildingCmd::Check(int buildingUid, Currency currency) const {
    auto& buildings = BuildingProxy::instance();
    BuildingReferences* building = buildings.GetBuildingRefByUid(buildingUid);
    if (!building) return Refusal{mw::LogLevel::Error, fmt::format("BuyBuildingCmd unknown building {}", buildingUid)};
    if (!PlayerProxy::instance().CanAfford(PriceOf(*building, currency)))
        return Refusal::ShortOf(currency, "not enough cash");
    if (buildings.GetActiveBuildingDataByUid(buildingUid))
        return Refusal{mw::LogLevel::Warning, "cant buy building. already owned owned."};
    // Applies just while the player owns nothing: the first building must be a residents building.
    // With one building owned, the other kinds pass.
    if (building->GetBuildingOperation() != BuildingOperation::RESIDENTS &&
        buildings.GetActiveBuildingDataList().empty())
        return Refusal{mw::LogLevel::Warning,
                       "BuyBuildingCmd cant build1",
                       {},
                       "Alert/alert_need_at_least_one_residents_building",
                       true};
    return std::nullopt;
}

void BuyBuildingCmd::Run(int buildingUid, Currency currency, bool useQuestBuilderJob) {
    if (const auto refusal = Check(buildingUid, currency)) return refusal->Report();
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    // Not tested for null again, since Check has already refused a uid without a building.
    BuildingReferences* building = buildings.GetBuildingRefByUid(buildingUid);
    const CurrencyData price = PriceOf(*building, currency);
    const BuildingOperation operation = building->GetBuildingOperation();
    mw::Log::Debug("BuyBuildingCmd {}, currency {}", buildingUid, mw::EnumName(currency));

    player.DeductCurrency(price);
    ThirdPartyLogs::DeductCurrency(price);
    buildings.ActivateBuilding(buildingUid);
    ScreenProxy::instance().HapticFeedbackLight();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BUILDING_ADDED);
    buildings.PauseBuilding(buildingUid, false);
    MarkerProxy::instance().RemoveMarker(buildingUid);

    // Fetched after ActivateBuilding on purpose: Check made sure that no record existed before it.
    const auto record = buildings.GetActiveBuildingDataByUid(buildingUid);
    if (currency == Currency::HARD) {
        // No construction tick will finish this building, so the steps of a completion are done
        // here: the event, the scaffolding and the resource use. The scaffolding goes at once,
        // without the blinking of BuiltCompletedCmd.
        record->tickLeftToBuild = 0;
        buildings.TriggerEvent(BuildingProxy::EVENT_BUILDING_COMPLETED, buildingUid);
        building->RemoveScaffolding();
        ResourceProxy::instance().SetUsingResources(
            BalancingUtils::instance().GetUsingResources(*building, record->GetApartmentsLevel()));
    } else {
        // The booster and the builder job are independent and can both apply: a build time of 400
        // ticks would go to 200 and then to 100. The job is used up only if the caller asked for
        // it and it is the current one, so a gem purchase never spends it.
        if (player.BoosterIsActive(PlayerReward::KARMA_HALF_BUILDTIME)) buildings.CutBuildtimeInHalf(buildingUid);
        auto& quests = QuestProxy::instance();
        if (useQuestBuilderJob && quests.CompareCurrentJob(QuestJobType::BUILDER_JOB, QuestElementType::ANY, -1)) {
            buildings.CutBuildtimeInHalf(buildingUid);
            quests.CompleteTask(QuestJobType::BUILDER_JOB, QuestElementType::BUILDING, -1);
        }
        // A building that needs no construction runs from now on: its use would otherwise wait for the next
        // return to the game.
        if (record->IsBuilt())
            ResourceProxy::instance().SetUsingResources(
                BalancingUtils::instance().GetUsingResourcesForActiveBuilding(buildingUid));
    }
    QuestProxy::instance().CompleteTask(QuestJobType::BUY_BUILDING, QuestElementType::ANY, buildingUid);
    AnimateBuildingFallCmd().Run(buildingUid);
    UpdateBuildCityProgressCmd().Run();
    UpdatePopulationCmd().Run();
    UpdateOverallSatisfactionCmd().Run();
    UpdateCarDistributionCmd().Run();
    UpdateCHFValueCmd().Run();
    UpdateParkingCmd().Run();
    CheckStatueUnlockCmd().Run();
    // TODO(CheckRateAppCmd), TODO(CheckJackpotCmd): each one's Run(), in this order.
    TSequence::Sequence()->SetDelay(1).AppendCallback([] { AddDistrictMarkersCmd().Run(); });
    const std::string currencyName(mw::EnumName(currency));
    ServerLogCmd().Run("buybuilding", std::string(mw::EnumName(operation)),
                       currencyName + "_" + currencyName + "_" + mw::FloatText(price.value));
}

}  // namespace Vornhollow
