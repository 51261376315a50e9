/*
 * Raises a structure's level and charges for it only once the raise has succeeded. Check makes
 * sure the structure is known and its next level affordable; Run asks it again, then lets
 * ResourceProxy raise the level. Nothing is kept between calls: costs and multipliers are looked
 * up anew from the element's full name.
 */
#include "Vornhollow/Scripts/model/cmd/economy/LevelUpResourceStructureCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"

namespace Vornhollow {

std::optional<Refusal> LevelUpResourceStructureCmd::Check(int uid) const {
    auto& resources = ResourceProxy::instance();
    const StreetElement* element = StreetProxy::instance().GetStreetElementByUid(uid);
    // Both records are needed: the map element supplies the name for the multipliers, while the
    // resource data belongs to a producing structure, which BuyResourceStructureCmd registers on
    // purchase.
    if (!element || !resources.GetResourceDataByElementUid(uid))
        return Refusal{mw::LogLevel::Error, fmt::format("LevelUpResourceStructureCmd unknown structure {}", uid)};
    const float priceMult = BalanceMults::GetResourceStructurePriceMultByFullName(element->gameObject().name());
    const CurrencyData costs = resources.CalculateLevelUpCosts(uid, priceMult);
    if (!PlayerProxy::instance().CanAfford(costs))
        return Refusal::ShortOf(costs.type, "LevelUpResourceStructureCmd not enough cash", mw::LogLevel::Error);
    return std::nullopt;
}

void LevelUpResourceStructureCmd::Run(int uid) {
    mw::Log::Debug("LevelUpResourceStructureCmd {}", uid);
    if (const auto refusal = Check(uid)) return refusal->Report();
    auto& resources = ResourceProxy::instance();
    auto& player = PlayerProxy::instance();
    const std::string& name = StreetProxy::instance().GetStreetElementByUid(uid)->gameObject().name();
    const float priceMult = BalanceMults::GetResourceStructurePriceMultByFullName(name);
    const float productionMult = BalanceMults::GetResourceStructureProductionMultByFullName(name);
    // Worked out before the raise, while the costs still belong to the level being bought. Asked
    // for afterwards, they would be those of the level that follows.
    const CurrencyData costs = resources.CalculateLevelUpCosts(uid, priceMult);

    // A false means the top level was already reached. Returning here leaves the money alone,
    // since the deduction comes below.
    if (!resources.StructureUpgradeLevel(uid, productionMult))
        return mw::Log::Error("LevelUpResourceStructureCmd max level reached ");
    player.DeductCurrency(costs);
    ThirdPartyLogs::DeductCurrency(costs);
    auto& sound = SoundProxy::instance();
    sound.PlayOnce(resources.MaxUpgradeLevelReached(uid) ? SoundProxy::SND_MAX_REACHED : SoundProxy::SND_UPGRADE_POP);
    ScreenProxy::instance().HapticFeedbackLight();
    sound.PlayOnce(SoundProxy::SND_UPGRADE_POP);
    ServerLogCmd().Run("levelupresource");
}

}  // namespace Vornhollow
