#include "host/drive/ScriptPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/cmd/editor/BalancingCheckCmd.h"
#include "Vornhollow/Scripts/model/cmd/editor/FillCityCmd.h"
#include "Vornhollow/Scripts/model/cmd/editor/TestBuildEverythingCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterDataWrapper.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterNotificationPopup.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPopup.h"
#include "Vornhollow/Scripts/view/popups/city/BuyReqularBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/city/CommonBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/mood/ServicesPopup.h"
#include "engine/Engine.h"
#include "engine/core/App.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Failure.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Translations.h"
#include "engine/scene/Input.h"
#include "engine/scene/Probe.h"
#include "engine/scene/TouchInputController.h"
#include "engine/services/StandInAdsSdk.h"
#include "host/drive/CityPlaythrough.h"
#include "host/drive/HeardSounds.h"
#include "host/drive/OffscreenGl.h"
#include "host/drive/RewardLedger.h"
#include "host/shared/QuitSignal.h"

namespace mw {
namespace {

using Kind = ScriptStep::Kind;

// Scripts press with a finger, as players do on the devices the game was made for.
constexpr int kFinger = 1;

using StepFailed = ScriptStepFailed;

// A name is the whole object path or any tail of it that starts after a '/': "PlayButton", "Menu/PlayButton".
bool Names(std::string_view path, std::string_view name) {
    if (path == name) return true;
    return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

// Whether the object at `path` is the one called `name` or lies anywhere below it.
bool IsUnder(std::string_view path, std::string_view name) {
    for (std::size_t end = path.find('/'); end != std::string_view::npos; end = path.find('/', end + 1))
        if (Names(path.substr(0, end), name)) return true;
    return Names(path, name);
}

}  // namespace

const ScriptPlayer::Entry ScriptPlayer::kHandlers[] = {
    {Kind::Start, &ScriptPlayer::Start},
    {Kind::Wait, &ScriptPlayer::Wait},
    {Kind::Ticks, &ScriptPlayer::Ticks},
    {Kind::Press, &ScriptPlayer::Press},
    {Kind::Tap, &ScriptPlayer::Tap},
    {Kind::TapVehicle, &ScriptPlayer::TapVehicle},
    {Kind::TapPerson, &ScriptPlayer::TapPerson},
    {Kind::TapQuest, &ScriptPlayer::TapQuest},
    {Kind::Open, &ScriptPlayer::Open},
    {Kind::Drag, &ScriptPlayer::Drag},
    {Kind::Wheel, &ScriptPlayer::Wheel},
    {Kind::Type, &ScriptPlayer::Type},
    {Kind::Reach, &ScriptPlayer::Reach},
    {Kind::Back, &ScriptPlayer::Back},
    {Kind::Pause, &ScriptPlayer::Pause},
    {Kind::Resume, &ScriptPlayer::Resume},
    {Kind::Away, &ScriptPlayer::Away},
    {Kind::Expect, &ScriptPlayer::Expect},
    {Kind::ExpectUnder, &ScriptPlayer::ExpectUnder},
    {Kind::ExpectKey, &ScriptPlayer::ExpectKey},
    {Kind::ExpectFailure, &ScriptPlayer::ExpectFailure},
    {Kind::ExpectSound, &ScriptPlayer::ExpectSound},
    {Kind::Vehicles, &ScriptPlayer::Vehicles},
    {Kind::ExpectVehicles, &ScriptPlayer::ExpectVehicles},
    {Kind::ExpectTrafficStill, &ScriptPlayer::ExpectTrafficStill},
    {Kind::ExpectTrafficMoves, &ScriptPlayer::ExpectTrafficMoves},
    {Kind::ExpectStops, &ScriptPlayer::ExpectStops},
    {Kind::People, &ScriptPlayer::People},
    {Kind::ExpectPeople, &ScriptPlayer::ExpectPeople},
    {Kind::ExpectPeopleLeave, &ScriptPlayer::ExpectPeopleLeave},
    {Kind::ExpectWalkBack, &ScriptPlayer::ExpectWalkBack},
    {Kind::ReachPerson, &ScriptPlayer::ReachPerson},
    {Kind::Texts, &ScriptPlayer::Texts},
    {Kind::Targets, &ScriptPlayer::Targets},
    {Kind::Screenshot, &ScriptPlayer::Screenshot},
    {Kind::Quit, &ScriptPlayer::Quit},
    {Kind::Crash, &ScriptPlayer::Crash},
    {Kind::BuildEverything, &ScriptPlayer::BuildEverything},
    {Kind::BalancingCheck, &ScriptPlayer::BalancingCheck},
    {Kind::Fill, &ScriptPlayer::Fill},
    {Kind::PlayCities, &ScriptPlayer::PlayCities},
    {Kind::Monkey, &ScriptPlayer::Monkey},
    {Kind::Video, &ScriptPlayer::Video},
};

ScriptPlayer::ScriptPlayer(Settings settings, std::ostream& out)
    : settings_(std::move(settings)), out_(out), clock_(settings_.clock), failuresSeen_(Failure::Count()) {
    Screen::Set(settings_.width, settings_.height);
    Vornhollow::ScreenProxy::instance().StartListening(Vornhollow::ScreenProxy::EVENT_SCREEN_TICK,
                                                       [ticks = ticks_](const Vornhollow::EventData&) { ++*ticks; });
    Failure::SetListener([this](std::string_view where, std::string_view what) {
        if (firstFailure_.empty()) firstFailure_ = fmt::format("{} failed: {}", where, what);
    });
}

ScriptPlayer::~ScriptPlayer() { Failure::SetListener({}); }

ScriptPlayer::Ending ScriptPlayer::Play(const std::vector<ScriptStep>& steps) {
    std::string where = "at the start";
    try {
        for (const auto& step : steps) {
            where = fmt::format("line {}", step.line);
            RunStep(step);
            if (ending_) break;
        }
        if (!ending_) {
            where = "at the end of the script";
            Quit({});
            CheckFailures();
        }
        if (failureExpectedAt_) {
            where = fmt::format("line {}", failureExpectedAt_);
            throw StepFailed("the failure that this line expects never came");
        }
        return ending_.value_or(Ending::Quit);
    } catch (const std::exception& error) {
        failure_ = fmt::format("{}: {}", where, error.what());
        return Ending::Failed;
    }
}

void ScriptPlayer::Run(const std::vector<ScriptStep>& steps) {
    for (const auto& step : steps) {
        try {
            RunStep(step);
        } catch (const StepFailed& error) {
            throw std::runtime_error(fmt::format("line {}: {}", step.line, error.what()));
        }
    }
}

void ScriptPlayer::DrawFrame() {
    if (!settings_.gl) throw std::runtime_error("cannot draw: " + settings_.noDrawing);
    Frame(true);
    settings_.gl->Finish();
}

void ScriptPlayer::RunStep(const ScriptStep& step) {
    for (const auto& entry : kHandlers) {
        if (entry.kind != step.kind) continue;
        (this->*entry.handler)(step);
        break;
    }
    CheckFailures();
    if (QuitSignal::Received() && !ending_) {
        Quit(step);
        CheckFailures();
    }
}

// A failure belongs to the step whose frames caught it; quitting is answerable for its own.
void ScriptPlayer::CheckFailures() {
    const int count = Failure::Count();
    if (count == failuresSeen_) return;
    failuresSeen_ = count;
    const std::string first = std::exchange(firstFailure_, {});
    if (failureExpectedAt_) {
        failureExpectedAt_ = 0;
        return;
    }
    throw StepFailed(first.empty() ? "a failure was caught in the engine" : first);
}

void ScriptPlayer::Frame(bool draw) {
    if (ledger_) ledger_->Look(Probe::labels());
    clock_.Tick();
    ++frames_;
    const bool drawing = draw && settings_.gl;
    if (drawing) settings_.gl->BeginDraw();
    Engine::Frame(DriveClock::kFrameSeconds, clock_.unixNow(), drawing ? settings_.width : 0,
                  drawing ? settings_.height : 0);
}

// Paused apps run no frames: the time still passes, on the wall clock alone.
void ScriptPlayer::Frames(std::int64_t count) {
    if (Engine::paused()) return clock_.Pass(count * DriveClock::kFrameSeconds);
    for (std::int64_t i = 0; i < count && !QuitSignal::Received(); ++i) Frame();
}

void ScriptPlayer::RequireRunning(const char* what) const {
    if (Engine::paused()) throw StepFailed(fmt::format("cannot {} while the game is paused; resume first", what));
}

bool ScriptPlayer::OnScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::width()) &&
           point.y < static_cast<float>(Screen::height());
}

void ScriptPlayer::PressAt(Vec2 where) {
    Input::PointerDown(kFinger, where, false);
    Frame();
    Input::PointerUp(kFinger, where);
    Frame();
}

void ScriptPlayer::Start(const ScriptStep&) {
    RequireRunning("start");
    if (frames_ == 0) Frame();
    AcceptTerms();
    if (*ticks_ == 0) RunTicks(1);
}

// The terms dialog comes up in the preloader's first frame when the player has not accepted them yet.
void ScriptPlayer::AcceptTerms() {
    for (const auto& item : Probe::pressables()) {
        if (!item.path.starts_with("TermsDialog/") || !Names(item.path, "Accept") || item.covered) continue;
        return PressAt(item.area.Center());
    }
}

void ScriptPlayer::Wait(const ScriptStep& step) { Frames(std::llround(step.seconds / DriveClock::kFrameSeconds)); }

void ScriptPlayer::Ticks(const ScriptStep& step) {
    if (Engine::paused()) return clock_.Pass(static_cast<double>(step.count));
    RunTicks(step.count);
}

// A tick comes every second of game time, or faster with the speed booster; a minute of frames without one means the
// game stopped ticking.
void ScriptPlayer::RunTicks(std::int64_t count) {
    constexpr auto kFramesWithoutTick = static_cast<std::int64_t>(60 / DriveClock::kFrameSeconds);
    const std::int64_t target = *ticks_ + count;
    std::int64_t sinceLast = 0;
    while (*ticks_ < target && !QuitSignal::Received()) {
        const std::int64_t before = *ticks_;
        Frame();
        sinceLast = *ticks_ > before ? 0 : sinceLast + 1;
        if (sinceLast > kFramesWithoutTick)
            throw StepFailed(
                fmt::format("the game stopped ticking after {} of {} ticks", count - (target - *ticks_), count));
    }
}

void ScriptPlayer::Press(const ScriptStep& step) {
    RequireRunning("press");
    const auto all = Probe::pressables();
    const Probe::Pressable* covered = nullptr;
    for (const auto& item : all) {
        if (!Names(item.path, step.text) && item.text != step.text) continue;
        if (item.covered) {
            covered = &item;
            continue;
        }
        const Vec2 centre = item.area.Center();
        if (!OnScreen(centre)) throw StepFailed(fmt::format("'{}' ({}) is off the screen", step.text, item.path));
        const std::size_t heard = SoundsHeard();
        PressAt(centre);
        // Every press answers with its sound while the city runs, when the sound view listens.
        if (settings_.sounds && Vornhollow::PlayerProxy::instance().CityLoadedAndSetup() && SoundsHeard() == heard)
            throw StepFailed(fmt::format("pressing '{}' ({}) played no sound", step.text, item.path));
        return;
    }
    if (covered) throw StepFailed(fmt::format("'{}' ({}) is covered", step.text, covered->path));
    throw StepFailed(fmt::format("nothing called '{}' can be pressed{}", step.text,
                                 all.empty() ? " (nothing on screen can be pressed)" : ""));
}

Vec2 ScriptPlayer::Reveal(const ScriptStep& step, const std::string& path, int nth) {
    const auto& over = TouchInputController::IsOverInterface();
    const auto hidden = [&over](Vec2 place) { return !OnScreen(place) || (over && over(place)); };
    const auto look = [&] {
        const auto place = Probe::RevealWorld(path, nth);
        if (!place) throw StepFailed(fmt::format("'{}' ({}) cannot be brought into view", step.text, path));
        Frame();  // lets the camera settle where it was put
        return *place;
    };
    // An object may move with the camera (a marker kept below the bars goes back to its own place once the camera
    // leaves it room): it is sought once more where the first move left it.
    Vec2 place = look();
    if (hidden(place)) place = look();
    if (!OnScreen(place))
        throw StepFailed(
            fmt::format("'{}' ({}) stays off the screen at {:.0f}, {:.0f}", step.text, path, place.x, place.y));
    // A finger there would press the interface, not the city.
    if (hidden(place))
        throw StepFailed(
            fmt::format("'{}' ({}) stays under the interface at {:.0f}, {:.0f}", step.text, path, place.x, place.y));
    return place;
}

void ScriptPlayer::Tap(const ScriptStep& step) {
    RequireRunning("tap");
    const auto all = Probe::worldTargets();
    for (const auto& target : all)
        if (Names(target.path, step.text)) return PressAt(Reveal(step, target.path, 0));
    throw StepFailed(fmt::format("nothing called '{}' can be tapped{}", step.text,
                                 all.empty() ? " (nothing in the world can be tapped)" : ""));
}

// Every world object of that name, one after the other, as a player would drag each into reach; none is tapped. A
// vehicle or aircraft may be out past the city's edge for a while: those count when at least one of them is reached.
void ScriptPlayer::Reach(const ScriptStep& step) {
    RequireRunning("reach");
    const auto all = Probe::worldTargets();
    const auto moving = [](std::string_view path) {
        return path.starts_with("CarMediator/Content/") || path.starts_with("HeliMediator/Content/");
    };
    int reached = 0;
    std::optional<StepFailed> missed;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!Names(all[i].path, step.text)) continue;
        try {
            Reveal(step, all[i].path, Probe::Occurrence(all, i));
            ++reached;
        } catch (const StepFailed& failed) {
            if (!moving(all[i].path)) throw;
            missed = failed;
        }
    }
    if (reached == 0 && missed) throw *missed;
    if (reached == 0) throw StepFailed(fmt::format("nothing called '{}' is in the world", step.text));
    out_ << "reach\t" << step.text << '\t' << reached << '\n';
}

namespace {

using BuildingPopupOpener = void (*)(int buildingUid);

// The building popups a script can open on a building of the city, as a tap on it will.
const std::pair<std::string_view, BuildingPopupOpener> kBuildingPopups[] = {
    {"BuyReqularBuildingPopup", [](int uid) { Vornhollow::BuyReqularBuildingPopup::instance->Show(uid); }},
    {"BuildingOverviewPopup", [](int uid) { Vornhollow::BuildingOverviewPopup::instance->Show(uid); }},
    {"CommonBuildingPopup", [](int uid) { Vornhollow::CommonBuildingPopup::instance->Show(uid); }},
};

using PopupOpener = void (*)();

// The popups whose way in is a screen that the game does not have yet, opened on the city as it stands.
const std::pair<std::string_view, PopupOpener> kCityPopups[] = {
    {"ServicesPopup", [] { Vornhollow::ServicesPopup::instance->Show(); }},
    {"BoosterNotificationPopup",
     [] {
         auto& boosters = Vornhollow::CashBoosterProxy::instance().GetCashBoosters();
         if (boosters.empty()) throw StepFailed("the city has no cash booster to tell of");
         Vornhollow::BoosterNotificationPopup::instance->ShowRandomReceived(
             Vornhollow::BoosterDataWrapper(&boosters.front()));
     }},
};

}  // namespace

void ScriptPlayer::Open(const ScriptStep& step) {
    RequireRunning("open");
    const auto blank = step.text.find(' ');
    const std::string_view popup = std::string_view(step.text).substr(0, blank);
    const std::string_view building =
        blank == std::string::npos ? std::string_view() : std::string_view(step.text).substr(blank + 1);
    if (const auto city = std::ranges::find(kCityPopups, popup, &std::pair<std::string_view, PopupOpener>::first);
        city != std::end(kCityPopups)) {
        city->second();
        return Frame();
    }
    const auto opener =
        std::ranges::find(kBuildingPopups, popup, &std::pair<std::string_view, BuildingPopupOpener>::first);
    if (opener == std::end(kBuildingPopups)) throw StepFailed(fmt::format("no building popup called '{}'", popup));
    for (const auto& ref : Vornhollow::BuildingProxy::instance().GetBuildingReferenceses()) {
        if (!ref || ref->buildingName() != building) continue;
        opener->second(ref->uid);
        return Frame();
    }
    throw StepFailed(fmt::format("the city has no building called '{}'", building));
}

namespace {

// The numbers of a step's text, separated by blanks; nothing when one of them is not a number.
std::optional<std::vector<float>> Numbers(std::string_view text) {
    std::vector<float> numbers;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const auto end = std::min(text.find(' '), text.size());
        const auto number = ParseFloat(text.substr(0, end));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        text.remove_prefix(end);
    }
    return numbers;
}

}  // namespace

// A finger drawn from one window point to another over a third of a second, as a player pans the city.
void ScriptPlayer::Drag(const ScriptStep& step) {
    RequireRunning("drag");
    const auto points = Numbers(step.text);
    if (!points || points->size() != 4) throw StepFailed("'drag' needs four numbers, such as 'drag 360 900 360 500'");
    const Vec2 from{(*points)[0], (*points)[1]};
    const Vec2 to{(*points)[2], (*points)[3]};
    constexpr int kSteps = 10;
    Input::PointerDown(kFinger, from, false);
    Frame();
    for (int i = 1; i <= kSteps; ++i) {
        Input::PointerMove(kFinger, glm::mix(from, to, static_cast<float>(i) / kSteps));
        Frame();
    }
    Input::PointerUp(kFinger, to);
    Frame();
}

// Mouse wheel steps at the middle of the window; positive turns it away from the player.
void ScriptPlayer::Wheel(const ScriptStep& step) {
    RequireRunning("wheel");
    const auto steps = Numbers(step.text);
    if (!steps || steps->size() != 1) throw StepFailed("'wheel' needs a number of steps, such as 'wheel -2'");
    Input::Wheel(steps->front(), {static_cast<float>(settings_.width) / 2, static_cast<float>(settings_.height) / 2});
    Frame();
}

void ScriptPlayer::Type(const ScriptStep& step) {
    RequireRunning("type");
    Input::TextTyped(step.text);
    Frame();
}

void ScriptPlayer::Back(const ScriptStep&) {
    RequireRunning("press back");
    Input::KeyDown(Key::Back);
    Frame();
}

void ScriptPlayer::Pause(const ScriptStep&) { Engine::SetPaused(true, clock_.unixNow()); }
// The outcomes end the video on show; the settings hold from now on.
void ScriptPlayer::Video(const ScriptStep& step) {
    using Outcome = StandInAdsSdk::Outcome;
    auto* ads = StandInAdsSdk::Find();
    if (!ads) throw ScriptStepFailed("the game has no stand-in video to answer");
    static constexpr std::pair<std::string_view, Outcome> kOutcomes[] = {
        {"rewarded", Outcome::Rewarded}, {"failed", Outcome::Failed}, {"closed", Outcome::Closed}};
    for (const auto& [name, outcome] : kOutcomes) {
        if (step.text != name) continue;
        if (!ads->Finish(outcome)) throw ScriptStepFailed("no video is showing");
        return Frames(1);
    }
    if (step.text == "none") return ads->SetNoneAvailable(true);
    if (step.text == "available") return ads->SetNoneAvailable(false);
    if (step.text == "fail-next") return ads->FailNextShow();
    throw ScriptStepFailed(
        fmt::format("'video' takes rewarded, failed, closed, none, available or fail-next, not '{}'", step.text));
}

void ScriptPlayer::Resume(const ScriptStep&) { Engine::SetPaused(false, clock_.unixNow()); }

void ScriptPlayer::Away(const ScriptStep& step) {
    Engine::SetPaused(true, clock_.unixNow());
    clock_.Pass(step.seconds);
    Engine::SetPaused(false, clock_.unixNow());
}

// A whole label, so that "24" is not found in "1240".
void ScriptPlayer::Expect(const ScriptStep& step) {
    for (const auto& label : Probe::labels())
        if (label.text == step.text) return;
    throw StepFailed(fmt::format("no text on screen is '{}'", step.text));
}

namespace {

// A letter, a digit, any byte of a character beyond ASCII, or a separator inside a number ("1,240", "2.5").
bool Joins(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (std::isalnum(c) || c >= 0x80) return true;
    const bool digitBefore = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
    const bool digitAfter = at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]));
    return (c == ',' || c == '.') && digitBefore && digitAfter;
}

// Whether `words` stand in `label` whole: nothing that would join them to a longer word or number touches them.
bool StandsIn(std::string_view label, std::string_view words) {
    for (auto at = label.find(words); at != std::string_view::npos; at = label.find(words, at + 1)) {
        const auto end = at + words.size();
        const bool openBefore = at == 0 || !Joins(label, at - 1) || !Joins(words, 0);
        const bool openAfter = end == label.size() || !Joins(label, end) || !Joins(words, words.size() - 1);
        if (openBefore && openAfter) return true;
    }
    return false;
}

}  // namespace

// Words that stand whole in a label at or below the object named by the first word.
void ScriptPlayer::ExpectUnder(const ScriptStep& step) {
    const std::string_view line = step.text;
    const auto space = line.find_first_of(" \t");
    if (space == std::string_view::npos)
        throw StepFailed("'expect-under' needs an object and a text, such as 'expect-under Counters/Cash 400,000'");
    const std::string_view name = line.substr(0, space);
    const std::string_view text = line.substr(line.find_first_not_of(" \t", space));
    bool named = false;
    for (const auto& label : Probe::labels()) {
        if (!IsUnder(label.path, name)) continue;
        if (StandsIn(label.text, text)) return;
        named = true;
    }
    if (!named) throw StepFailed(fmt::format("no text on screen is under '{}'", name));
    throw StepFailed(fmt::format("no text under '{}' shows '{}'", name, text));
}

namespace {

// The fixed pieces of a text, in order: what is left when its placeholders ("%1") are taken out.
std::vector<std::string_view> FixedPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        auto mark = text.find('%');
        while (mark != std::string_view::npos &&
               (mark + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[mark + 1]))))
            mark = text.find('%', mark + 1);
        if (mark == std::string_view::npos) mark = text.size();
        if (mark > 0) pieces.push_back(text.substr(0, mark));
        auto next = std::min(mark + 1, text.size());
        while (next < text.size() && std::isdigit(static_cast<unsigned char>(text[next]))) ++next;
        text.remove_prefix(next);
    }
    return pieces;
}

// Whether the label shows the pieces in order, anything in between.
bool ShowsInOrder(std::string_view label, const std::vector<std::string_view>& pieces) {
    std::size_t from = 0;
    for (const auto piece : pieces) {
        const auto at = label.find(piece, from);
        if (at == std::string_view::npos) return false;
        from = at + piece.size();
    }
    return true;
}

}  // namespace

// A text of the current language by its key, so that a script reads the same in every language; its placeholders
// match whatever the game filled in.
void ScriptPlayer::ExpectKey(const ScriptStep& step) {
    const std::string* text = Translations::Get().Find(step.text);
    if (!text)
        throw StepFailed(fmt::format("no text '{}' in the language '{}'", step.text, Translations::Get().Code()));
    const auto pieces = FixedPieces(*text);
    for (const auto& label : Probe::labels())
        if (ShowsInOrder(label.text, pieces)) return;
    throw StepFailed(fmt::format("no text on screen shows '{}' ({})", step.text, *text));
}

void ScriptPlayer::ExpectFailure(const ScriptStep& step) { failureExpectedAt_ = step.line; }

std::size_t ScriptPlayer::SoundsHeard() const { return settings_.sounds ? settings_.sounds->heard().size() : 0; }

std::vector<std::string> ScriptPlayer::NewSounds() {
    std::vector<std::string> names;
    if (!settings_.sounds) return names;
    const auto& heard = settings_.sounds->heard();
    for (; soundsSeen_ < heard.size(); ++soundsSeen_)
        if (std::ranges::find(names, heard[soundsSeen_].name) == names.end()) names.push_back(heard[soundsSeen_].name);
    return names;
}

void ScriptPlayer::ExpectSound(const ScriptStep& step) {
    const auto names = NewSounds();
    for (const auto& name : names)
        if (name.find(step.text) != std::string::npos) return;
    std::string played;
    for (const auto& name : names) played += (played.empty() ? "" : ", ") + name;
    throw StepFailed(fmt::format("'{}' did not play since the last look; {}", step.text,
                                 played.empty() ? "nothing did" : "what did: " + played));
}

void ScriptPlayer::Texts(const ScriptStep&) {
    for (const auto& label : Probe::labels()) out_ << label.path << '\t' << label.text << '\n';
    out_.flush();
}

void ScriptPlayer::Targets(const ScriptStep&) {
    for (const auto& item : Probe::pressables())
        out_ << "press\t" << item.path << '\t' << item.text << (item.covered ? "\tcovered" : "") << '\n';
    for (const auto& target : Probe::worldTargets()) out_ << "tap\t" << target.path << '\n';
    out_.flush();
}

void ScriptPlayer::Screenshot(const ScriptStep& step) {
    RequireRunning("take a screenshot");
    if (!settings_.gl) throw StepFailed("cannot take a screenshot: " + settings_.noDrawing);
    const auto folder = std::filesystem::path(step.text).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) throw StepFailed(fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));
    Frame(true);
    settings_.gl->ReadPixels().SavePng(step.text);
}

void ScriptPlayer::Quit(const ScriptStep&) {
    Engine::Quit();
    ending_ = Ending::Quit;
}

void ScriptPlayer::Crash(const ScriptStep&) { ending_ = Ending::Crash; }

namespace {

// Enough game time for the walk over the first districts and the extension pass of any of the cities.
constexpr auto kWalkFrameLimit = static_cast<std::int64_t>(30 * 60 / DriveClock::kFrameSeconds);

// What the current city holds, for the report lines of the authoring steps.
struct CityTally {
    int buildings = 0;
    int owned = 0;
    int unfinished = 0;
    int extensions = 0;
    int elements = 0;
    int elementsBuilt = 0;
};

CityTally Tally() {
    CityTally tally;
    auto& buildings = Vornhollow::BuildingProxy::instance();
    tally.buildings = buildings.MaxBuildings();
    for (const auto& record : buildings.GetActiveBuildingDataList()) {
        if (!record) continue;
        ++tally.owned;
        if (!record->IsBuilt()) ++tally.unfinished;
        for (const auto& extension : record->extensionsData) tally.extensions += extension.active ? 1 : 0;
    }
    auto& streets = Vornhollow::StreetProxy::instance();
    for (const Vornhollow::StreetElement* element : streets.GetStreetElementReferences()) {
        ++tally.elements;
        if (streets.IsActiveStreetElement(element->elementUID)) ++tally.elementsBuilt;
    }
    return tally;
}

}  // namespace

void ScriptPlayer::RequireEditor(const char* step) const {
    if (!App::editor()) throw StepFailed(fmt::format("'{}' is an authoring step: run with --editor", step));
}

// Plays the game's district-by-district walk to its end, the extension pass included, and says what the city holds.
void ScriptPlayer::BuildEverything(const ScriptStep&) {
    RequireEditor("build-everything");
    RequireRunning("build everything");
    const auto walk = std::make_shared<Vornhollow::TestBuildEverythingCmd>();
    const std::int64_t first = frames_;
    walk->Run();
    while (!walk->finished() && !QuitSignal::Received()) {
        if (frames_ - first >= kWalkFrameLimit) throw StepFailed("the walk over the districts did not end");
        Frame();
    }
    const CityTally tally = Tally();
    out_ << fmt::format(
        "build-everything: {} of {} buildings owned, {} unfinished, {} extensions, {} of {} street elements built, "
        "in {} s of game time\n",
        tally.owned, tally.buildings, tally.unfinished, tally.extensions, tally.elementsBuilt, tally.elements,
        FloatText(static_cast<float>(static_cast<double>(frames_ - first) * DriveClock::kFrameSeconds)));
    out_.flush();
}

// The report reads the scene's objects, which only the authoring scan lists; the game itself stays as it was.
void ScriptPlayer::BalancingCheck(const ScriptStep&) {
    RequireEditor("balancing-check");
    RequireRunning("check the balancing");
    const bool wasInEditor = std::exchange(Vornhollow::MapUtils::inEditor, true);
    for (const auto& scan : Vornhollow::MapUtils::ReadAllMapElementObjects()) scan();
    Vornhollow::MapUtils::inEditor = wasInEditor;
    Vornhollow::BalancingCheckCmd check;
    check.Run();
    for (const auto rt : Vornhollow::ResourceTypeUtil::AllResources) {
        out_ << fmt::format("balancing-check: {} {} structures, use {}/s, production {}/s\n", EnumName(rt),
                            check.resourceTypeToStructures[rt], FloatText(check.resourceTypeToUsage[rt] / 60),
                            FloatText(check.resourceTypeToProduction[rt] / 60));
    }
    out_.flush();
}

// The tick after the purchases finishes every building that was completed.
void ScriptPlayer::Fill(const ScriptStep&) {
    RequireEditor("fill");
    RequireRunning("fill");
    const auto bought = Vornhollow::FillCityCmd().Run();
    RunTicks(1);
    const CityTally tally = Tally();
    out_ << fmt::format(
        "fill: bought {} buildings and {} street elements; left: {} buildings unbought, {} unfinished, {} street "
        "elements\n",
        bought.buildings, bought.streetElements, tally.buildings - tally.owned, tally.unfinished,
        tally.elements - tally.elementsBuilt);
    out_.flush();
}

// Plays `count` cities as a patient player does, with no money but what the game pays, and says how long each took.
// The long stretches between purchases run their ticks without frames.
void ScriptPlayer::PlayCities(const ScriptStep& step) {
    RequireRunning("play the cities");
    const auto tick = std::make_shared<Vornhollow::TickCmd>();
    CityPlaythrough player({.tick =
                                [this, tick] {
                                    clock_.Pass(1);
                                    Time::SetWallClock(clock_.unixNow());
                                    tick->Run();
                                },
                            .frames = [this](int count) { Frames(count); },
                            .away = [this](double seconds) { Away({.seconds = seconds}); },
                            .press = [this](std::string_view name) { return PressNamed(name); },
                            .buttons =
                                [] {
                                    std::vector<std::string> paths;
                                    for (const auto& item : Probe::pressables())
                                        if (!item.covered) paths.push_back(item.path);
                                    return paths;
                                },
                            .scroll =
                                [this] {
                                    const float x = static_cast<float>(settings_.width) / 2;
                                    const float h = static_cast<float>(settings_.height);
                                    Drag({.text = fmt::format("{} {} {} {}", x, h * 0.7f, x, h * 0.4f)});
                                },
                            .ticks = [this] { return *ticks_; },
                            .quests = QuestHands()},
                           {}, out_);
    // The rewards it collects are checked as the monkey checks them.
    RewardLedger ledger;
    const RewardLedger::Hook hook(ledger_, ledger);
    for (int city = 0; city < step.count && !QuitSignal::Received(); ++city) {
        if (const std::string stuck = player.PlayCity(); !stuck.empty()) throw StepFailed(stuck);
        CheckFailures();
        ledger.Settle();
    }
    out_ << fmt::format("play-cities: {}\n", ledger.CheckedText());
}

// Presses the visible, uncovered element whose path ends in `name`; false when there is none.
bool ScriptPlayer::PressNamed(std::string_view name) {
    for (const auto& item : Probe::pressables()) {
        if (item.covered || !Names(item.path, name) || !OnScreen(item.area.Center())) continue;
        PressAt(item.area.Center());
        return true;
    }
    return false;
}

}  // namespace mw
