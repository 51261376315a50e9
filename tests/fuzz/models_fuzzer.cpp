// Starts the player's and the event log's models from any saved text (the first byte picks which) and plays a few
// ticks, as a game would after reading a damaged or hand-edited file. The player must always have a city to play.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/GameSaveUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace {

using namespace Vornhollow;

void Player(const std::string& text) {
    auto& player = PlayerProxy::instance();
    player.playerData.reset();
    player.ReadData(text);
    if (!player.GetCityPlayerData()) std::abort();
    for (int tick = 0; tick < 3; ++tick) player.OnTick();
    player.AddIdleCashToCollect(3600, 100);
    player.ChangeSoftCurrency(-10);
    (void)player.GetSpeed();
}

void EventLog(const std::string& text) {
    mw::Services::Get().files->WriteText(LogProxy::SAVE_FILE, text);
    auto& log = LogProxy::instance();
    log.ReadData();
    log.ServerLog("boot", 1);
    log.IncrementSessionCounter();
    (void)log.NextSaveGameCounter();
    (void)log.LogDaysPlayed();
    log.SaveDataImmediately();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        mw::Time::Reset(1700000000);
        mw::Services::Get().UseMemory();
        return true;
    }();
    (void)ready;
    const auto input = mw::fuzz::Take(data, size);
    if (!input) return 0;
    const std::string text(input->text);
    if (input->pick % 2 == 0)
        Player(text);
    else
        EventLog(text);
    return 0;
}
