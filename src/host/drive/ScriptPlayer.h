#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "host/drive/DriveClock.h"
#include "host/drive/QuestPlayer.h"
#include "host/drive/ScriptStep.h"

// Plays a script against the real game: runs simulated frames, feeds the input the steps describe, finds what to
// press through the probe, checks what shows and takes screenshots. A step that fails, or a failure caught in an
// engine callback that the script did not announce, ends the play.
namespace mw {

class GameObject;
class HeardSounds;
class OffscreenGl;
class Random;
class RewardLedger;

/// Why a step could not be played.
struct ScriptStepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptPlayer {
public:
    enum class Ending { Quit, Crash, Failed };

    struct Settings {
        std::optional<double> clock;
        int width = 720;
        int height = 1280;
        /// Where screenshots are drawn; null when there is none, and `noDrawing` says why.
        OffscreenGl* gl = nullptr;
        std::string noDrawing;
        /// What the game played; null when no sound was recorded.
        const HeardSounds* sounds = nullptr;
    };

    /// `out` receives what `texts` and `targets` print and the report lines of the authoring steps.
    ScriptPlayer(Settings settings, std::ostream& out);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    /// Plays every step, then quits unless a step ended the play before.
    Ending Play(const std::vector<ScriptStep>& steps);
    /// Why the play failed, with the line of the step that did.
    const std::string& failure() const { return failure_; }
    std::int64_t framesRun() const { return frames_; }

    /// Plays steps for a caller that measures what happens between them: a failing step throws, and nothing quits
    /// at the end.
    void Run(const std::vector<ScriptStep>& steps);
    /// One frame drawn into the offscreen framebuffer and finished by the GPU before it returns.
    void DrawFrame();

private:
    using Handler = void (ScriptPlayer::*)(const ScriptStep&);
    struct Entry {
        ScriptStep::Kind kind;
        Handler handler;
    };
    static const Entry kHandlers[];

    void RunStep(const ScriptStep& step);
    void CheckFailures();
    void Frame(bool draw = false);
    void Frames(std::int64_t count);
    void RequireRunning(const char* what) const;
    static bool OnScreen(Vec2 point);
    void PressAt(Vec2 where);
    void AcceptTerms();
    /// Runs frames until the game ticked `count` more times; fails when it stops ticking.
    void RunTicks(std::int64_t count);

    void Start(const ScriptStep&);
    void Wait(const ScriptStep&);
    void Ticks(const ScriptStep&);
    void Press(const ScriptStep&);
    void Tap(const ScriptStep&);
    void Reach(const ScriptStep&);
    /// Brings the world object into view and says where a finger taps it, or fails when none can.
    Vec2 Reveal(const ScriptStep& step, const std::string& path, int nth);
    /// The vehicle and aircraft figures of a kind ("TAXI", "ZEPPELIN", "aircraft" or "any") on their way.
    static std::vector<GameObject*> MovingFigures(std::string_view kind);
    /// Brings a moving figure to the middle of the view and says where a finger taps it, if it is clear there.
    std::optional<Vec2> RevealFigure(GameObject& figure);
    void TapVehicle(const ScriptStep&);
    /// Taps a walking person of a kind ("CIVIL", "DOCTOR", "ANY", or "hat-offer" for one wearing a hat from the hat
    /// offer), as a player taps someone in the street.
    void TapPerson(const ScriptStep&);
    /// Taps the first person the filter takes (by uid) who stands apart from the others; false when none can be.
    bool TapPersonApart(const std::function<bool(int uid)>& wanted);
    /// Taps the running quest's next thing to find, wherever it stands, and fails unless the quest moves on: a
    /// passer-by who took the tap is closed and the thing tapped again.
    void TapQuest(const ScriptStep&);
    static bool Riding();
    /// Where the ride's leave button can be pressed, when it can.
    static std::optional<Vec2> RideWayOut();
    /// Fails when a ride holds the screen with no way back to the city.
    void CheckRideCanBeLeft();
    void Open(const ScriptStep&);
    void Drag(const ScriptStep&);
    void Wheel(const ScriptStep&);
    void Type(const ScriptStep&);
    void Back(const ScriptStep&);
    void Pause(const ScriptStep&);
    void Video(const ScriptStep&);
    void Resume(const ScriptStep&);
    void Away(const ScriptStep&);
    void Expect(const ScriptStep&);
    void ExpectUnder(const ScriptStep&);
    void ExpectKey(const ScriptStep&);
    void ExpectFailure(const ScriptStep&);
    void ExpectSound(const ScriptStep&);
    /// The effects and tracks started since the last look, each once.
    std::vector<std::string> NewSounds();
    std::size_t SoundsHeard() const;
    // The traffic's steps.
    void Vehicles(const ScriptStep&);
    void ExpectVehicles(const ScriptStep&);
    void ExpectTrafficStill(const ScriptStep&);
    void ExpectTrafficMoves(const ScriptStep&);
    void ExpectStops(const ScriptStep&);
    // The people's steps.
    void People(const ScriptStep&);
    void ExpectPeople(const ScriptStep&);
    void ExpectPeopleLeave(const ScriptStep&);
    void ExpectWalkBack(const ScriptStep&);
    void ReachPerson(const ScriptStep&);
    void Texts(const ScriptStep&);
    void Targets(const ScriptStep&);
    void Screenshot(const ScriptStep&);
    void Quit(const ScriptStep&);
    void Crash(const ScriptStep&);
    void BuildEverything(const ScriptStep&);
    void BalancingCheck(const ScriptStep&);
    void Fill(const ScriptStep&);
    void PlayCities(const ScriptStep&);
    bool PressNamed(std::string_view name);
    void Monkey(const ScriptStep&);
    /// The taps and presses with which the playthrough and the monkey play the running quest.
    QuestPlayer::Hands QuestHands();
    void RequireEditor(const char* step) const;
    // The monkey's pieces: one random action, and the way back to the city from wherever it ended up.
    std::string MonkeyAction(Random& random);
    std::string PressAnything(Random& random);
    void LeaveToTheCity(Random& random, const std::string& history);

    Settings settings_;
    std::ostream& out_;
    DriveClock clock_;
    std::optional<Ending> ending_;
    std::string failure_;
    /// While the monkey or the playthrough runs: its account of the rewards, which looks at the screen before every
    /// frame.
    RewardLedger* ledger_ = nullptr;
    std::int64_t frames_ = 0;
    /// Game ticks seen; shared with the listener on the screen model, which outlives the player.
    std::shared_ptr<std::int64_t> ticks_ = std::make_shared<std::int64_t>(0);
    int failuresSeen_ = 0;
    std::string firstFailure_;    // of the step that runs, which may catch several
    int failureExpectedAt_ = 0;   // the line of an expect-failure not yet met, or 0
    std::size_t soundsSeen_ = 0;  // of what the game played, how much expect-sound looked at
};

}  // namespace mw
