/*
 * Opens a city by one of two ways that share one ending. Each Run asks its own Check first,
 * reports the refusal and stops if there is one, and otherwise goes through Unlock. The Checks
 * change nothing, so they can be asked beforehand without running the command.
 */
#include "Vornhollow/Scripts/model/cmd/city/UnlockCityCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {

namespace {

// Saves right after the unlock. RunByCurrency has deducted the price by then, so payment and city
// go into the same save.
void Unlock(int cityIndex, bool byProgress) {
    auto& player = PlayerProxy::instance();
    player.UnlockCity(cityIndex);
    player.SaveDataImmediately();
    auto& sound = SoundProxy::instance();
    sound.PlayOnce(SoundProxy::SND_DISTRICT);
    sound.PreloadRemoteAudio(cityIndex, 0);
    ThirdPartyLogs::OnUnlockCity(cityIndex, byProgress);
}

}  // namespace

std::optional<Refusal> UnlockCityCmd::CheckByCurrency(int cityIndex) const {
    const CurrencyData price = DistrictProxy::GetUnlockCityPrice(cityIndex);
    if (PlayerProxy::instance().CanAfford(price)) return std::nullopt;
    return Refusal::ShortOf(price.type, fmt::format("UnlockCityCmd not enough gems for city {}", cityIndex));
}

// City N is judged by city N - 1: city 3 opens once city 2 stands at 100 percent or more. When the
// earlier city has no player data, the pointer is null and the answer is a refusal too.
std::optional<Refusal> UnlockCityCmd::CheckByProgress(int cityIndex) const {
    const CityPlayerData* previous = PlayerProxy::instance().GetCityPlayerData(cityIndex - 1);
    if (previous && previous->GetBuildProgressPercent() >= 100) return std::nullopt;
    return Refusal{mw::LogLevel::Debug, fmt::format("UnlockCityCmd city {} is not finished", cityIndex - 1)};
}

void UnlockCityCmd::RunByCurrency(int cityIndex) {
    if (const auto refusal = CheckByCurrency(cityIndex)) return refusal->Report();
    auto& player = PlayerProxy::instance();
    const CurrencyData price = DistrictProxy::GetUnlockCityPrice(cityIndex);

    // Deduct before Unlock: the save inside Unlock would otherwise store the open city without its
    // payment.
    player.DeductCurrency(price);
    Unlock(cityIndex, false);
    ServerLogCmd().Run("unlockcityhc", mw::FloatText(price.value));
}

void UnlockCityCmd::RunByProgress(int cityIndex) {
    if (const auto refusal = CheckByProgress(cityIndex)) return refusal->Report();

    Unlock(cityIndex, true);
    ServerLogCmd().Run("unlockcityprogress");
    // TODO(SelvaneAddTagCmd): SelvaneAddTagCmd().Run(SelvaneTag::CITY, true);
}

}  // namespace Vornhollow
