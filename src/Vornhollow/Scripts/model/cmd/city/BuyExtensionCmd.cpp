/*
 * Buys a single extension: Check looks up the building and the extension and compares price with
 * cash, and Run goes on only when it finds no objection. Run then pays, activates the extension
 * and passes the news on to aircraft, quests, resource use and effects. These later steps depend
 * on the activation having happened. The extension's short name drives most of them, as it selects
 * the price, the helipad step, the quest subject and the blinking part.
 */
#include "Vornhollow/Scripts/model/cmd/city/BuyExtensionCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuildingUse.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/BlinkExtensionCmd.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

// Translates a short name into the subject a quest can ask for. An extension without a subject of
// its own is reported as ANY.
QuestElementType QuestSubject(std::string_view shortName) {
    if (shortName == ElementNameUtil::ANTENNA_SHORTNAME) return QuestElementType::EXTENSION_ANTENNA;
    if (shortName == ElementNameUtil::HELIPAD_SHORTNAME) return QuestElementType::EXTENSION_HELIPAD;
    if (shortName == ElementNameUtil::SOLARPANELS_SHORTNAME) return QuestElementType::EXTENSION_SOLARPANELS;
    return QuestElementType::ANY;
}

}  // namespace

// Changes nothing, so it can be called just to ask. Each test relies on the one before: the
// extension is looked up in the building's record, and the price needs the extension's short name.
std::optional<Refusal> BuyExtensionCmd::Check(int buildingUid, int extensionUid) const {
    const auto building = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    if (!building)
        return Refusal{mw::LogLevel::Error,
                       fmt::format("BuyExtensionCmd no buildingData for buildingUid {}", buildingUid)};
    const ExtensionData* extension = building->GetExtensionDataByUid(extensionUid);
    if (!extension)
        return Refusal{mw::LogLevel::Error,
                       fmt::format("BuyExtensionCmd no extensionData for extensionUid {}", extensionUid)};
    // Bought is bought: paying again would buy nothing.
    if (extension->active)
        return Refusal{mw::LogLevel::Error, fmt::format("BuyExtensionCmd extension already active {}", extensionUid)};
    // Refuses only when the price is above the cash: at a price of 300, a player with 300 can buy
    // and one with 299 cannot.
    if (BalancingUtils::instance().CalculateExtensionPrice(buildingUid, extension->shortName) >
        PlayerProxy::instance().SoftCurrency())
        return Refusal::ShortOf(Currency::SOFT, "BuyExtensionCmd not enough cash", mw::LogLevel::Warning);
    return std::nullopt;
}

void BuyExtensionCmd::Run(int buildingUid, int extensionUid) {
    mw::Log::Debug("BuyExtensionCmd buildingUid {}, extensionUid {}", buildingUid, extensionUid);
    if (const auto refusal = Check(buildingUid, extensionUid)) return refusal->Report();
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    // The record and the extension are used without a null test from here on, because Check has
    // just found both.
    const auto building = buildings.GetActiveBuildingDataByUid(buildingUid);
    // Copied into a string of its own, since it is needed until the last line, long after the
    // activation has changed the extension.
    const std::string shortName = building->GetExtensionDataByUid(extensionUid)->shortName;
    // Worked out before the activation, by the same call that Check compared with the cash.
    const float price = BalancingUtils::instance().CalculateExtensionPrice(buildingUid, shortName);

    mw::Log::Debug("BuyExtensionCmd begin currency savings");
    player.DeductSoftCurrency(price);
    ThirdPartyLogs::DeductCurrency(CurrencyData(Currency::SOFT, price));
    mw::Log::Debug("BuyExtensionCmd begin activating extension");
    buildings.ActivateExtension(buildingUid, extensionUid);
    mw::Log::Debug("BuyExtensionCmd begin changing heli if possive");
    // Other extensions leave the aircraft list and its total untouched.
    if (shortName == ElementNameUtil::HELIPAD_SHORTNAME) {
        // Counted from the list: a second pad's aircraft would never join the tick if only the new ones counted.
        auto& helis = HeliProxy::instance();
        helis.AddHelisAtHelipads();
        helis.SetTotalHelis(static_cast<int>(helis.heliDataList.size()));
    }
    QuestProxy::instance().CompleteTask(QuestJobType::BUY_EXTENSION, QuestSubject(shortName), -1);
    // A utility extension lowers the use of a running building; a paused one keeps using nothing.
    BuildingUse::Refresh(buildingUid);
    ScreenProxy::instance().HapticFeedbackLight();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BUILDING_ADDED);
    BlinkExtensionCmd().Run(buildingUid, shortName);
    ServerLogCmd().Run("buyextension", shortName);
}

}  // namespace Vornhollow
