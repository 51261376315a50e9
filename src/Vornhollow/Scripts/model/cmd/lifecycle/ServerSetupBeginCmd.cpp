/*
 * Run first logs and flushes the setup line, then configures the remote settings service and
 * starts a fetch whose answer arrives in ApplyRemoteSettings. That callback writes straight into
 * static fields and proxies, so code that reads them earlier sees the values they held before. The
 * setup text is put together from the device service, with small helpers for the network, the time
 * zone and the processor. The device and remote settings services must both exist before Run,
 * because their pointers are dereferenced without a check.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerSetupBeginCmd.h"

#include <algorithm>
#include <cctype>

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

// None shares the final return with any value outside the listed cases, so the setup line always
// has a network field.
std::string NetworkName(mw::Reachability reach) {
    switch (reach) {
        case mw::Reachability::Carrier: return "carrier";
        case mw::Reachability::LocalNetwork: return "wifi";
        case mw::Reachability::None: break;
    }
    return "unknown";
}

// clang-format off
constexpr std::string_view kRemoteLine = "ServerSetupBeginCmd New settings loaded this session; update values accordingly.";
constexpr std::string_view kCachedLine = "ServerSetupBeginCmd No settings loaded this session; using cached values from a previous session.";
constexpr std::string_view kDefaultLine = "ServerSetupBeginCmd No settings loaded this session; using default values.";
// clang-format on

std::string_view OriginLine(mw::ConfigOrigin origin) {
    switch (origin) {
        case mw::ConfigOrigin::Remote: return kRemoteLine;
        case mw::ConfigOrigin::Cached: return kCachedLine;
        case mw::ConfigOrigin::Default: break;
    }
    return kDefaultLine;
}

}  // namespace

void ServerSetupBeginCmd::Run() {
    auto& log = LogProxy::instance();
    // This pair times the setup line and the start of the fetch, not the wait for its answer.
    log.BootTimeLogBegin("ServerSetupBeginCmd");
    SendSetupLog();
    auto& config = *mw::Services::Get().remoteConfig;
    config.SetEnvironmentId(mw::Configuration::Get().GetString("remoteConfigEnvironmentId"));
    config.SetCustomUserId(std::to_string(log.GetLogUserId()));
    // The ids and the callback are in place before Fetch, so the request starts with them and an
    // early answer still finds its handler.
    config.OnFetchCompleted(&ApplyRemoteSettings);
    config.Fetch();
    // TODO(LoadCountryCmd): LoadCountryCmd().Run()
    log.BootTimeLogEnd("ServerSetupBeginCmd");
}

// The fields are told apart by position alone: version, platform, language, a fixed "-", model,
// bundle id, network, time zone offset, tracking id, architecture. Adding or dropping one shifts
// all that follow it.
std::string ServerSetupBeginCmd::SetupText() {
    const auto& device = *mw::Services::Get().device;
    const std::string trackingUserId;  // TODO(KestruneProxy): KestruneProxy::instance().GetKestruneUserid()
    return device.AppVersion() + "/" + device.Platform() + "/" + device.SystemLanguage() + "/-/" +
           device.DeviceModel() + "/" + device.BundleId() + "/" + NetworkName(device.Reach()) + "/" +
           std::to_string(TimezoneOffset()) + "/" + trackingUserId + "/" + GetArchitecture();
}

void ServerSetupBeginCmd::SendSetupLog() {
    // Escaping the whole text keeps a ";" in a device string from being taken for the separator
    // between the log line's fields.
    ServerLogCmd().Run("setup", mw::Http::Escape(SetupText()));
    // Flushing here sends the line on its way before the fetch begins, so it does not depend on a
    // "logUrl" setting that arrives later.
    LogProxy::instance().FlushMessages();
}

// The name only decides between ARM and x86, and the flag picks the width: "aarch64" with true
// gives "ARM64", "ARMv7" with false gives "ARM". Any name without either ARM word, even an empty
// one, counts as x86.
std::string ServerSetupBeginCmd::ArchitectureOf(std::string_view processorType, bool is64Bit) {
    std::string upper(processorType);
    // Taking the character as unsigned matters, because std::toupper is undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // Linux names 64-bit ARM "aarch64", without the word.
    const bool arm = upper.find("ARM") != std::string::npos || upper.find("AARCH64") != std::string::npos;
    if (arm) return is64Bit ? "ARM64" : "ARM";
    return is64Bit ? "x86_64" : "x86";
}

std::string ServerSetupBeginCmd::GetArchitecture() {
    // The pointer size describes the running process, not the device: a 32-bit build on a 64-bit
    // ARM processor reports "ARM".
    return ArchitectureOf(mw::Services::Get().device->ProcessorType(), sizeof(void*) == 8);
}

int ServerSetupBeginCmd::TimezoneOffset() { return mw::Services::Get().device->TimeZoneOffsetSeconds(); }

// Runs for every origin, cached and default values included. Each setting is copied only if its
// key exists, so a missing key leaves the field as it was instead of resetting it to zero or an
// empty string.
void ServerSetupBeginCmd::ApplyRemoteSettings(mw::ConfigOrigin origin) {
    mw::Log::Debug("{}", OriginLine(origin));
    const auto& config = *mw::Services::Get().remoteConfig;
    // Keys must match the remote names letter for letter, unusual spellings such as
    // "lastVidTresholdSec" included; a key that differs simply counts as missing.
    const auto has = [&](const char* key) { return config.HasKey(key); };
    auto& player = PlayerProxy::instance();

    if (has("EnableDoubleCashBooster"))
        PlayerProxy::ENABLE_DOUBLE_CASH_BOOSTER = config.GetBool("EnableDoubleCashBooster");
    if (has("giveGemsForLastVid")) BalanceGlobals::GIVE_GEM_FOR_LAST_VID = config.GetBool("giveGemsForLastVid");
    if (has("lastVidTresholdSec")) BalanceGlobals::LAST_VID_TRESHOLD_SEC = config.GetInt("lastVidTresholdSec");
    if (has("IgnoreQuestNames")) QuestProxy::IGNORE_QUEST_NAMES = config.GetString("IgnoreQuestNames");
    if (has("EnableGamesave")) BalanceGlobals::ENABLE_GAMESAVE = config.GetBool("EnableGamesave");
    if (has("hcCostsBalancing")) BalanceGlobals::ReplaceHcCostsBalance(config.GetString("hcCostsBalancing"));
    if (has("enableNotifications")) BalanceGlobals::ENABLE_NOTIFICATIONS = config.GetBool("enableNotifications");
    if (has("askForRating")) PlayerProxy::ENABLE_ASK_FOR_RATING = config.GetBool("askForRating");
    if (has("audioUrl")) SoundProxy::instance().remoteUrl = config.GetString("audioUrl");
    if (has("discordUrl")) player.discordUrl = config.GetString("discordUrl");
    if (has("chatUrl")) {
        // TODO(ChatProxy): ChatProxy::instance().url = config.GetString("chatUrl")
    }
    if (has("logUrl")) LogProxy::instance().uploadUrl = config.GetString("logUrl");
    if (has("enableCheatDetection")) player.enableTimeCheatDetection = config.GetBool("enableCheatDetection");
    if (has("codeUrl")) {
        // TODO(CodeProxy): CodeProxy::instance().SetGenerateCodeUrl(config.GetString("codeUrl"))
    }
    if (has("uploadProgressUrl")) player.uploadProgressUrl = config.GetString("uploadProgressUrl");
    if (has("customTimeUrl")) player.timeUrl = config.GetString("customTimeUrl");
    if (has("enableFirstOffer")) BalanceGlobals::ENABLE_OFFERS = config.GetBool("enableFirstOffer");
    if (has("buildTimeMultV3")) BalanceGlobals::BUILDTIME_MULT = config.GetFloat("buildTimeMultV3");
    if (has("instanceDistrictUnlockPrice"))
        BalanceGlobals::INSTANT_DISTRICT_UNLOCK_PRICE = config.GetInt("instanceDistrictUnlockPrice");
    if (has("testIap")) BalanceGlobals::TEST_IAP = config.GetString("testIap");
    // Set after the copies and whatever the origin, so it tells that this pass has run, not that
    // new settings came from the server.
    BalanceGlobals::DID_APPLY_SETTINGS = true;
    if (BalanceGlobals::ENABLE_NOTIFICATIONS && player.grantedNotifications == GrantedNotification::UNKNOWN) {
        // TODO(RegisterNotificationCmd): RegisterNotificationCmd().Run() without a completion callback
    }
}

}  // namespace Vornhollow
