#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/services/Services.h"

namespace mw {
namespace {

TEST(StandInSdks, StartOnALaterFrameAndNeverHaveAVideo) {
    Engine::Reset();
    auto& services = Services::Get();
    services.UseStandInSdks();
    bool social = false;
    bool ads = false;
    std::string failure;
    services.social->Init("123456789012345", "token", "en_US", [&] { social = true; });
    services.ads->SetListener({.initialized = [&] { ads = true; }, .showFailed = [&](auto& e) { failure = e; }});
    services.ads->Init("1a2b3c4d");
    EXPECT_FALSE(services.social->IsInitialized());
    EXPECT_FALSE(social || ads);
    Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_TRUE(services.social->IsInitialized());
    EXPECT_TRUE(social && ads);
    EXPECT_FALSE(services.ads->IsRewardedVideoAvailable());
    services.ads->ShowRewardedVideo("Jackpot");
    Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_FALSE(failure.empty());
    Engine::Reset();
}

TEST(StandInSdks, ConversionDataParsesOnlyObjects) {
    const auto& sdk = *Services::Get().attribution;
    const auto values = sdk.ParseConversionData(R"({"media_source":"friends","is_first_launch":true})");
    EXPECT_EQ(values.at("media_source"), "friends");
    EXPECT_EQ(values.at("is_first_launch"), "true");
    EXPECT_TRUE(sdk.ParseConversionData("not json").empty());
    EXPECT_TRUE(sdk.ParseConversionData("[1,2]").empty());
}

}  // namespace
}  // namespace mw
