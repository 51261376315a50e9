/*
 * Checks how texts in several languages are loaded, looked up and switched. The fixture's cases
 * feed JSON strings to Add and pick a language with Start, while the last case writes a real
 * folder tree, points the resource root at it and goes through LoadFolder. Lookups come after
 * Start, because it settles the language that Find answers from. Captured log lines show what is
 * reported and, by their number, when files are read.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/services/MemoryPreferences.h"

namespace {

using ::testing::HasSubstr;

// English comes in two parts, so lookups also cover the merging of files into one language. German
// lacks per_min and the Enums object, which lets it stand for a language with gaps.
class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Add("en", R"({"language_name":"English","ok":"OK","Enums":{"HOTEL":"Hotel"}})", "en/a.json"));
        ASSERT_TRUE(texts.Add("en", R"({"per_min":"/min","empty":""})", "en/b.json"));
        ASSERT_TRUE(texts.Add("de", R"({"language_name":"Deutsch","ok":"Gut"})", "de/a.json"));
    }
    mw::Translations texts;
    mw::MemoryPreferences prefs;
};

TEST_F(TranslationsTest, StartsInTheRememberedThenTheSystemThenEnglish) {
    // A remembered language wins if it has texts, then the system's, then English. With "xx"
    // remembered there are no such texts, so the system's "de" is taken; a system language "fr"
    // has none either and ends at "en".
    const struct {
        const char* remembered;
        const char* system;
        const char* expected;
    } cases[] = {{"", "de", "de"}, {"", "fr", "en"}, {"en", "de", "en"}, {"xx", "de", "de"}};
    for (const auto& c : cases) {
        mw::MemoryPreferences p;
        if (*c.remembered) p.SetString("language", c.remembered);
        texts.Start(p, c.system);
        EXPECT_EQ(texts.Code(), c.expected) << c.remembered << " " << c.system;
    }
}

TEST_F(TranslationsTest, LooksUpNestedKeysInTheCurrentLanguage) {
    texts.Start(prefs, "en");
    // A slash steps into a nested object: this is the member HOTEL of Enums. Find returns a
    // pointer that is null for a missing text, hence the check before it is dereferenced.
    ASSERT_TRUE(texts.Find("Enums/HOTEL"));
    EXPECT_EQ(*texts.Find("Enums/HOTEL"), "Hotel");
    EXPECT_EQ(*texts.Find("per_min"), "/min");
    EXPECT_EQ(texts.Name(), "English");
    EXPECT_TRUE(texts.Has("ok"));
    // A key whose text is empty counts as missing, although en/b.json gives it.
    EXPECT_FALSE(texts.Has("empty"));
    // Pairs of code and language_name, ordered by code: "de" comes first although English was
    // added first.
    EXPECT_EQ(texts.Languages(),
              (std::vector<std::pair<std::string, std::string>>{{"de", "Deutsch"}, {"en", "English"}}));
}

TEST_F(TranslationsTest, SwitchingIsRememberedAndUnknownLanguagesAreRefused) {
    texts.Start(prefs, "en");
    EXPECT_TRUE(texts.SetLanguage("de"));
    EXPECT_EQ(*texts.Find("ok"), "Gut");
    EXPECT_EQ(texts.Name(), "Deutsch");
    EXPECT_EQ(prefs.GetString("language"), "de");
    // Start and the switch together cost one save.
    EXPECT_EQ(prefs.saves(), 1);
    mw::testing::LogCapture log;
    EXPECT_FALSE(texts.SetLanguage("fr"));
    // A refused switch leaves the current language in place.
    EXPECT_EQ(texts.Code(), "de");
}

TEST_F(TranslationsTest, MissingTextsAreReportedOncePerKey) {
    texts.Start(prefs, "de");
    mw::testing::LogCapture log;
    EXPECT_EQ(texts.Find("per_min"), nullptr);  // only English has it
    EXPECT_EQ(texts.Find("per_min"), nullptr);
    EXPECT_EQ(texts.Find("empty"), nullptr);
    // Three failed lookups give two lines: per_min is reported the first time only, empty once.
    // The English text is not used as a substitute.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], HasSubstr("per_min"));
    EXPECT_THAT(log.lines[0], HasSubstr("de"));
}

TEST_F(TranslationsTest, BadFilesAndDuplicatesAreReported) {
    mw::testing::LogCapture log;
    EXPECT_FALSE(texts.Add("en", "{\"ok\":", "en/broken.json"));
    // Add still succeeds here: an entry that is a duplicate or not a string is reported and
    // skipped, and does not reject its file.
    EXPECT_TRUE(texts.Add("en", R"({"ok":"Again","count":3})", "en/c.json"));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_THAT(log.lines[0], HasSubstr("en/broken.json"));
    EXPECT_THAT(log.lines[1], HasSubstr("\"ok\" is given twice"));
    EXPECT_THAT(log.lines[2], HasSubstr("\"count\" is not a text"));
    texts.Start(prefs, "en");
    // The first text given for a key stays; "Again" is dropped.
    EXPECT_EQ(*texts.Find("ok"), "OK");
}

}  // namespace

namespace {

// A start reads the files of the language it shows; the others are read, whole and in order, when switched to.
TEST(TranslationsFolder, LoadsOneFolderPerLanguageWhenItIsNeeded) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("texts-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "texts/en");
    std::filesystem::create_directories(root / "texts/de");
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // anything reads it.
    const auto write = [&](const char* path, const char* text) { std::ofstream(root / path) << text; };
    write("texts/en/common.json", R"({"ok":"OK"})");
    write("texts/en/quests.json", R"({"Quest":{"start":"Go"}})");
    write("texts/de/common.json", R"({"ok":"Gut","language_name":"Deutsch"})");
    write("texts/de/quests.json", R"({"Quest":{"start":"Los"},"ok":"Zweimal"})");
    write("texts/de/xtra.json", "{\"broken\":");
    write("texts/stray.json", R"({"ok":"?"})");
    // The root is shared by the whole process, so the old one is kept to be put back at the end.
    const std::string previous = mw::Resources::root();
    mw::Resources::SetRoot(root.string());

    mw::testing::LogCapture log;
    mw::Translations texts;
    // Two English and three German files are counted, the broken xtra.json among them because it
    // has not been parsed yet. stray.json lies outside the language folders and causes the one log
    // line.
    EXPECT_EQ(texts.LoadFolder("texts"), 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("texts/stray.json"));
    mw::MemoryPreferences prefs;
    texts.Start(prefs, "en");
    ASSERT_TRUE(texts.Find("Quest/start"));
    EXPECT_EQ(*texts.Find("Quest/start"), "Go");
    EXPECT_EQ(log.lines.size(), 1u) << "the German files are read at the start";

    EXPECT_TRUE(texts.Knows("de"));
    EXPECT_FALSE(texts.Knows("fr"));
    ASSERT_TRUE(texts.SetLanguage("de"));
    EXPECT_EQ(*texts.Find("Quest/start"), "Los");
    EXPECT_EQ(*texts.Find("ok"), "Gut");
    // Two lines are new: quests.json repeats the "ok" of common.json, then xtra.json fails to
    // parse. Neither stops the switch.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_THAT(log.lines[1], HasSubstr("\"ok\" is given twice"));
    EXPECT_THAT(log.lines[2], HasSubstr("texts/de/xtra.json"));
    // The English files here give no language_name, so the code serves as the name.
    EXPECT_EQ(texts.Languages(), (std::vector<std::pair<std::string, std::string>>{{"de", "Deutsch"}, {"en", "en"}}));
    mw::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
}

}  // namespace
