#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/services/AdsSdk.h"
#include "engine/services/AttributionSdk.h"
#include "engine/services/SocialSdk.h"

namespace mw {
namespace {

TEST(StandInSdks, StartOnALaterFrameAndNeverHaveAVideo) {
    Engine::Reset();
    bool social = false;
    bool ads = false;
    std::string failure;
    SocialSdk::Get().Init("123456789012345", "token", "en_US", [&] { social = true; });
    AdsSdk::Get().SetListener({.initialized = [&] { ads = true; }, .showFailed = [&](auto& e) { failure = e; }});
    AdsSdk::Get().Init("1a2b3c4d");
    EXPECT_FALSE(SocialSdk::Get().IsInitialized());
    EXPECT_FALSE(social || ads);
    Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_TRUE(SocialSdk::Get().IsInitialized());
    EXPECT_TRUE(social && ads);
    EXPECT_FALSE(AdsSdk::Get().IsRewardedVideoAvailable());
    AdsSdk::Get().ShowRewardedVideo("Jackpot");
    Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_FALSE(failure.empty());
    Engine::Reset();
}

TEST(StandInSdks, ConversionDataParsesOnlyObjects) {
    const auto& sdk = AttributionSdk::Get();
    const auto values = sdk.ParseConversionData(R"({"media_source":"friends","is_first_launch":true})");
    EXPECT_EQ(values.at("media_source"), "friends");
    EXPECT_EQ(values.at("is_first_launch"), "true");
    EXPECT_TRUE(sdk.ParseConversionData("not json").empty());
    EXPECT_TRUE(sdk.ParseConversionData("[1,2]").empty());
}

}  // namespace
}  // namespace mw
