/*
 * Checks that ServerSetupBeginCmd queues one escaped line about the device, passes the user id to
 * the remote config, and applies fetched settings one frame later. Device and Config put their
 * objects into mw::Services, where the command finds them, so they have to be called before Run.
 * The engine is reset before and after each case, and the user id comes from a save loaded into
 * LogProxy.
 */
#include <nlohmann/json.hpp>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerSetupBeginCmd.h"
#include "engine/Engine.h"
#include "engine/core/Records.h"
#include "engine/services/FixedDevice.h"
#include "engine/services/LocalRemoteConfig.h"

namespace Vornhollow {
namespace {

class ServerSetupBeginCmdTest : public SaveStoreTest {
protected:
    ServerSetupBeginCmdTest() {
        mw::Engine::Reset();
        files_->WriteText(LogProxy::SAVE_FILE, "{\"userId\":77}");
        LogProxy::instance().ReadData();
    }
    ~ServerSetupBeginCmdTest() override { mw::Engine::Reset(); }

    void Device(mw::FixedDevice::Facts facts) {
        // The service holder takes over the device. Facts that a case leaves out of its
        // initialiser keep their defaults.
        mw::Services::Get().device.Set(std::make_unique<mw::FixedDevice>(std::move(facts)));
    }
    mw::LocalRemoteConfig& Config(const char* json) {
        auto config = std::make_unique<mw::LocalRemoteConfig>(mw::Json::parse(json));
        // Taken before the move: the config stays at the same heap address, so the caller can
        // still question it after the service holder owns it. The reference is valid as long as
        // that config lives.
        auto& ref = *config;
        mw::Services::Get().remoteConfig.Set(std::move(config));
        return ref;
    }
};

TEST_F(ServerSetupBeginCmdTest, TheSetupLineDescribesTheDeviceEscapedAsAWhole) {
    Device({.appVersion = "2.9.8",
            .bundleId = "app.marrowick",
            .platform = "Android",
            .systemLanguage = "German",
            .deviceModel = "Phone X",
            .reach = mw::Reachability::Carrier,
            .processorType = "ARMv8 64-bit",
            .timeZoneOffsetSeconds = 3600});
    // Ten fields joined by slashes. With these facts the fourth comes out as a dash and the ninth
    // as empty, and the processor text is reduced to ARM64.
    EXPECT_EQ(ServerSetupBeginCmd::SetupText(), "2.9.8/Android/German/-/Phone X/app.marrowick/carrier/3600//ARM64");
    auto& config = Config("{}");
    ServerSetupBeginCmd().Run();
    const auto& lines = LogProxy::instance().ldata->newMsg;
    ASSERT_EQ(lines.size(), 1u);
    // The separators are escaped too (%2F), so the text is joined first and escaped once. Only the
    // end is compared, since the line opens with the stamp and balance fields.
    EXPECT_TRUE(lines[0].ends_with(
        ";setup;2.9.8%2FAndroid%2FGerman%2F-%2FPhone%20X%2Fapp.marrowick%2Fcarrier%2F3600%2F%2FARM64>"))
        << lines[0];
    EXPECT_EQ(config.customUserId(), "77");
}

TEST_F(ServerSetupBeginCmdTest, ArchitectureAndNetworkNames) {
    EXPECT_EQ(ServerSetupBeginCmd::ArchitectureOf("aarch64", true), "ARM64");
    EXPECT_EQ(ServerSetupBeginCmd::ArchitectureOf("ARM64", true), "ARM64");
    EXPECT_EQ(ServerSetupBeginCmd::ArchitectureOf("armv7l", false), "ARM");
    EXPECT_EQ(ServerSetupBeginCmd::ArchitectureOf("i686", false), "x86");
    for (const auto& [reach, name] :
         {std::pair{mw::Reachability::LocalNetwork, "/wifi/"}, std::pair{mw::Reachability::None, "/unknown/"}}) {
        Device({.reach = reach});
        // The slashes in the searched name make it match a whole field, not a part of one.
        EXPECT_NE(ServerSetupBeginCmd::SetupText().find(name), std::string::npos);
    }
}

TEST_F(ServerSetupBeginCmdTest, OnlyTheKeysTheFetchHoldsAreAppliedWhenItArrives) {
    Device({});
    // Four usable keys and one whose text is not JSON; the remaining settings are absent.
    Config(R"({"lastVidTresholdSec": 600, "logUrl": "http://127.0.0.1:1/log", "audioUrl": "http://a/?path=",
               "buildTimeMultV3": 0.5, "hcCostsBalancing": "{not json"})");
    // A copy, not a reference, so the last check compares with the state before the fetch.
    const auto before = BalanceGlobals::HcCostsBalance;
    ServerSetupBeginCmd().Run();
    EXPECT_EQ(BalanceGlobals::LAST_VID_TRESHOLD_SEC, 3600);  // nothing before the fetch completes
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_EQ(BalanceGlobals::LAST_VID_TRESHOLD_SEC, 600);
    EXPECT_EQ(LogProxy::instance().uploadUrl, "http://127.0.0.1:1/log");
    EXPECT_EQ(SoundProxy::instance().remoteUrl, "http://a/?path=");
    EXPECT_EQ(BalanceGlobals::BUILDTIME_MULT, 0.5f);
    // This setting and the next have no key in the config, so the fetch must leave them as they
    // are.
    EXPECT_TRUE(BalanceGlobals::GIVE_GEM_FOR_LAST_VID);
    EXPECT_EQ(BalanceGlobals::INSTANT_DISTRICT_UNLOCK_PRICE, 5);
    EXPECT_TRUE(BalanceGlobals::DID_APPLY_SETTINGS);
    // The malformed text leaves the whole table untouched and does not stop the other keys from
    // being applied.
    EXPECT_EQ(mw::ToJson(BalanceGlobals::HcCostsBalance), mw::ToJson(before));
}

}  // namespace
}  // namespace Vornhollow
