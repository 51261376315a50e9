/*
 * Passes the environment's values in as plain arguments, so the folder rules are checked without
 * touching the real environment.
 */
#include <gtest/gtest.h>

#include "host/shared/HostFolders.h"

namespace mw {
namespace {

TEST(HostFolders, FollowTheXdgVariablesAndFallBackToHome) {
    EXPECT_EQ(HostFolders::DefaultDataFolder("/x/data", "/home/a"), "/x/data/marrowick");
    EXPECT_EQ(HostFolders::DefaultDataFolder(nullptr, "/home/a"), "/home/a/.local/share/marrowick");
    // A relative path counts as unset, as the XDG rules ask.
    EXPECT_EQ(HostFolders::DefaultDataFolder("relative/data", "/home/a"), "/home/a/.local/share/marrowick");
    // With no home either, the answer is an empty path.
    EXPECT_EQ(HostFolders::DefaultDataFolder("", nullptr), "");
    EXPECT_EQ(HostFolders::DefaultConfigFile("/x/config", "/home/a"), "/x/config/marrowick/config.json");
    EXPECT_EQ(HostFolders::DefaultConfigFile(nullptr, "/home/a"), "/home/a/.config/marrowick/config.json");
}

}  // namespace
}  // namespace mw
