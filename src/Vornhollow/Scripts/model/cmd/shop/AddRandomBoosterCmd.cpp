/*
 * Turns a full karma meter into one booster. Run draws a number to choose between a cash booster
 * and a karma booster, and each branch adds to the stock, resets the karma for the district level,
 * plays the sound and queues the notification. The karma branch first asks Candidates which kinds
 * are worth giving and falls back to the player's own random choice when there are none.
 */
#include "Vornhollow/Scripts/model/cmd/shop/AddRandomBoosterCmd.h"

#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterNotificationPopup.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Vornhollow {
namespace {

constexpr float kCashBoosterChance = 0.6f;  // above it, about 40 %
// Up to this district level a kind already in stock is not given again.
constexpr int kLevelThatRepeatsKinds = 8;

// A booster tied to no service always qualifies. One tied to a service needs a record of it with a
// value above zero, so a service the city has no record of rules its booster out.
bool ServiceNeedsIt(PlayerReward pr) {
    const CHFType service = CHFTypeUtil::GetCHFTypeForKarmaBooster(pr);
    if (service == CHFType::UNKNOWN) return true;
    const CHFData* record = CHFProxy::instance().GetCHFDataByType(service);
    return record && record->currentValue > 0;
}

std::vector<PlayerReward> Candidates(int districtLevel) {
    const auto& player = PlayerProxy::instance();
    std::vector<PlayerReward> candidates;
    for (const PlayerReward pr : PlayerRewardUtil::KarmaBoosters) {
        if (!ServiceNeedsIt(pr)) continue;
        const auto* booster = player.GetKarmaBooster(pr);
        // With one of a kind in stock, that kind is left out at level 8 and offered again at level
        // 9. A kind without a record counts as not in stock.
        if (districtLevel <= kLevelThatRepeatsKinds && booster && booster->quantity >= 1) continue;
        candidates.push_back(pr);
    }
    return candidates;
}

void AddCashBooster(int districtLevel) {
    auto& boosters = CashBoosterProxy::instance();
    const int id = boosters.GenerateRandomCashBoosterId();
    // The karma stays full: the player can collect again.
    if (!boosters.GetDataById(id)) return mw::Log::Error("invalid cash booster id generated {}", id);
    // Reached only with a valid id, so the karma is spent only when a booster is really added.
    boosters.AddCashBooster(id, 1);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_KARMA_COLLECT);
    PlayerProxy::instance().ResetKarma(districtLevel);
    BoosterNotificationPopup::ShowRandomReceivedWhenFree(id);
}

void AddKarmaBooster(int districtLevel) {
    auto& player = PlayerProxy::instance();
    const auto candidates = Candidates(districtLevel);
    PlayerReward received = PlayerReward::UNDEFINED;
    // Happens when no service needs help, or when at low levels each useful kind is already in
    // stock.
    if (candidates.empty()) {
        // May yield nothing; received then stays UNDEFINED and no notification is shown, though
        // the karma is reset and the sound plays.
        if (const auto* booster = player.AddRandomKarmaBooster()) received = booster->type;
        player.ResetKarma(districtLevel);
    } else {
        const PlayerReward pr =
            candidates[static_cast<std::size_t>(RandomUtils::Range(0, static_cast<int>(candidates.size())))];
        player.AddKarmaBoosters(pr, 1);
        received = pr;
        player.ResetKarma(districtLevel);
        ServerLogCmd().Run("genrandbooster", std::string(mw::EnumName(pr)));
    }
    if (received != PlayerReward::UNDEFINED) BoosterNotificationPopup::ShowRandomReceivedWhenFree(received);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_KARMA_COLLECT);
}

}  // namespace

void AddRandomBoosterCmd::Run() {
    const int districtLevel = DistrictProxy::instance().DistrictLevel();
    const float r = mw::Random::Shared().Value();
    // Value() above 0.6 gives a cash booster; 0.6 itself still gives a karma booster.
    if (r > kCashBoosterChance) return AddCashBooster(districtLevel);
    AddKarmaBooster(districtLevel);
}

}  // namespace Vornhollow
