/*
 * Pays the parts of a quest reward one after another and logs them together. Karma goes straight
 * to the player, while gems and cash share Pay, which credits the purse, tells the analytics and
 * plays the till. A missing reward ends the run before anything is paid or logged.
 */
#include "Vornhollow/Scripts/model/cmd/quests/CollectCurrentQuestRewardCmd.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

// Whole amounts as whole numbers, however large: the log line is read by people.
std::string PlainNumber(float value) {
    // 1500000 is written as 1500000 and 2.5 stays 2.5. The bound keeps the cast within 64 bits,
    // and neither NaN nor infinity gets past the two tests.
    if (value == std::floor(value) && std::fabs(value) < 9e15f) return std::to_string(static_cast<std::int64_t>(value));
    return fmt::format("{}", value);
}

void Pay(Currency type, float amount, const std::string& source, const std::string& kind) {
    const CurrencyData paid(type, amount);
    PlayerProxy::instance().PayReward(paid, kind, source);
    ThirdPartyLogs::ChangeCurrency(paid);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_CASH_REGISTER);
}

}  // namespace

void CollectCurrentQuestRewardCmd::Run(const std::optional<QuestReward>& reward, const std::string& source,
                                       const std::string& kind) {
    if (!reward) return mw::Log::Debug("CollectCurrentQuestRewardCmd no reward");
    // A part of zero or less is skipped without a sound, but still appears in the log line below.
    if (reward->karma > 0) {
        PlayerProxy::instance().IncKarma(reward->karma);
        SoundProxy::instance().PlayOnce(SoundProxy::SND_KARMA_COLLECT);
    }
    if (reward->hc > 0) Pay(Currency::HARD, reward->hc, source, kind);
    if (reward->sc > 0) Pay(Currency::SOFT, reward->sc, source, kind);
    ServerLogCmd().Run("collectQuestReward", "X",
                       fmt::format("{}/{}/{}/1", reward->karma, PlainNumber(reward->hc), PlainNumber(reward->sc)));
}

}  // namespace Vornhollow
