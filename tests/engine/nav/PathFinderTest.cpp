/*
 * Tests the shared path finder, which queues requests and answers them through callbacks as the
 * engine's frames run. Load installs a graph and a crowd that walks on it, and Unload or a failed
 * LoadFile leaves none. Requests get an answer in each of these situations, an empty path standing
 * for no way. The cases call Frames to let time pass, since nothing here updates the finder
 * directly.
 */
#include <fstream>

#include "../scene/SceneTestSupport.h"
#include "NavFixture.h"
#include "TestFolder.h"
#include "engine/core/Resources.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/PathFinder.h"

namespace mw {
namespace {

using PathFinderTest = SceneTest;
using Path = std::optional<std::vector<Vec3>>;

TEST_F(PathFinderTest, AnswersOnALaterFrameEvenWhatAnAnswerOrAPostedActionAsks) {
    auto& finder = PathFinder::instance();
    finder.Load(UFixture());
    std::vector<std::string> heard;
    // The returned callback holds its own copy of the label, because it runs long after note has
    // returned. Only the list is captured by reference.
    const auto note = [&](std::string what) {
        return [&heard, what](const Path& path) { heard.push_back(what + (path ? " way" : " none")); };
    };
    finder.Request({0, 0, 38}, {10, 0, 38}, [&](const Path& path) {
        note("first")(path);
        finder.Request({0, 0, 38}, {40, 0, 20}, note("from the answer"));
    });
    // Runs during the coming frames, so its request is made later than the first one although it
    // is set up before any frame.
    Engine::Post([&] { finder.Request({10, 0, 38}, {0, 0, 2}, note("posted")); });
    EXPECT_TRUE(heard.empty());
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"first way"}));
    Frames();
    // The posted action asked before the first answer was given, so its request is ahead in the
    // queue. The last goal lies on the island, which cannot be reached, hence "none".
    EXPECT_EQ(heard, (std::vector<std::string>{"first way", "posted way", "from the answer none"}));
    EXPECT_EQ(finder.waiting(), 0u);
}

TEST_F(PathFinderTest, WithoutAGraphOrOnAnotherLoadEveryRequestIsAnsweredWithNone) {
    auto& finder = PathFinder::instance();
    int none = 0;
    const auto count = [&](const Path& path) { none += path ? 0 : 1; };
    finder.Request({0, 0, 38}, {10, 0, 38}, count);
    // Nearest answers at once, without a graph with nothing, while the request above has to wait
    // for a frame.
    EXPECT_FALSE(finder.Nearest({0, 0, 38}));
    Frames();
    EXPECT_EQ(none, 1);

    finder.Load(UFixture());
    finder.Request({0, 0, 38}, {10, 0, 38}, count);
    finder.Load(UFixture());  // the next city's graph: the old city's ways mean nothing there
    // Loading answers the waiting request itself, before any frame runs. The same count after
    // Frames shows that it is not answered a second time.
    EXPECT_EQ(none, 2);
    Frames();
    EXPECT_EQ(none, 2);
}

TEST_F(PathFinderTest, ItsCrowdWalksWithTheFramesAndEndsWithItsGraph) {
    auto& finder = PathFinder::instance();
    EXPECT_FALSE(finder.crowd());
    finder.Load(UFixture());
    Crowd& crowd = *finder.crowd();
    const int walker = crowd.Add({0, 0, 10}, 0, {2, 180, 0.5f});
    int arrived = 0;
    ASSERT_TRUE(crowd.MoveTo(walker, {0, 0, 20}, [&] { ++arrived; }));
    Frames(30);
    // Thirty frames make a second, so at 2 m/s the walker gets from z = 10 to about 12. The
    // remaining 8 m take 4 of the 5 seconds that follow.
    EXPECT_NEAR(crowd.Position(walker).z, 12, 0.5f);
    Frames(30 * 5);
    EXPECT_EQ(arrived, 1);
    finder.Unload();
    EXPECT_FALSE(finder.crowd());
}

TEST_F(PathFinderTest, LoadsAGraphFileAndRefusesAMissingOrBrokenOne) {
    const test::ScratchFolder folder("walks");
    std::filesystem::create_directories(folder.path() / "scenes");
    // Binary mode keeps the graph's bytes from being changed by newline translation on platforms
    // that do it.
    std::ofstream(folder.path() / "scenes/City_9.nav", std::ios::binary) << AsText(UFixture());
    std::ofstream(folder.path() / "scenes/Broken.nav") << "not a graph";
    const std::string previous = Resources::root();
    Resources::SetRoot(folder.path().string());
    auto& finder = PathFinder::instance();
    finder.LoadFile("scenes/City_9.nav");
    ASSERT_TRUE(finder.Nearest({0, 0, 20}));

    EXPECT_THROW(finder.LoadFile("scenes/Missing.nav"), std::runtime_error);
    // A failed load does not fall back on the graph loaded before: City_9 is gone as well.
    EXPECT_FALSE(finder.graph());
    EXPECT_THROW(finder.LoadFile("scenes/Broken.nav"), std::runtime_error);
    EXPECT_FALSE(finder.graph());
    Resources::SetRoot(previous);
}

TEST_F(PathFinderTest, EveryCityOfTheBuildHasAGraphThatLoads) {
    const std::string previous = Resources::root();
    Resources::SetRoot(MARROWICK_TEST_CONTENT);
    auto& finder = PathFinder::instance();
    for (int city = 0; city < 4; ++city) {
        EXPECT_NO_THROW(finder.LoadFile("scenes/City_" + std::to_string(city) + ".nav")) << city;
        // Without a graph the count is 0, so a city that failed to load is reported here too and
        // the loop goes on to the next.
        EXPECT_GT(finder.graph() ? finder.graph()->NodeCount() : 0, 1000) << city;
    }
    Resources::SetRoot(previous);
}

}  // namespace
}  // namespace mw
