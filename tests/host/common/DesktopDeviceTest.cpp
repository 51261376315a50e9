/*
 * Checks how locale names become language codes and names, what the device reports about the
 * machine running the test, and that the opener turns down addresses of the wrong kind.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "host/common/DesktopDevice.h"
#include "host/common/XdgUrlOpener.h"

namespace {

TEST(DesktopDevice, LanguageFromTheLocaleName) {
    // The code is the lower-cased part before the first separator, so "EN_us" gives "en" and
    // "sv:en" gives "sv". "C", "POSIX" and an empty name fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr_FR", "fr"}, {"pt-BR", "pt"},    {"C", "en"},      {"POSIX", "en"}, {"", "en"},
        {"sv:en", "sv"},       {"EN_us", "en"}, {"ja.UTF-8", "ja"}, {"C.UTF-8", "en"}};
    for (const auto& [locale, code] : cases) EXPECT_EQ(mw::DesktopDevice::LanguageCodeOf(locale), code) << locale;
    EXPECT_EQ(mw::DesktopDevice::LanguageNameOf("de"), "German");
    EXPECT_EQ(mw::DesktopDevice::LanguageNameOf("xx"), "Unknown");
}

TEST(DesktopDevice, FactsOfThisMachine) {
    ::setenv("LANGUAGE", "de_AT", 1);
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    mw::DesktopDevice device("1.0.0", "app.marrowick");
    EXPECT_EQ(device.SystemLanguage(), "German");
    EXPECT_EQ(device.SystemLanguageCode(), "de");
    // POSIX writes zone offsets as hours west of UTC, so CET-1 lies one hour east: 3600.
    EXPECT_EQ(device.TimeZoneOffsetSeconds(), 3600);  // summer time or not
    EXPECT_EQ(device.Platform(), "Linux");
    EXPECT_FALSE(device.ProcessorType().empty());
    EXPECT_FALSE(device.DeviceModel().empty());
    EXPECT_EQ(device.AppVersion(), "1.0.0");
    ::unsetenv("LANGUAGE");
    ::unsetenv("TZ");
}

TEST(XdgUrlOpener, RefusesWhatIsNotAWebOrMailAddress) {
    mw::XdgUrlOpener opener;
    EXPECT_FALSE(opener.Open("--version"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
}

}  // namespace
