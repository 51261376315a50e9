#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Configuration.h"
#include "engine/services/Services.h"
#include "engine/services/StandInAdsSdk.h"

namespace mw {
namespace {

TEST(StandInSdks, StartOnALaterFrame) {
    Engine::Reset();
    auto& services = Services::Get();
    services.UseStandInSdks();
    bool social = false;
    bool ads = false;
    services.social->Init("123456789012345", "token", "en_US", [&] { social = true; });
    services.ads->SetListener({.initialized = [&] { ads = true; }});
    services.ads->Init("1a2b3c4d");
    EXPECT_FALSE(services.social->IsInitialized());
    // Neither callback may run inside Init itself; a single frame is then enough for both.
    EXPECT_FALSE(social || ads);
    Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_TRUE(services.social->IsInitialized());
    EXPECT_TRUE(social && ads);
    Engine::Reset();
}

// Each show ends in exactly one of its outcomes, told on a later frame, and the next video loads a few seconds after.
TEST(StandInSdks, AVideoLoadsAfterAFewSecondsAndEachShowEndsOneWay) {
    Engine::Reset();
    Services::Get().UseStandInSdks();
    auto* ads = StandInAdsSdk::Find();
    ASSERT_TRUE(ads);
    std::vector<std::string> heard;
    ads->SetListener({.opened = [&] { heard.emplace_back("opened"); },
                      .ended = [&] { heard.emplace_back("ended"); },
                      .rewarded = [&](const std::string& p) { heard.push_back("rewarded " + p); },
                      .closed = [&] { heard.emplace_back("closed"); },
                      .showFailed = [&](const std::string&) { heard.emplace_back("failed"); }});
    std::string playing;
    // Holds the placement on screen and is empty when nothing plays, so it shows both what was
    // started and that it was stopped.
    ads->SetScreen({.play = [&](const std::string& p) { playing = p; }, .stop = [&] { playing.clear(); }});
    // Runs whole frames until the time is covered: 0.1 s takes three or four, depending on how the
    // sum of 1/30 rounds.
    const auto seconds = [](double s) {
        for (double t = 0; t < s; t += 1.0 / 30) Engine::Frame(1.0 / 30, 0, 0, 0);
    };
    EXPECT_FALSE(ads->IsRewardedVideoAvailable()) << "before the start";
    ads->Init("key");
    // Stops half a second short of the loading time, then goes half a second past it, so frame
    // rounding cannot decide the result.
    seconds(StandInAdsSdk::kLoadSeconds - 0.5);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    seconds(1);
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());

    // The exact events per outcome, in order. Only a rewarded show tells of its end and its
    // reward, and a failed one is not followed by closed.
    const std::pair<StandInAdsSdk::Outcome, std::vector<std::string>> kOutcomes[] = {
        {StandInAdsSdk::Outcome::Rewarded, {"opened", "ended", "rewarded Santa", "closed"}},
        {StandInAdsSdk::Outcome::Closed, {"opened", "closed"}},
        {StandInAdsSdk::Outcome::Failed, {"opened", "failed"}},
    };
    for (const auto& [outcome, events] : kOutcomes) {
        heard.clear();
        ads->ShowRewardedVideo("Santa");
        EXPECT_EQ(playing, "Santa");
        EXPECT_FALSE(ads->IsRewardedVideoAvailable()) << "while it plays";
        EXPECT_TRUE(ads->Finish(outcome));
        // The second call must return false and add no events; the comparison of the whole list
        // below would show a repeat.
        EXPECT_FALSE(ads->Finish(outcome)) << "a show ends once";
        EXPECT_TRUE(playing.empty());
        seconds(0.1);
        EXPECT_EQ(heard, events);
        EXPECT_FALSE(ads->IsRewardedVideoAvailable()) << "the next one is still loading";
        // Loading runs again after each show. The wait also serves the next pass, which needs a
        // video ready to show.
        seconds(StandInAdsSdk::kLoadSeconds);
        EXPECT_TRUE(ads->IsRewardedVideoAvailable());
    }

    heard.clear();
    ads->FailNextShow();  // as the setting "sampleVideo": "fail" does at the start
    ads->ShowRewardedVideo("CHF");
    seconds(0.1);
    // The failure comes without a call of Finish, as there is nothing on screen to finish.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "failed"}));
    EXPECT_TRUE(playing.empty()) << "a failing show never reaches the screen";
    // Waits until a video would be ready, so that the false below is due to SetNoneAvailable and
    // not to loading.
    seconds(StandInAdsSdk::kLoadSeconds);
    ads->SetNoneAvailable(true);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    Engine::Reset();
}

// Each row gives the setting, whether a video becomes available and whether its first show fails.
// Asking for a show with none available also counts as a failure, so "none" expects failed to be
// true although its last column is false.
TEST(StandInSdks, TheSettingMakesNoVideoAvailableOrTheFirstFail) {
    for (const auto& [setting, available, fails] :
         {std::tuple{"none", false, false}, std::tuple{"fail", true, true}, std::tuple{"", true, false}}) {
        Engine::Reset();
        Services::Get().UseStandInSdks();
        // The doubled braces are fmt escapes; for "fail" the text becomes {"sampleVideo": "fail"}.
        // It is loaded before Init, so that the setting is in place when the ads start.
        ASSERT_TRUE(Configuration::Get().Load(fmt::format(R"({{"sampleVideo": "{}"}})", setting), "test"));
        auto* ads = StandInAdsSdk::Find();
        bool failed = false;
        ads->SetListener({.showFailed = [&](const std::string&) { failed = true; }});
        ads->SetScreen({.play = [](const std::string&) {}});
        ads->Init("key");
        // 120 frames of 1/30 s make 4 s, enough for the video to load.
        for (int frame = 0; frame < 30 * 4; ++frame) Engine::Frame(1.0 / 30, 0, 0, 0);
        EXPECT_EQ(ads->IsRewardedVideoAvailable(), available) << setting;
        ads->ShowRewardedVideo("Santa");
        Engine::Frame(1.0 / 30, 0, 0, 0);
        EXPECT_EQ(failed, fails || !available) << setting;
    }
    // Loads an empty configuration so the last setting does not carry over into other tests.
    Configuration::Get().Load("{}", "test");
    Engine::Reset();
}

TEST(StandInSdks, ConversionDataParsesOnlyObjects) {
    const auto& sdk = *Services::Get().attribution;
    const auto values = sdk.ParseConversionData(R"({"media_source":"friends","is_first_launch":true})");
    EXPECT_EQ(values.at("media_source"), "friends");
    // Values are handed out as text, so the JSON boolean true becomes "true". Input that is no
    // object gives an empty map and no exception.
    EXPECT_EQ(values.at("is_first_launch"), "true");
    EXPECT_TRUE(sdk.ParseConversionData("not json").empty());
    EXPECT_TRUE(sdk.ParseConversionData("[1,2]").empty());
}

}  // namespace
}  // namespace mw
