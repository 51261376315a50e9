/*
 * Takes locks on a scratch folder and checks who gets one: the first holder does, a second is
 * refused by an exception while the first still holds, and a path that cannot become a folder is
 * refused by name. The folder is removed before and after each test, so a run that was cut short
 * leaves nothing that changes the next.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "host/shared/DataLock.h"

namespace mw {
namespace {

class DataLockTest : public testing::Test {
protected:
    void SetUp() override {
        folder = mw::test::TestFolder("marrowick-lock");
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(DataLockTest, MakesTheFolderAndKeepsASecondHolderOut) {
    auto first = DataLock::Acquire((folder / "deeper").string());
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "deeper"));
    try {
        DataLock::Acquire((folder / "deeper").string());
        FAIL() << "a second lock on one folder was granted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("already running"), std::string::npos) << error.what();
    }

    // Assigning an empty lock gives up the held one while the variable lives on; otherwise the
    // next Acquire would throw.
    first = DataLock();  // released
    EXPECT_TRUE(DataLock::Acquire((folder / "deeper").string()).held());
}

TEST_F(DataLockTest, NamesAFolderThatCannotBeMade) {
    std::filesystem::create_directories(folder);
    // A regular file can have no children, so making the folder below it must fail.
    const auto file = folder / "a-file";
    std::ofstream(file) << "x";
    try {
        DataLock::Acquire((file / "saves").string());
        FAIL() << "a folder inside a file was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((file / "saves").string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace mw
