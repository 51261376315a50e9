/*
 * Checks which game events reach the attribution SDK and the social SDK, with what names and
 * values, and in what order. Two recording fakes take the place of the SDKs in the service
 * registry and write each call as a line into one shared list. Tests call the logging functions
 * and compare the whole list, so an extra event fails just as a missing one does. The last test
 * also plays the SDK's part by calling the stored receiver, and reads what arrives in the game's
 * log.
 */
#include <gtest/gtest.h>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/utils/MWAttributionObjectScript.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AttributionSdk.h"

namespace Vornhollow {
namespace {

// One list for both SDKs, so the order between them is checked too. It outlives a single test, so
// the fixture clears it.
std::vector<std::string> sent;  // "attribution <name> <values>" and "social <name> <parameters>"

// Turns calls into lines of text. Methods with an empty body record nothing, so no test depends on
// them.
class RecordingAttribution : public mw::AttributionSdk {
public:
    void SetDebug(bool) override {}
    void Init(const std::string& key, const std::string& appId, Receiver receiver) override {
        sent.push_back("init " + key + " " + appId);
        // Kept so that a test can deliver conversion data itself, as the SDK would later.
        this->receiver = std::move(receiver);
    }
    void Start() override { sent.push_back("start"); }
    void RequestConversionData() override { sent.push_back("request"); }
    void SetCustomerUserId(const std::string& id) override { sent.push_back("user " + id); }
    void SetCurrencyCode(const std::string&) override {}
    void SendEvent(const std::string& name, const Values& values) override {
        std::string text = "attribution " + name;
        for (const auto& [key, value] : values) text.append(" ").append(key).append("=").append(value);
        sent.push_back(text);
    }
    void SendTutorialCompleted() override { sent.push_back("attribution tutorial"); }
    Values ParseConversionData(const std::string& data) const override {
        // The one input that parses to nothing. Every other text gives the same single value,
        // whatever it contains.
        if (data == "garbage") return {};
        return {{"campaign", "winter"}};
    }
    Receiver receiver;
};

class RecordingSocial : public mw::SocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(const std::string&, const std::string&, const std::string&, std::function<void()>) override {}
    void ActivateApp() override {}
    void SetAdvertiserTracking(bool) override {}
    void LogAppEvent(const std::string& name, const Parameters& parameters) override {
        std::string text = "social " + name;
        for (const auto& [key, value] : parameters) {
            text += " " + key + "=";
            // Numbers are cut to whole ones, so a level of 4.0 is recorded as 4 and not as
            // 4.000000.
            text += std::holds_alternative<double>(value) ? std::to_string(int(std::get<double>(value)))
                                                          : std::get<std::string>(value);
        }
        sent.push_back(text);
    }
    void LogTutorialCompleted() override { sent.push_back("social tutorial"); }
    // Starts as true so that social events pass; a test clears it to act as an SDK that is not
    // ready yet.
    bool initialized = true;
};

// Adds the two fakes to the save store fixture, which the log of the last test needs for its file.
class ThirdPartyLogsTest : public SaveStoreTest {
protected:
    ThirdPartyLogsTest() {
        sent.clear();
        auto attribution = std::make_unique<RecordingAttribution>();
        auto social = std::make_unique<RecordingSocial>();
        // The plain pointers are taken before the move, because the unique pointers are empty
        // afterwards and the registry owns the objects.
        attribution_ = attribution.get();
        social_ = social.get();
        mw::Services::Get().attribution.Set(std::move(attribution));
        mw::Services::Get().social.Set(std::move(social));
    }
    ~ThirdPartyLogsTest() override { mw::Engine::Reset(); }
    RecordingAttribution* attribution_;
    RecordingSocial* social_;
};

TEST_F(ThirdPartyLogsTest, CountedVideoEventsFollowThePlainOneAtTheirThresholds) {
    // A count of 2 is no threshold and sends only the plain event. A count of 5 sends the plain
    // event to both SDKs first and then the one with the number. The parameter is spelled Location
    // for one SDK and location for the other.
    ThirdPartyLogs::OnRewardedVideoCompleted("idle", 2);
    ThirdPartyLogs::OnRewardedVideoCompleted("idle", 5);
    ThirdPartyLogs::OnRewardedVideoFailed("shop");
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "attribution Video Reward Complete Location=idle", "social Video Reward Complete location=idle",
                  "attribution Video Reward Complete Location=idle", "social Video Reward Complete location=idle",
                  "attribution Video Reward Complete 5 Location=idle", "social Video Reward Complete 5 location=idle",
                  "attribution Video Reward Failed Location=shop", "social Video Reward Failed location=shop"}));
}

TEST_F(ThirdPartyLogsTest, DaysPlayedReachOnlyTheAttributionSdkAndOnlyAtThresholds) {
    // 4 and -1 are no thresholds and send nothing. The other two appear in the order of the calls,
    // and the social SDK gets neither although it is ready.
    for (const int days : {4, -1, 15, 1}) ThirdPartyLogs::OnLogDaysPlayed(days);
    EXPECT_EQ(sent, (std::vector<std::string>{"attribution end_day_15", "attribution end_day_1"}));
}

TEST_F(ThirdPartyLogsTest, UnlocksCarryTheirNumbersAndSocialEventsWaitForTheSdk) {
    ThirdPartyLogs::OnUnlockDistrict(1, 4);
    // From here on only the attribution SDK may receive events. Those for the social SDK are
    // skipped, while the first unlock has already reached both.
    social_->initialized = false;
    ThirdPartyLogs::OnUnlockCity(2, true);
    ThirdPartyLogs::OnTutorialCompleted();
    EXPECT_EQ(sent, (std::vector<std::string>{"attribution Unlock District City=1 DistrictLevel=4",
                                              "social Unlock District City=1 DistrictLevel=4",
                                              "attribution Unlock City By Progress City=2", "attribution tutorial"}));
}

TEST_F(ThirdPartyLogsTest, TheAttributionComponentStartsTheSdkAndLogsConversionData) {
    // Loads the log from a save first, as the lines checked at the end are read from its data.
    files_->WriteText(LogProxy::SAVE_FILE, "{\"userId\":3}");
    LogProxy::instance().ReadData();
    auto& root = mw::GameObject::Create("root").AddComponent<mw::Component>();
    ThirdPartyLogs::OnSetupStart(root);
    // The calls are compared after one engine frame. The user id has to come before init, and the
    // request for conversion data after start.
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"user ", "init  ", "start", "request"}));

    // Four deliveries leave two lines in the log: the empty text and the one that parses to
    // nothing are dropped. What is logged is the text as received, not the parsed values.
    attribution_->receiver.conversionData("");
    attribution_->receiver.conversionData("garbage");
    attribution_->receiver.conversionData("{\"campaign\":\"winter\"}");
    attribution_->receiver.appOpenAttribution("deep");
    const auto& lines = LogProxy::instance().ldata->newMsg;
    // Ends the test if a line is missing, since both are accessed by index below.
    ASSERT_EQ(lines.size(), 2u);
    // Only the end of the line is compared, because the part before it is not fixed by this test.
    EXPECT_TRUE(lines[0].ends_with(";conversionData;{\"campaign\":\"winter\"}>"));
    EXPECT_TRUE(lines[1].ends_with(";attributionData;deep>"));
}

}  // namespace
}  // namespace Vornhollow
