/*
 * Tests the services that run without a platform behind them: the shared Services slots, in-memory
 * preferences and files, the address filter of UrlOpener, and a remote config served from local
 * JSON. Only the first test touches the shared Services object, and it clears it at both ends; the
 * others build their own objects. The remote config is handed a function for postponing work,
 * which the fixture turns into a queue that a test empties by hand.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/MemoryFileStore.h"
#include "engine/services/MemoryPreferences.h"
#include "engine/services/Services.h"

namespace {

TEST(Services, EmptySlotsThrowAndFilledOnesServe) {
    auto& services = mw::Services::Get();
    services.Clear();
    // An empty slot can still be used with the arrow, but it throws std::logic_error instead of
    // following a null pointer.
    EXPECT_THROW(services.files->Exists("x"), std::logic_error);
    services.UseMemory();
    EXPECT_TRUE(services.files->WriteText("PlayerProxy", "{}"));
    EXPECT_EQ(services.files->ReadText("PlayerProxy"), "{}");
    EXPECT_FALSE(services.remoteConfig->HasKey("audioUrl"));
    services.Clear();
}

TEST(MemoryPreferences, TypedValuesAndKeys) {
    mw::MemoryPreferences prefs;
    prefs.SetString("session", "abc");
    prefs.SetInt("incognito", 1);
    EXPECT_EQ(prefs.GetString("session"), "abc");
    EXPECT_EQ(prefs.GetInt("incognito"), 1);
    // A getter of the wrong type answers with the caller's fallback; it neither converts the
    // stored value nor throws.
    EXPECT_EQ(prefs.GetInt("session", -1), -1);  // holds a text
    EXPECT_EQ(prefs.GetString("incognito", "none"), "none");
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    EXPECT_TRUE(prefs.HasKey("session"));
    prefs.SetInt("session", 4);  // a key changes its type with its value
    EXPECT_EQ(prefs.GetInt("session"), 4);
    prefs.DeleteKey("session");
    EXPECT_FALSE(prefs.HasKey("session"));
    EXPECT_TRUE(prefs.Save());
    // Counts calls of Save, not changes: several sets and a delete came before, yet the count is
    // 1.
    EXPECT_EQ(prefs.saves(), 1);
}

TEST(MemoryFileStore, WholeFilesNamesAndFailures) {
    mw::MemoryFileStore files;
    EXPECT_TRUE(files.WriteText("b.txt", "two"));
    EXPECT_TRUE(files.WriteText("a", ""));
    // Names come back sorted, though b.txt was written first.
    EXPECT_EQ(files.List(), (std::vector<std::string>{"a", "b.txt"}));
    // An empty file differs from a missing one: the first reads as an empty text, the second as a
    // result that tests false.
    EXPECT_EQ(files.ReadText("a"), "");
    EXPECT_FALSE(files.ReadText("c"));
    files.SetFailingWrites(true);
    EXPECT_FALSE(files.WriteText("b.txt", "lost"));
    // A failed write must leave the earlier content whole.
    EXPECT_EQ(files.ReadText("b.txt"), "two");
    files.SetFailingWrites(false);
    // A name is a single plain file name: empty names, the two dot names and both kinds of slash
    // are refused, so no name can point outside the store.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b"}) EXPECT_FALSE(files.WriteText(bad, "x")) << bad;
    // The length is given because a plain literal would end at the zero byte and test the valid
    // name "a".
    EXPECT_FALSE(files.WriteText(std::string_view("a\0b", 3), "x"));
    EXPECT_TRUE(files.Delete("b.txt"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(files.Delete("b.txt"));
    EXPECT_FALSE(files.Exists("b.txt"));
}

// The scheme is matched without regard to case, something must follow it, and a space or line
// break anywhere makes the address unusable.
TEST(UrlOpener, OpensOnlyWebAndMailAddresses) {
    const std::pair<const char*, bool> cases[] = {{"https://example.org/faq?u=1&lang=en", true},
                                                  {"HTTP://example.org", true},
                                                  {"mailto:help@example.org", true},
                                                  {"https://", false},
                                                  {"file:///etc/passwd", false},
                                                  {"javascript:alert(1)", false},
                                                  {"--help", false},
                                                  {"", false},
                                                  {"https://a b", false},
                                                  {"https://a\nb", false}};
    for (const auto& [url, openable] : cases) EXPECT_EQ(mw::UrlOpener::IsOpenable(url), openable) << url;
}

class LocalRemoteConfigTest : public ::testing::Test {
protected:
    std::vector<std::function<void()>> frames;
    mw::LocalRemoteConfig::Later later = [this](std::function<void()> action) { frames.push_back(std::move(action)); };

    // Takes the queue away before running it, so an action that postpones more work adds to a
    // fresh queue. That work then runs on the next call, and the loop never walks a vector that is
    // growing.
    void NextFrame() {
        auto due = std::move(frames);
        frames.clear();
        for (auto& action : due) action();
    }
};

TEST_F(LocalRemoteConfigTest, CompletesOnALaterFrameWithItsSettings) {
    const auto settings = mw::Json::parse(
        R"({"EnableGamesave":false,"lastVidTresholdSec":1800,"buildTimeMultV3":0.5,"audioUrl":"https://cdn/",)"
        R"("hcCostsBalancing":{"a":1},"askForRating":"yes"})");
    mw::LocalRemoteConfig config(settings, later);
    std::vector<mw::ConfigOrigin> completed;
    config.OnFetchCompleted([&](mw::ConfigOrigin origin) { completed.push_back(origin); });
    config.SetEnvironmentId("0f8fad5b-d9cb-469f-a165-70867728950e");
    config.Fetch();
    // Until the postponed action runs, the fetched settings stay invisible: EnableGamesave is
    // false in the JSON, but the fallback true is returned. After NextFrame the same call gives
    // false.
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(config.HasKey("EnableGamesave"));
    EXPECT_TRUE(config.GetBool("EnableGamesave", true));

    NextFrame();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], mw::ConfigOrigin::Remote);
    EXPECT_TRUE(config.HasKey("EnableGamesave"));
    EXPECT_FALSE(config.GetBool("EnableGamesave", true));
    EXPECT_EQ(config.GetInt("lastVidTresholdSec", 3600), 1800);
    EXPECT_EQ(config.GetFloat("buildTimeMultV3", 0.7f), 0.5f);
    EXPECT_EQ(config.GetString("audioUrl"), "https://cdn/");
    // An object asked for as a string comes back as compact JSON text.
    EXPECT_EQ(config.GetString("hcCostsBalancing"), R"({"a":1})");
    EXPECT_FALSE(config.GetBool("askForRating", false));  // wrong type keeps the built-in value
    EXPECT_EQ(config.GetInt("missing", 7), 7);
    EXPECT_EQ(config.environmentId(), "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST_F(LocalRemoteConfigTest, ACompletionAfterTheServiceIsGoneDoesNothing) {
    bool called = false;
    {
        // The inner scope destroys the config while its completion still waits in the queue.
        // NextFrame then runs that action, which must notice that its owner is gone and not reach
        // the callback.
        mw::LocalRemoteConfig config(mw::Json::object(), later);
        config.OnFetchCompleted([&](mw::ConfigOrigin) { called = true; });
        config.Fetch();
    }
    NextFrame();
    EXPECT_FALSE(called);
}

}  // namespace
