/*
 * Tests the file store against a real folder, and the preferences and desktop services that write
 * through it. Most tests act through the store and then look at the folder directly, so that
 * leftovers the store hides are seen too. A fault injector makes single steps of a write fail, and
 * hand-written files stand for what a crash leaves behind. Each fixture test starts without its
 * folder; constructing a store creates it.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "TestFolder.h"
#include "engine/services/Services.h"
#include "host/common/DesktopServices.h"
#include "host/common/JsonFilePreferences.h"
#include "host/common/PosixFileStore.h"

namespace {

namespace fs = std::filesystem;

class PosixFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = mw::test::TestFolder("files-test");
        // Clears what an aborted earlier run may have left, since TearDown would not have run
        // then.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Reads the folder without the store, so temporaries and subfolders are listed as well. The
    // names are sorted because directory order is unspecified.
    std::vector<std::string> OnDisk() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    fs::path folder;
};

TEST_F(PosixFileStoreTest, WholeFilesInTheDataFolder) {
    mw::PosixFileStore files((folder / "nested").string());
    // From here on the fixture's folder is the store's own, which OnDisk() and the DataPath check
    // rely on.
    folder /= "nested";
    EXPECT_TRUE(files.WriteText("PlayerProxy", R"({"cash":1})"));
    EXPECT_TRUE(files.WriteText("PlayerProxy", R"({"cash":2})"));
    // A zero, a byte above ASCII and a newline: text handling could cut or change any of them.
    EXPECT_TRUE(files.WriteBytes("track.mp3", std::vector<std::uint8_t>{0, 255, 10}));
    EXPECT_EQ(files.ReadText("PlayerProxy"), R"({"cash":2})");
    EXPECT_EQ(files.ReadBytes("track.mp3"), (mw::Bytes{0, 255, 10}));
    EXPECT_TRUE(files.Exists("PlayerProxy"));
    EXPECT_FALSE(files.ReadText("missing"));
    EXPECT_EQ(files.List(), (std::vector<std::string>{"PlayerProxy", "track.mp3"}));
    EXPECT_EQ(OnDisk(), files.List());
    EXPECT_TRUE(files.Delete("track.mp3"));
    // Deleting a file that is already gone counts as success, since the wanted state holds.
    EXPECT_TRUE(files.Delete("track.mp3"));
    EXPECT_FALSE(files.Exists("track.mp3"));
    EXPECT_EQ(files.DataPath(), folder.string());
}

TEST_F(PosixFileStoreTest, NamesThatHoldAPathAreRefused) {
    mw::PosixFileStore files(folder.string());
    for (const char* bad : {"", "..", "../escape", "sub/file", "/etc/passwd"}) {
        EXPECT_FALSE(files.WriteText(bad, "x")) << bad;
        EXPECT_FALSE(files.ReadText(bad)) << bad;
        EXPECT_FALSE(files.Exists(bad)) << bad;
    }
    // "../escape" would have landed here, beside the data folder, where OnDisk() does not look.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape"));
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(PosixFileStoreTest, FilesKeptAsideLieInTheirSubfolderOutOfTheListing) {
    mw::PosixFileStore files(folder.string());
    ASSERT_TRUE(files.WriteText("PlayerProxy", "{}"));
    EXPECT_TRUE(files.WriteAside("damaged", "PlayerProxy", mw::AsBytes("{broken")));
    // A second copy under the same name replaces the first, so only the latest damaged file is
    // kept.
    EXPECT_TRUE(files.WriteAside("damaged", "PlayerProxy", mw::AsBytes("{broken again")));
    // The subfolder and the file name are checked separately; this line and the next break one
    // each.
    EXPECT_FALSE(files.WriteAside("../up", "PlayerProxy", mw::AsBytes("x")));
    EXPECT_FALSE(files.WriteAside("damaged", "../PlayerProxy", mw::AsBytes("x")));
    EXPECT_EQ(files.List(), std::vector<std::string>{"PlayerProxy"});
    EXPECT_EQ(files.ReadText("PlayerProxy"), "{}");
    std::ifstream kept(folder / "damaged" / "PlayerProxy");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{broken again");
    EXPECT_EQ(fs::directory_iterator(folder / "damaged")->path().filename(), "PlayerProxy");  // no temporary left
}

TEST_F(PosixFileStoreTest, AFailingStepKeepsTheOldFileAndLeavesNoTemporary) {
    mw::PosixFileStore files(folder.string());
    ASSERT_TRUE(files.WriteText("CityProxy", "old"));
    for (const char* step : {"open", "write", "fsync", "close", "rename"}) {
        // Returning true makes the named step fail. The lambda refers to the loop variable, so it
        // must be replaced before any write after the loop.
        files.SetFaultInjector([&](std::string_view call) { return call == step; });
        EXPECT_FALSE(files.WriteText("CityProxy", "new")) << step;
        // The injector is still set during this read, yet the read has to succeed even in the
        // "open" round: the faults concern writing only.
        EXPECT_EQ(files.ReadText("CityProxy"), "old") << step;
        EXPECT_EQ(OnDisk(), (std::vector<std::string>{"CityProxy"})) << step;
    }
    files.SetFaultInjector({});
    EXPECT_TRUE(files.WriteText("CityProxy", "new"));
    EXPECT_EQ(files.ReadText("CityProxy"), "new");
}

TEST_F(PosixFileStoreTest, TemporariesOfACrashAreHiddenAndCleared) {
    fs::create_directories(folder);
    // Written past the store, as a crash between writing the temporary and renaming it would leave
    // things. Constructing the store removes it.
    std::ofstream(folder / ".pending-0123456789abcdef") << "half";
    std::ofstream(folder / "QuestProxy") << "{}";
    mw::PosixFileStore files(folder.string());
    EXPECT_EQ(files.List(), (std::vector<std::string>{"QuestProxy"}));
    EXPECT_EQ(OnDisk(), (std::vector<std::string>{"QuestProxy"}));
}

TEST_F(PosixFileStoreTest, PreferencesSurviveARestart) {
    {
        // The block's end destroys both objects, so the second pair below can know only what
        // reached the disk.
        mw::PosixFileStore files(folder.string());
        mw::JsonFilePreferences prefs(files);
        prefs.SetString("session", "0f8fad5b-d9cb-469f-a165-70867728950e");
        prefs.SetString("email", "a \"quoted\" name");
        prefs.SetInt("incognito", 1);
        prefs.SetInt("Analytics", -3);
        EXPECT_FALSE(files.Exists("preferences.json"));  // only Save writes
        ASSERT_TRUE(prefs.Save());
    }
    mw::PosixFileStore files(folder.string());
    // Keys keep the order in which they were set, quotes are escaped, and integers are written
    // without quotes.
    EXPECT_EQ(files.ReadText("preferences.json"),
              R"({"session":"0f8fad5b-d9cb-469f-a165-70867728950e","email":"a \"quoted\" name","incognito":1,)"
              R"("Analytics":-3})");
    mw::JsonFilePreferences prefs(files);
    EXPECT_EQ(prefs.GetString("session"), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(prefs.GetString("email"), "a \"quoted\" name");
    EXPECT_EQ(prefs.GetInt("incognito"), 1);
    EXPECT_EQ(prefs.GetInt("Analytics"), -3);
}

TEST_F(PosixFileStoreTest, BrokenPreferencesStartEmptyAndAreKeptAside) {
    mw::PosixFileStore files(folder.string());
    // The JSON is cut off after a comma. Loading it must not fail outright, nor lose the bytes
    // that were there.
    ASSERT_TRUE(files.WriteText("preferences.json", R"({"session":"abc",)"));
    mw::JsonFilePreferences prefs(files);
    EXPECT_FALSE(prefs.HasKey("session"));
    EXPECT_EQ(files.ReadText("preferences.json.broken"), R"({"session":"abc",)");

    // With the rename failing, Save has to report it rather than claim that the settings were
    // kept.
    files.SetFaultInjector([](std::string_view call) { return call == "rename"; });
    prefs.SetInt("incognito", 0);
    EXPECT_FALSE(prefs.Save());
}

}  // namespace

namespace {

TEST(DesktopServices, FillsEverySlot) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("services-test-" + std::to_string(::getpid()));
    mw::DesktopServices::Install(folder.string(), "1.2.3", "app.marrowick");
    auto& services = mw::Services::Get();
    EXPECT_TRUE(services.files->WriteText("PlayerProxy", "{}"));
    services.preferences->SetString("session", "s");
    EXPECT_TRUE(services.preferences->Save());
    EXPECT_EQ(services.device->AppVersion(), "1.2.3");
    services.clipboard->SetText("CODE42");
    EXPECT_EQ(services.clipboard->GetText(), "CODE42");
    EXPECT_FALSE(services.remoteConfig->HasKey("audioUrl"));
    // The preferences went through the same store, so their file appears beside the saved one.
    EXPECT_EQ(services.files->List(), (std::vector<std::string>{"PlayerProxy", "preferences.json"}));
    // The services are shared by the whole process; clearing them keeps later tests from using a
    // store whose folder is gone.
    services.Clear();
    std::filesystem::remove_all(folder);
}

}  // namespace
