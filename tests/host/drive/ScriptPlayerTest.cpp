/*
 * Plays short scripts against a bare engine and checks how each play ends, what failure it tells
 * and what a game would have seen. The fixture adds a system that records clock, pointers, keys
 * and typed text at the start of each frame and raises the tick event that steps wait for. Tests
 * offer buttons, labels and world objects through Probe callbacks, then call Play, which parses
 * the text, runs it in a new ScriptPlayer and keeps the failure text. Engine, Probe and the
 * failure count are shared by the whole process, so they are reset around the tests. Within one
 * test nothing is reset between plays, so recordings and output add up.
 */
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Time.h"
#include "engine/core/Translations.h"
#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/scene/Input.h"
#include "engine/scene/Probe.h"
#include "engine/scene/TouchInputController.h"
#include "host/drive/OffscreenGl.h"
#include "host/drive/ScriptParser.h"
#include "host/drive/ScriptPlayer.h"

namespace mw {
namespace {

// One pointer as one frame saw it, so a finger going down and up leaves two entries.
struct Press {
    int id;
    Vec2 at;
    PointerPhase phase;
};

class ScriptPlayerTest : public testing::Test {
protected:
    // The recorder below captures this fixture, so it must not run once the fixture is gone;
    // TearDown resets the engine for that reason.
    void SetUp() override {
        Engine::Reset();
        Probe::Reset();
        Failure::ResetCount();
        // Records what the game would see of each frame.
        Engine::AddSystem(Engine::Phase::BeforeUpdate, [this] {
            ++frames;
            unixAtFrame.push_back(Time::UnixNow());
            for (const auto& pointer : Input::pointers())
                presses.push_back({pointer.id, pointer.position, pointer.phase});
            // Counts frames in which the key reads as pressed, so a key held over two such frames
            // would count twice.
            if (Input::KeyPressed(Key::Back)) ++backs;
            typed += Input::text();
            // Stands in for the game, which ticks once a second: here once a frame, so steps count frames.
            if (ticking) Vornhollow::ScreenProxy::instance().TriggerEvent(Vornhollow::ScreenProxy::EVENT_SCREEN_TICK);
        });
    }
    void TearDown() override {
        Engine::Reset();
        Probe::Reset();
    }

    // Parses and plays one script, leaving its failure text in `failure`, which each call
    // overwrites. The parse check is an EXPECT because GoogleTest's fatal ASSERT cannot be used in
    // a function that returns a value. Without a context the screen is 720 by 1280, which the
    // off-screen cases below depend on.
    ScriptPlayer::Ending Play(const std::string& text, std::optional<double> clock = 1000, OffscreenGl* gl = nullptr) {
        const auto script = ScriptParser::Parse(text);
        EXPECT_FALSE(script.error);
        ScriptPlayer player({.clock = clock,
                             .width = gl ? gl->width() : 720,
                             .height = gl ? gl->height() : 1280,
                             .gl = gl,
                             .noDrawing = "no context in tests"},
                            out);
        const auto ending = player.Play(script.steps);
        failure = player.failure();
        return ending;
    }

    // Offers one button that can be pressed, one marked as covered, and one that starts at x =
    // 2000, beyond the 720 wide screen.
    void OfferButtons() {
        Probe::AddPressables([] {
            return std::vector<Probe::Pressable>{
                {"Canvas/Menu/PlayButton", "Play", {{100, 200}, {300, 260}}, false},
                {"Canvas/Menu/ShopButton", "Shop", {{100, 300}, {300, 360}}, true},
                {"Canvas/Menu/Hidden", "Far", {{2000, 300}, {2100, 360}}, false},
            };
        });
    }

    // Collects what the players write; it is not emptied between plays, so a test that compares
    // all of it must do so after its first play.
    std::ostringstream out;
    std::string failure;
    int frames = 0;
    // Set to false to play a game that runs frames but never raises its tick event.
    bool ticking = true;
    int backs = 0;
    std::string typed;
    std::vector<double> unixAtFrame;
    std::vector<Press> presses;
};

// With a tick in each frame, start takes 1 frame, a second of waiting 30 and five ticks 5. The
// last of these 36 frames sees the clock at 1000 + 36 / 30 = 1001.2. A script that simply runs out
// ends as Quit, even without a quit step.
TEST_F(ScriptPlayerTest, TimeStepsRunThirtyFramesASecondAndTheClockFollows) {
    EXPECT_EQ(Play("start\nwait 1\nticks 5\n"), ScriptPlayer::Ending::Quit);
    EXPECT_EQ(frames, 1 + 30 + 5);
    EXPECT_NEAR(unixAtFrame.back(), 1000 + 36.0 / 30, 1e-9);
}

TEST_F(ScriptPlayerTest, AGameThatNeverTicksFailsTheStepThatWaitsForIt) {
    ticking = false;
    EXPECT_EQ(Play("start\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 1: the game stopped ticking after 0 of 1 ticks");
    // The wait for a tick is bounded: 60 seconds at 30 frames each are 1800 frames, and with one
    // more on either side the recorder sees 1802.
    EXPECT_EQ(frames, 1 + 60 * 30 + 1);
}

TEST_F(ScriptPlayerTest, APausedGameRunsNoFramesButItsClockGoesOn) {
    EXPECT_EQ(Play("start\npause\nwait 2\nresume\naway 3600\nticks 1\n"), ScriptPlayer::Ending::Quit);
    // Only start and the final tick run a frame. The 2 seconds of waiting while paused and the
    // 3600 seconds away reach the clock alone, which is why they are added whole below while the
    // two frames add 2 / 30.
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(Engine::paused());
    EXPECT_NEAR(unixAtFrame.back(), 1000 + 2.0 / 30 + 2 + 3600, 1e-6);
}

TEST_F(ScriptPlayerTest, PressPlaysAFingerDownAndUpAtTheMiddleOfTheElement) {
    OfferButtons();
    // The same button is found by the last part of its path, by its shown text and by the tail of
    // its path.
    EXPECT_EQ(Play("start\npress PlayButton\npress Play\npress Menu/PlayButton\n"), ScriptPlayer::Ending::Quit)
        << failure;
    // Three presses with a down and an up each.
    ASSERT_EQ(presses.size(), 6u);
    EXPECT_EQ(presses[0].id, 1);
    // The middle of the button: (100 + 300) / 2 = 200 and (200 + 260) / 2 = 230.
    EXPECT_EQ(presses[0].at, Vec2(200, 230));
    EXPECT_EQ(presses[0].phase, PointerPhase::Began);
    EXPECT_EQ(presses[1].phase, PointerPhase::Ended);
}

TEST_F(ScriptPlayerTest, PressFailsOnWhatIsMissingCoveredOrOffTheScreen) {
    const struct {
        const char* name;
        const char* failure;
    } cases[] = {
        {"Settings", "line 2: nothing called 'Settings' can be pressed"},
        {"Button", "line 2: nothing called 'Button' can be pressed"},  // a part of a name is no name
        {"Shop", "line 2: 'Shop' (Canvas/Menu/ShopButton) is covered"},
        {"Far", "line 2: 'Far' (Canvas/Menu/Hidden) is off the screen"},
    };
    OfferButtons();
    for (const auto& c : cases) {
        EXPECT_EQ(Play(std::string("start\npress ") + c.name), ScriptPlayer::Ending::Failed);
        EXPECT_EQ(failure, c.failure);
    }
    // With no pressables offered at all, the message says so in addition to naming what was
    // sought.
    Probe::Reset();
    EXPECT_EQ(Play("start\npress Play"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: nothing called 'Play' can be pressed (nothing on screen can be pressed)");
}

TEST_F(ScriptPlayerTest, TapBringsTheObjectIntoViewAndTapsWhereTheCameraSays) {
    std::string revealed;
    // The first callback lists the objects of the world; the second is asked to bring one into
    // view and answers with its place on screen.
    Probe::AddWorld([] { return std::vector<Probe::WorldTarget>{{"City/Buildings/Townhall"}}; },
                    [&](std::string_view path, int) -> std::optional<Vec2> {
                        revealed = path;
                        return Vec2(360, 640);
                    });
    EXPECT_EQ(Play("start\ntap Townhall\n"), ScriptPlayer::Ending::Quit) << failure;
    EXPECT_EQ(revealed, "City/Buildings/Townhall");
    ASSERT_FALSE(presses.empty());
    EXPECT_EQ(presses.front().at, Vec2(360, 640));

    EXPECT_EQ(Play("start\ntap Harbour\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: nothing called 'Harbour' can be tapped");
}

// Markers share a path; reach brings each into view, and a tap or a reach fails where a finger would press the
// interface or miss the screen.
TEST_F(ScriptPlayerTest, ReachBringsEveryObjectOfANameClearOfTheInterface) {
    std::vector<int> revealed;
    // The second place lies under the side button set up below, as 700 > 600 and 100 < 200.
    std::vector<Vec2> places{{360, 640}, {700, 100}};
    Probe::AddWorld(
        [] {
            return std::vector<Probe::WorldTarget>{{"Markers/background"}, {"City/Townhall"}, {"Markers/background"}};
        },
        [&](std::string_view path, int nth) -> std::optional<Vec2> {
            revealed.push_back(nth);
            // nth counts among objects of the same path, not along the whole list: the second
            // background is the third target but arrives as 1, which keeps the index within the
            // two places.
            return path == "City/Townhall" ? places[0] : places[static_cast<std::size_t>(nth)];
        });
    TouchInputController::IsOverInterface() = [](Vec2 at) { return at.x > 600 && at.y < 200; };  // a side button

    EXPECT_EQ(Play("start\nreach background\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: 'background' (Markers/background) stays under the interface at 700, 100");
    EXPECT_EQ(revealed, (std::vector<int>{0, 1, 1})) << "one left under the interface is sought once more";
    // Below the 1280 high screen, so the failure names the screen and not the interface.
    places[1] = {360, 1300};
    EXPECT_EQ(Play("start\nreach background\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: 'background' (Markers/background) stays off the screen at 360, 1300");
    // Clear of the side button, as x is not above 600, so both markers can be reached and the
    // output tells the count of 2.
    places[1] = {100, 100};
    EXPECT_EQ(Play("start\nreach background\n"), ScriptPlayer::Ending::Quit) << failure;
    EXPECT_NE(out.str().find("reach\tbackground\t2\n"), std::string::npos) << out.str();
    places[0] = {650, 50};
    EXPECT_EQ(Play("start\ntap Townhall\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: 'Townhall' (City/Townhall) stays under the interface at 650, 50");
    EXPECT_EQ(Play("start\nreach Harbour\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: nothing called 'Harbour' is in the world");
    // The hook is reached through a static call and would outlive this test, so it is put back to
    // null.
    TouchInputController::IsOverInterface() = nullptr;
}

TEST_F(ScriptPlayerTest, AnObjectThatMovedWithTheCameraIsSoughtAgain) {
    int looks = 0;
    Probe::AddWorld([] { return std::vector<Probe::WorldTarget>{{"Plates/Moving"}}; },
                    [&](std::string_view, int) -> std::optional<Vec2> {
                        // The first look lands under the side button and the second in the open,
                        // so the tap passes after exactly two looks.
                        return ++looks == 1 ? Vec2{700, 100} : Vec2{360, 640};
                    });
    TouchInputController::IsOverInterface() = [](Vec2 at) { return at.x > 600 && at.y < 200; };
    EXPECT_EQ(Play("start\ntap Moving\n"), ScriptPlayer::Ending::Quit) << failure;
    EXPECT_EQ(looks, 2);
    TouchInputController::IsOverInterface() = nullptr;
}

TEST_F(ScriptPlayerTest, ExpectTextsAndTargetsReadTheProbe) {
    OfferButtons();
    Probe::AddLabels([] { return std::vector<Probe::Label>{{"Canvas/Top/Cash", "Cash: 1,500"}}; });
    EXPECT_EQ(Play("expect Cash: 1,500\ntexts\ntargets\n"), ScriptPlayer::Ending::Quit) << failure;
    // Compares the whole output, which also shows that a passing expect writes nothing. A covered
    // button is marked as such, while one off the screen is listed like any other.
    EXPECT_EQ(out.str(),
              "Canvas/Top/Cash\tCash: 1,500\n"
              "press\tCanvas/Menu/PlayButton\tPlay\n"
              "press\tCanvas/Menu/ShopButton\tShop\tcovered\n"
              "press\tCanvas/Menu/Hidden\tFar\n");

    EXPECT_EQ(Play("start\n\nexpect 2,000\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 3: no text on screen is '2,000'");
}

// "24" is never found in "1240": `expect` wants a whole label, `expect-under` whole words and numbers in a label at or
// below the object it names.
TEST_F(ScriptPlayerTest, ExpectMatchesWholeLabelsOrWholeWordsUnderANamedObject) {
    // The labels share digits on purpose: 1240 with and without a comma, and 24 both alone and
    // inside 1240, so a plain substring search would pass lines that must fail.
    Probe::AddLabels([] {
        return std::vector<Probe::Label>{{"Canvas/Top/Cash/Amount", "$1,240"},
                                         {"Canvas/Top/Gems/Amount", "24 gems"},
                                         {"Canvas/Popup/Title", "1240"}};
    });
    // A comma inside a number does not split it, so neither '1' nor '240' is found in '$1,240',
    // yet the leading dollar sign may be left out under an object. An object without labels and an
    // object whose labels differ give different messages. The line without a text gets through the
    // parser and fails only when played.
    const struct {
        const char* line;
        const char* failure;  // empty when the line passes
    } cases[] = {
        {"expect 1240", ""},
        {"expect $1,240", ""},
        {"expect 24", "no text on screen is '24'"},
        {"expect 1,240", "no text on screen is '1,240'"},
        {"expect-under Cash 1,240", ""},
        {"expect-under Top/Cash/Amount $1,240", ""},
        {"expect-under Gems 24", ""},
        {"expect-under Canvas 24 gems", ""},
        {"expect-under Cash 240", "no text under 'Cash' shows '240'"},
        {"expect-under Cash 1", "no text under 'Cash' shows '1'"},
        {"expect-under Popup 24", "no text under 'Popup' shows '24'"},
        {"expect-under Gems 24 gem", "no text under 'Gems' shows '24 gem'"},
        {"expect-under Ash 1,240", "no text on screen is under 'Ash'"},  // a part of a name is no name
        {"expect-under Cash",
         "'expect-under' needs an object and a text, such as 'expect-under Counters/Cash 400,000'"},
    };
    for (const auto& c : cases) {
        const std::string expected = c.failure;
        EXPECT_EQ(Play(c.line), expected.empty() ? ScriptPlayer::Ending::Quit : ScriptPlayer::Ending::Failed) << c.line;
        if (!expected.empty()) {
            EXPECT_EQ(failure, "line 1: " + expected) << c.line;
        }
    }
}

// A key's text in the current language, its placeholders standing for whatever the game filled in.
TEST_F(ScriptPlayerTest, ExpectKeyLooksForTheTextOfTheCurrentLanguage) {
    auto& texts = Translations::Get();
    // Nested keys are joined by a slash, so the first text is asked for as Mood/asks. On the label
    // below, %1 stands for 'Bänke' and %2 for '4'.
    ASSERT_TRUE(texts.Add("xx", R"({"Mood": {"asks": "Sie wollen %1, und zwar %2."}, "gone": "Weg"})", "test"));
    ASSERT_TRUE(texts.SetLanguage("xx"));
    Probe::AddLabels([] { return std::vector<Probe::Label>{{"Canvas/Alert/Text", "Sie wollen Bänke, und zwar 4."}}; });
    EXPECT_EQ(Play("expect-key Mood/asks\n"), ScriptPlayer::Ending::Quit) << failure;

    // A text that exists but is not shown is told with its translation, whereas an unknown key is
    // told with the language that lacks it.
    EXPECT_EQ(Play("expect-key gone\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 1: no text on screen shows 'gone' (Weg)");
    EXPECT_EQ(Play("expect-key nowhere\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 1: no text 'nowhere' in the language 'xx'");
    // The translations are one shared object, so the language goes back to the fallback for the
    // tests that follow.
    texts.SetLanguage(Translations::kFallbackCode);
}

TEST_F(ScriptPlayerTest, KeyboardStepsReachTheGame) {
    EXPECT_EQ(Play("start\ntype Alice\nback\n"), ScriptPlayer::Ending::Quit);
    EXPECT_EQ(typed, "Alice");
    // A single count means the key reads as pressed in one frame only, not for as long as the play
    // lasts.
    EXPECT_EQ(backs, 1);
}

TEST_F(ScriptPlayerTest, AFailureInTheEngineEndsThePlayAtItsStep) {
    int frame = 0;
    Engine::AddSystem(Engine::Phase::AfterUpdate, [&] {
        ++frame;
        if (frame == 40) throw std::runtime_error("the mayor left");
        if (frame == 41) throw std::runtime_error("and the town hall fell");  // the first cause is the one told
    });
    EXPECT_EQ(Play("start\nwait 1\nwait 1\nwait 1\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 3: engine system failed: the mayor left");
}

TEST_F(ScriptPlayerTest, AnAnnouncedFailureIsAcceptedAndOneThatNeverComesIsNot) {
    int frame = 0;
    Engine::AddSystem(Engine::Phase::AfterUpdate, [&] {
        if (++frame == 10) throw std::runtime_error("expected");
    });
    EXPECT_EQ(Play("start\nexpect-failure\nwait 1\nwait 1\n"), ScriptPlayer::Ending::Quit) << failure;

    EXPECT_EQ(Play("start\nexpect-failure\nwait 1\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: the failure that this line expects never came");
}

TEST_F(ScriptPlayerTest, QuitAndCrashEndThePlayThereAndOnlyQuitTellsTheGame) {
    EXPECT_EQ(Play("start\ncrash\nwait 10\n"), ScriptPlayer::Ending::Crash);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(Play("start\nquit\nwait 10\n"), ScriptPlayer::Ending::Quit);
    // The count carries over from the first play: each play adds the one frame of its start, and
    // the waits after crash and quit add none.
    EXPECT_EQ(frames, 2);
}

TEST_F(ScriptPlayerTest, StepsRunOneBatchAtATimeWithoutQuittingAndAFailingOneThrowsWithItsLine) {
    ScriptPlayer player({.clock = 1000, .noDrawing = "no context in tests"}, out);
    player.Run(ScriptParser::Parse("start\nwait 1\n").steps);
    player.Run(ScriptParser::Parse("ticks 2\n").steps);
    EXPECT_EQ(frames, 1 + 30 + 2) << "the second batch goes on where the first stopped";
    try {
        player.Run(ScriptParser::Parse("wait 1\npress Nowhere\n").steps);
        ADD_FAILURE() << "a press on nothing passed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "line 2: nothing called 'Nowhere' can be pressed (nothing on screen can be pressed)");
    }
    EXPECT_THROW(player.DrawFrame(), std::runtime_error) << "no context to draw into";
}

TEST_F(ScriptPlayerTest, AScreenshotWithoutAContextFailsAndSaysWhy) {
    EXPECT_EQ(Play("start\nscreenshot x.png\n"), ScriptPlayer::Ending::Failed);
    // The reason after the last colon is the noDrawing text that the fixture handed to the player.
    EXPECT_EQ(failure, "line 2: cannot take a screenshot: no context in tests");
}

TEST_F(ScriptPlayerTest, AScreenshotHoldsWhatTheDrawPassesDrewTopRowFirst) {
    std::unique_ptr<OffscreenGl> gl;
    try {
        // The constructor throws where no context can be made, and the test is then skipped rather
        // than failed.
        gl = std::make_unique<OffscreenGl>(64, 32);
    } catch (const std::exception& error) {
        GTEST_SKIP() << "no OpenGL ES here: " << error.what();
    }
    std::pair<int, int> drawnAt;
    int draws = 0;
    // Red above, blue below: OpenGL counts rows from the bottom, a picture from the top.
    Engine::AddDrawPass(0, [&](int width, int height) {
        drawnAt = {width, height};
        ++draws;
        glEnable(GL_SCISSOR_TEST);
        // The scissor confines each clear to one half. With a height of 32, rows 16 to 31 counted
        // from the bottom, the upper half, turn red.
        glScissor(0, height / 2, width, height / 2);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glScissor(0, 0, width, height / 2);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Left on, the scissor would go on clipping whatever is drawn next to the lower half.
        glDisable(GL_SCISSOR_TEST);
    });
    const auto file = mw::test::TestFolder("marrowick-player-test") / "shot.png";
    // Removed first, so that a picture from an earlier run cannot stand in for the one this play
    // must write.
    std::filesystem::remove_all(file.parent_path());

    EXPECT_EQ(Play("start\nwait 1\nscreenshot " + file.string() + "\n", 1000, gl.get()), ScriptPlayer::Ending::Quit)
        << failure;
    EXPECT_EQ(drawnAt, std::make_pair(64, 32));
    const Image shot = Image::Load(file.string());
    ASSERT_EQ(shot.width, 64);
    ASSERT_EQ(shot.height, 32);
    // Row 2 of the picture is near its top and must be red, row 29 of 32 near its bottom and must
    // be blue; an image stored upside down would swap them.
    EXPECT_EQ(shot.At(3, 2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shot.At(60, 29), (Color{0, 0, 1, 1}));
    EXPECT_EQ(draws, 1);  // only the screenshot's own frame draws
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace mw
