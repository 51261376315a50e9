/*
 * Checks typed lookups in a JSON configuration and what is logged when a value, a text or a file
 * is bad. Each test creates its LogCapture first, because that collects only the lines written
 * while it lives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Configuration.h"
#include "engine/core/LogCapture.h"

namespace {

using ::testing::HasSubstr;

TEST(Configuration, TypedReadsByKey) {
    mw::testing::LogCapture log;
    mw::Configuration config;
    ASSERT_TRUE(config.Load(R"({"gatewayUrl":"http://localhost:8080","retries":3,"factor":0.7,"debug":true,)"
                            R"("remoteSettings":{"audioUrl":"http://localhost:8080/music/"}})",
                            "config.json"));
    EXPECT_TRUE(config.Has("gatewayUrl"));
    EXPECT_FALSE(config.Has("apiUrl"));
    EXPECT_EQ(config.GetString("gatewayUrl"), "http://localhost:8080");
    EXPECT_EQ(config.GetString("apiUrl", "none"), "none");
    EXPECT_EQ(config.GetInt("retries"), 3);
    EXPECT_EQ(config.GetFloat("factor"), 0.7f);
    EXPECT_TRUE(config.GetBool("debug"));
    EXPECT_EQ(config.RemoteSettings().at("audioUrl"), "http://localhost:8080/music/");
    // An absent key gives the fallback silently; only the wrong type read below is worth a
    // warning.
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(config.GetInt("gatewayUrl", 5), 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("config.json: gatewayUrl holds a text"));
}

TEST(Configuration, MalformedTextIsOneErrorLineNamingTheFile) {
    mw::testing::LogCapture log;
    mw::Configuration config;
    // This good load sets gatewayUrl, so the loop can show that a failed load empties the
    // configuration and does not keep the earlier values.
    ASSERT_TRUE(config.Load(R"({"gatewayUrl":"x"})", "config.json"));
    // The first text is cut off; the second is valid JSON, but a list where an object is needed.
    for (const char* bad : {R"({"gatewayUrl": )", "[1]"}) {
        log.lines.clear();
        EXPECT_FALSE(config.Load(bad, "content/config.json"));
        ASSERT_EQ(log.lines.size(), 1u) << bad;
        EXPECT_THAT(log.lines[0], HasSubstr("content/config.json"));
        EXPECT_FALSE(config.Has("gatewayUrl"));
        EXPECT_TRUE(config.RemoteSettings().empty());
    }
}

}  // namespace

namespace {

TEST(Configuration, AMissingFileIsOneErrorLine) {
    mw::testing::LogCapture log;
    mw::Configuration config;
    EXPECT_FALSE(config.LoadFile("no-such-config.json"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("no-such-config.json"));
}

}  // namespace
