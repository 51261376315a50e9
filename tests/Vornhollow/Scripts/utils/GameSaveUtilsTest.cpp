/*
 * Drives the saving, reading, deleting and bundling of save files against the stores of the
 * fixture, and counts the reported problems. A bundle is text with a name line followed by a
 * content line for each file, deflated and then Base64 encoded; merging builds it, and unmerging
 * writes the files back. Checking a bundle gives the same verdict as unmerging it but writes
 * nothing. After UseWeb the same calls work on the preferences instead of files, with each value
 * compressed.
 */
#include <algorithm>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/AllProxies.h"
#include "Vornhollow/Scripts/utils/GameSaveUtils.h"
#include "engine/core/Base64.h"
#include "engine/core/Zlib.h"

namespace Vornhollow {
namespace {

// Encodes text in the same form as MergeZipBase64, which lets a test wrap malformed text that
// merging real files would not give.
std::string Bundle(std::string_view text) { return mw::Base64::Encode(mw::Zlib::Deflate(mw::AsBytes(text))); }

TEST_F(SaveStoreTest, EmptyContentAndFailedWritesKeepTheOldFile) {
    ASSERT_TRUE(GameSaveUtils::SaveFile("PlayerProxy", "{\"a\":1}"));
    EXPECT_FALSE(GameSaveUtils::SaveFile("PlayerProxy", ""));
    // Stops the test here if the count is off, because the next line indexes the list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "DefaultProxy SaveFile Wont write empty content in file PlayerProxy");

    // The second write fails in the store itself, not on its content. SaveFile has to return false
    // and leave the first text in place.
    files_->SetFailingWrites(true);
    EXPECT_FALSE(GameSaveUtils::SaveFile("PlayerProxy", "{\"a\":2}"));
    files_->SetFailingWrites(false);
    EXPECT_EQ(File("PlayerProxy"), "{\"a\":1}");
}

TEST_F(SaveStoreTest, EmptyAndMissingFilesReadAsNothingAndDeletingAMissingFileDoesNothing) {
    // Written straight to the store, since SaveFile refuses empty content. Reading then treats the
    // empty file just like a missing one.
    files_->WriteText("PlayerProxy", "");
    EXPECT_FALSE(GameSaveUtils::ReadFile("PlayerProxy"));
    EXPECT_FALSE(GameSaveUtils::ReadFile("StreetProxy14.txt"));
    GameSaveUtils::DeleteFile("StreetProxy14.txt");
    GameSaveUtils::DeleteFile("PlayerProxy");
    EXPECT_FALSE(files_->Exists("PlayerProxy"));
}

TEST_F(SaveStoreTest, ABundleCarriesTheFilesWithContentInListOrderAndComesBackWhole) {
    files_->WriteText("LogProxy", "{\"log\":1}");
    files_->WriteText("PlayerProxy", "{\"p\":2}");
    // The bundle follows this order, not the order of writing, so PlayerProxy comes first.
    // 1_ResourceProxy1 has no file and is left out along with its name line.
    const std::vector<std::string> names{"PlayerProxy", "1_ResourceProxy1", "LogProxy"};
    EXPECT_EQ(GameSaveUtils::MergeFiles(names), "PlayerProxy\n{\"p\":2}\nLogProxy\n{\"log\":1}\n");

    const std::string bundle = GameSaveUtils::MergeZipBase64(names);
    EXPECT_EQ(bundle, Bundle(GameSaveUtils::MergeFiles(names)));
    EXPECT_TRUE(GameSaveUtils::CheckBase64(bundle));
    // Emptying the store first proves that the contents read below come from the bundle.
    AllProxies::RemoveAllProxyFiles();
    EXPECT_TRUE(files_->List().empty());
    EXPECT_TRUE(GameSaveUtils::UnmergeBase64(bundle));
    EXPECT_EQ(File("PlayerProxy"), "{\"p\":2}");
    EXPECT_EQ(File("LogProxy"), "{\"log\":1}");
}

TEST_F(SaveStoreTest, RestoringCountsOnlyThePairsItWrote) {
    struct Case {
        const char* text;
        bool result;
        // Listed in the order in which the store lists its files, which differs from the text: the
        // second case names PlayerProxy first but expects LogProxy first.
        std::vector<std::string> written;
    };
    // One restored pair is not enough for success: the first case writes PlayerProxy and still
    // gives false, while two pairs give true. The second case also mixes all three line endings,
    // CR LF, a lone CR and a lone LF.
    const std::vector<Case> cases{
        {"PlayerProxy\n{}", false, {"PlayerProxy"}},
        {"PlayerProxy\r\n{}\rLogProxy\n{}\n", true, {"LogProxy", "PlayerProxy"}},
        {"PlayerProxy\n{}\nLogProxy", false, {"PlayerProxy"}},  // the last name has no content line
        // Names that are paths or name no model are refused and do not count.
        {"PlayerProxy\n{}\n../PlayerProxy\n{}\nsub/LogProxy\n{}\nlanguage\nde\n", false, {"PlayerProxy"}},
        {"PlayerProxy\n{}\nLogProxy\n\n", false, {"PlayerProxy"}},  // empty content is refused
    };
    for (const auto& c : cases) {
        for (const auto& name : files_->List()) files_->Delete(name);
        const std::string bundle = Bundle(c.text);
        // The check runs before the restore, while the store is still empty, so any file it wrote
        // would show up in the next line.
        EXPECT_EQ(GameSaveUtils::CheckBase64(bundle), c.result) << c.text;
        EXPECT_TRUE(files_->List().empty()) << "the check wrote: " << c.text;
        EXPECT_EQ(GameSaveUtils::UnmergeBase64(bundle), c.result) << c.text;
        EXPECT_EQ(files_->List(), c.written) << c.text;
    }
}

TEST_F(SaveStoreTest, ABundleThatDoesNotDecodeWritesNothing) {
    // The first text fails at Base64. The second passes that step but was never deflated, so it
    // fails at decompression.
    for (const std::string& bundle :
         {std::string("not base64!"), mw::Base64::Encode("PlayerProxy\n{}\nLogProxy\n{}\n")}) {
        EXPECT_FALSE(GameSaveUtils::UnmergeBase64(bundle));
        EXPECT_FALSE(GameSaveUtils::CheckBase64(bundle));
    }
    EXPECT_TRUE(files_->List().empty());
}

TEST_F(SaveStoreTest, AnUnreadableSaveIsKeptUnderDamagedWithOneWarning) {
    files_->WriteText("PlayerProxy", "{broken");
    GameSaveUtils::KeepDamaged("PlayerProxy", "{broken");
    EXPECT_EQ(files_->Aside("damaged", "PlayerProxy"), "{broken");
    EXPECT_EQ(problems.size(), 1u);
    // The damaged copy lies apart from the save files, so the listing still shows just the
    // original name.
    EXPECT_EQ(AllProxies::SaveFileNames(), std::vector<std::string>{"PlayerProxy"});
}

TEST_F(SaveStoreTest, SaveFileNamesListsAtMostAThousandModelFiles) {
    // All 1200 names have the form of a model file, so the 1000 expected below comes from the
    // limit and not from the name filter.
    for (int i = 0; i < 1200; ++i) files_->WriteText("f" + std::to_string(i) + "Proxy", "x");
    files_->WriteText("playerproxy", "x");
    files_->WriteText("preferences.json", "x");
    const auto names = AllProxies::SaveFileNames();
    EXPECT_EQ(names.size(), 1000u);
    EXPECT_EQ(std::ranges::count(names, std::string("playerproxy")), 0);
}

TEST_F(SaveStoreTest, TheWebBuildKeepsCompressedValuesInThePreferences) {
    UseWeb();
    ASSERT_TRUE(GameSaveUtils::SaveFile("PlayerProxy", "abc"));
    EXPECT_EQ(preferences_->GetString("PlayerProxy"), mw::Base64::Encode(mw::Zlib::Deflate(mw::AsBytes("abc"))));
    EXPECT_EQ(GameSaveUtils::ReadFile("PlayerProxy"), "abc");
    EXPECT_GE(preferences_->saves(), 1);
    EXPECT_TRUE(files_->List().empty());

    // Settings share the preferences with the saves, so the listing has to pass over keys that
    // name no model.
    preferences_->SetString("language", "de");
    EXPECT_EQ(AllProxies::SaveFileNames(), std::vector<std::string>{"PlayerProxy"});
    GameSaveUtils::DeleteFile("PlayerProxy");
    EXPECT_FALSE(preferences_->HasKey("PlayerProxy"));
}

TEST_F(SaveStoreTest, ADamagedWebValueReadsAsMissingAndIsKeptOutOfTheListing) {
    UseWeb();
    preferences_->SetString("PlayerProxy", "bm90IHpsaWI=");  // Base64, but no zlib stream
    EXPECT_FALSE(GameSaveUtils::ReadFile("PlayerProxy"));
    EXPECT_EQ(problems.size(), 1u);
    // The unreadable value is copied as it stands, without being encoded again, and the original
    // stays under its own key.
    EXPECT_EQ(preferences_->GetString("damaged/PlayerProxy"), "bm90IHpsaWI=");
    EXPECT_EQ(AllProxies::SaveFileNames(), std::vector<std::string>{"PlayerProxy"});

    GameSaveUtils::KeepDamaged("LogProxy", "{broken");
    // Here the damaged text arrives decoded, so it is compressed on the way in and has to be
    // decoded to compare. LogProxy has no value of its own, and its damaged copy must not make it
    // appear in the listing.
    EXPECT_EQ(WebDataHandler::Decode(preferences_->GetString("damaged/LogProxy")), "{broken");
    EXPECT_EQ(AllProxies::SaveFileNames(), std::vector<std::string>{"PlayerProxy"});
}

}  // namespace
}  // namespace Vornhollow
