/*
 * Tests the conversion of game values into what the player sees: translated texts, short numbers,
 * durations and pictures. The texts come from a small translation table that the fixture loads,
 * and the pictures from a fake loader that records each path it is asked for. That record shows
 * which requests reach the loader and which are answered from a cache or turned down beforehand.
 * The translations, the loader and the time suffixes are shared static state, so the order of
 * calls matters.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/NeedsType.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/core/Translations.h"
#include "engine/ui/UiTexture.h"

namespace Vornhollow {
namespace {

using P = PresentationUtil;

// Installs the translations and the loader for one test and removes them afterwards. The loader
// captures this fixture, so it must not stay installed once the fixture is gone.
class PresentationUtilTest : public testing::Test {
protected:
    PresentationUtilTest() {
        auto& texts = mw::Translations::Get();
        texts.Clear();
        // The gaps are deliberate inputs for the tests: the key empty has no text, and Enums has
        // no entry for BENCH.
        texts.Add("en", R"({"greet": "Hi %1, %2 and %1", "per_min": "/min", "empty": "",
                            "hours_n": "%1 hours", "1day_and_hours": "1 day %1 h", "days_and_hours": "%1 d %2 h",
                            "short_time_sec": "sec", "Enums": {"HOTEL": "Hotel"},
                            "KarmaBoosters": {"karma_game_speed_desc": "Fast for %1"}})",
                  "en.json");
        texts.Add("de", R"({"short_time_sec": "Sek"})", "de.json");
        texts.SetLanguage("en");
        P::spriteLoader = [this](const std::string& path) -> P::Sprite {
            // Recorded before the outcome is decided, so failed loads appear in the list as well.
            loads.push_back(path);
            if (path.find("Missing") != std::string::npos || path == "Icons/BENCH") return nullptr;
            return std::make_shared<mw::UiTexture>(mw::UiTexture::Wrap(0, 1, 1));  // borrowed, so no GL is needed
        };
    }
    ~PresentationUtilTest() override {
        P::spriteLoader = {};
        mw::Translations::Get().Clear();
    }
    std::vector<std::string> loads;
};

TEST_F(PresentationUtilTest, TextsFillTheirPlaceholdersAndMissingKeysShowInBrackets) {
    EXPECT_EQ(P::Trans("greet", "Ann", "Bo"), "Hi Ann, Bo and Ann");
    // A placeholder without an argument stays in the text as it is, while both places of %1 are
    // filled.
    EXPECT_EQ(P::Trans("greet", 12), "Hi 12, %2 and 12");
    EXPECT_EQ(P::Trans("greet", 2.5f), "Hi 2.5, %2 and 2.5");
    // An entry with an empty text counts as missing too, so it shows its key in brackets like an
    // unknown one.
    for (const auto& text : {P::Trans("no_such_key"), P::Trans("no_such_key", "x"), P::Trans("no_such_key", 1),
                             P::Trans("no_such_key", "x", "y"), P::Trans("empty")})
        EXPECT_TRUE(text == "[no_such_key]" || text == "[empty]") << text;
    EXPECT_FALSE(P::HasTrans("empty"));
    EXPECT_EQ(P::GetBuildingName(BuildingOperation::HOTEL), "Hotel");
    EXPECT_EQ(P::GetStreetElementName(MapElementType::BENCH), "[Enums/BENCH]");
    // The 90 seconds are first turned into a duration text, which then fills %1.
    EXPECT_EQ(P::GetKarmaBoosterDesc(PlayerReward::KARMA_GAME_SPEED, 90), "Fast for 1m 30s");
    EXPECT_EQ(P::GetKarmaBoosterTitle(PlayerReward::KARMA_MINION_BUILDER),
              "[KarmaBoosters/karma_minion_builder_title]");
    // A reward that is no karma booster gives no title at all, unlike a booster without a
    // translation, which shows its key.
    EXPECT_FALSE(P::GetKarmaBoosterTitle(PlayerReward::DOUBLEINCOME));
}

TEST_F(PresentationUtilTest, NumbersAreAbbreviatedAfterTestingTheirThresholds) {
    // The unit is chosen before rounding: 999960 is below a million, so it stays in thousands and
    // then rounds up to 1000k. From 100 units on one decimal is kept instead of two, so 123456
    // gives 123.5k but 12345 gives 12.35k. Negative amounts stay written out.
    const std::vector<std::pair<float, const char*>> cases{
        {9999, "9,999"},       {9876.4f, "9,876"},  {10000, "10k"},     {12345, "12.35k"},
        {123456, "123.5k"},    {999960, "1000k"},   {1234567, "1.23M"}, {123456789, "123.5M"},
        {1234567890, "1.23B"}, {-50000, "-50,000"}, {0, "0"},           {100000000, "100M"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(P::FormatNumber(value), text) << value;
    EXPECT_EQ(P::CurrencyShort(12345), "$12.35k");
    // The fraction is cut before formatting, so 12.9 reads the same as 12.
    EXPECT_EQ(P::CurrencyPerMin(12.9f), P::CurrencyPerMin(12));
    EXPECT_EQ(P::CurrencyPerMin(12), P::CurrencyLong(12) + "/min");
    EXPECT_EQ(P::Currency(CurrencyData::SC(5)), P::CurrencyLong(5));
    EXPECT_EQ(P::MultiplierString(2), "2x");
    EXPECT_EQ(P::MultiplierString(1.5f), "1.5x");
    EXPECT_EQ(P::WrapTextGreen(3), "<color=\"green\">3");
}

TEST_F(PresentationUtilTest, DurationsUseTheCurrentUnitSuffixes) {
    // Days start only above 86400 seconds, so exactly one day is still 24h. Two units at most are
    // shown: 86460 is a day and one minute, and the minute is dropped to give 1d 0h.
    const std::vector<std::pair<int, const char*>> cases{
        {0, "0s"},    {-5, "0s"},       {45, "45s"},    {60, "1m"},       {330, "5m 30s"},  {3599, "59m 59s"},
        {3600, "1h"}, {8100, "2h 15m"}, {86400, "24h"}, {86460, "1d 0h"}, {90061, "1d 1h"}, {277200, "3d 5h"}};
    for (const auto& [ticks, text] : cases) EXPECT_EQ(P::GetTime(ticks), text) << ticks;

    EXPECT_EQ(P::GetDaysAndHours(7200), "2 hours");
    EXPECT_EQ(P::GetDaysAndHours(86400), "24 hours");
    // One day has a wording of its own: 90000 is 86400 plus 3600. From two days on the text with
    // both numbers is used.
    EXPECT_EQ(P::GetDaysAndHours(90000), "1 day 1 h");
    EXPECT_EQ(P::GetDaysAndHours(172800), "2 d 0 h");

    mw::Translations::Get().SetLanguage("de");
    EXPECT_EQ(P::GetTime(5), "5s");  // until the settings are applied
    P::UpdateTimeLoca();
    EXPECT_EQ(P::GetTime(5), "5Sek");
    // The German table has no entry for minutes, so the key in brackets becomes the suffix.
    EXPECT_EQ(P::MinAppend, "[short_time_min]");
}

TEST_F(PresentationUtilTest, PicturesComeByPathAndOnlySomeCachesRememberMisses) {
    EXPECT_TRUE(P::GetBuildingSprite(BuildingOperation::HOTEL));
    EXPECT_TRUE(P::GetBuildingSprite(BuildingOperation::HOTEL));
    EXPECT_FALSE(P::GetElementSprite(MapElementType::BENCH));
    EXPECT_FALSE(P::GetElementSprite(MapElementType::BENCH));
    EXPECT_TRUE(P::GetResourceSprite(ResourceType::WATER));
    EXPECT_TRUE(P::GetHappinessSprite(2));
    EXPECT_TRUE(P::GetHappinessSprite(2));
    EXPECT_FALSE(P::GetHappinessSprite(4));
    // Only whole levels have a picture, and 2.5 is turned down without asking the loader.
    EXPECT_FALSE(P::GetThermoSprite(2.5f));
    EXPECT_TRUE(P::GetThermoSprite(2));
    EXPECT_FALSE(P::GetKarmaBoosterSprite(PlayerReward::KARMA_MINION_BUILDER));
    EXPECT_TRUE(P::GetKarmaBoosterSprite(PlayerReward::KARMA_DOUBLE_PURCHASE));
    EXPECT_FALSE(P::GetNeedsSprite(NeedsType::UNKNOWN));
    EXPECT_FALSE(P::GetCHFIconSprite(CHFType::UNKNOWN));
    EXPECT_FALSE(P::GetResourceIconSprite(ResourceType::UNDEFINED));
    EXPECT_TRUE(P::GetCashSprite());
    EXPECT_TRUE(P::GetCashSprite());
    // Each path appears once although HOTEL, BENCH, the happy smiley and the cash picture were
    // requested twice. For BENCH this means that the failed load was remembered. Requests with no
    // picture to look up, such as happiness 4 or the UNKNOWN types, leave no entry.
    EXPECT_EQ(loads,
              (std::vector<std::string>{"Icons/HOTEL", "Icons/BENCH", "Icons/RESOURCE_WATER", "UI/UI_Icon_SmileyHappy",
                                        "UI/UI_Icon_Thermo2", "UI/UI_Icon_Crown", "UI/UI_Icon_Cash"}));
}

}  // namespace
}  // namespace Vornhollow
