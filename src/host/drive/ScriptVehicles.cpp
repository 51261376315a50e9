// The steps that watch the traffic: a list of every vehicle, its count by kind, a stretch in which nothing of it may
// change or in which every vehicle of a kind moves, and the places where vehicles of a kind stand still.

#include <cmath>
#include <map>
#include <ostream>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/core/EnumNames.h"
#include "engine/core/NumberText.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "host/drive/DriveClock.h"
#include "host/drive/ScriptPlayer.h"

namespace mw {
namespace {

using Vornhollow::CarData;
using Vornhollow::CarProxy;
using Vornhollow::CarType;

// A vehicle that moves less than this in a frame stands: a train at a platform creeps 2 mm a frame.
constexpr float kStandingMetres = 0.01f;
// How near to an object of the given name a standing vehicle counts as standing there.
constexpr float kNearMetres = 30;
// Two stops at least this far apart are at two places.
constexpr float kApartMetres = 100;

// "ANY" or a vehicle kind by its name; none for anything else.
std::optional<std::optional<CarType>> KindNamed(std::string_view name) {
    // Two layers of optional: the outer one is empty for an unknown name, the inner one for ANY. A
    // caller has to test the outer layer before it reads the inner one as a filter.
    if (name == "ANY") return std::optional<CarType>();
    if (const auto type = EnumFromName<CarType>(name)) return std::optional<CarType>(*type);
    return std::nullopt;
}

// An empty result means every kind, since an unknown name has already thrown; hence the `!kind ||`
// and `kind &&` tests in the steps below.
std::optional<CarType> ReadKind(std::string_view name) {
    const auto kind = KindNamed(name);
    if (!kind) throw ScriptStepFailed(fmt::format("'{}' is no vehicle kind (ANY, REGULAR, TAXI, TRAIN, ...)", name));
    return *kind;
}

// Splits at spaces only, and a run of them yields no empty word: " TRAIN  2" gives "TRAIN" and
// "2". The words are views into `text`, so the step's string must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        // The last word has no space after it, so find returns npos; the minimum cuts that to the
        // length, which remove_prefix must not exceed.
        const auto end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

double ReadNumber(std::string_view word, std::string_view what) {
    const auto number = ParseFloat(word);
    if (!number || *number < 0) throw ScriptStepFailed(fmt::format("'{}' is no {}", word, what));
    return *number;
}

// One vehicle as it was at the moment of a look. `car` serves as identity: the steps compare it
// after frames have run but do not follow it, since the vehicle may be gone by then.
struct Seen {
    const CarData* car;
    CarType type;
    float progress;
    std::optional<Vec3> at;  // none without a figure
};

// Lists lane by lane in the proxy's own order, vehicles without a figure included.
// ExpectTrafficStill compares two such lists index by index and so depends on that order.
std::vector<Seen> LookAtTraffic() {
    std::vector<Seen> seen;
    for (const auto& lane : CarProxy::instance().splineDataList)
        for (const auto& car : lane.cars) {
            std::optional<Vec3> at;
            if (car->cc) at = car->cc->pos();
            seen.push_back({car.get(), car->carType, car->progress, at});
        }
    return seen;
}

// Takes exact names only and goes on below a match, so a named object inside another of the same
// name adds a second place.
void Collect(const GameObject& object, std::string_view name, std::vector<Vec3>& found) {
    if (object.name() == name) found.push_back(object.transform().position());
    for (const auto& child : object.children()) Collect(*child, name, found);
}

std::vector<Vec3> PlacesOf(std::string_view name) {
    std::vector<Vec3> found;
    for (const auto& scene : SceneManager::scenes())
        for (const GameObject* root : scene->RootObjects()) Collect(*root, name, found);
    return found;
}

// The distance itself still counts as near. An empty list gives false, which lets ExpectStops
// accept its first stop.
bool Near(Vec3 at, const std::vector<Vec3>& places, float metres) {
    return std::ranges::any_of(places, [&](Vec3 place) { return glm::distance(at, place) <= metres; });
}

std::string Describe(Vec3 at) { return fmt::format("{} {} {}", FloatText(at.x), FloatText(at.y), FloatText(at.z)); }

}  // namespace

void ScriptPlayer::Vehicles(const ScriptStep&) {
    for (const auto& lane : CarProxy::instance().splineDataList) {
        const std::string laneName = lane.spline ? lane.spline->gameObject().name() : "(gone)";
        for (const auto& car : lane.cars) {
            out_ << fmt::format("vehicle {} on {} at {}{}{}\n", EnumName(car->carType), laneName,
                                FloatText(car->progress), car->cc ? " " + Describe(car->cc->pos()) : " without figure",
                                car->isParking ? " parking" : "");
        }
    }
    out_.flush();
}

// Runs no frame and counts vehicles without a figure too, so it can tell a different number than
// expect-traffic-moves, which needs figures.
void ScriptPlayer::ExpectVehicles(const ScriptStep& step) {
    const auto words = Words(step.text);
    if (words.size() != 2)
        throw ScriptStepFailed("'expect-vehicles' needs a kind and a count: 'expect-vehicles TRAIN 2'");
    const auto kind = ReadKind(words[0]);
    const auto wanted = static_cast<std::size_t>(ReadNumber(words[1], "count"));
    const auto seen = LookAtTraffic();
    const auto count = static_cast<std::size_t>(
        std::ranges::count_if(seen, [&](const Seen& car) { return !kind || car.type == *kind; }));
    if (count != wanted)
        throw ScriptStepFailed(fmt::format("{} vehicles of kind {} are on the lanes, not {}", count, words[0], wanted));
}

void ScriptPlayer::ExpectTrafficStill(const ScriptStep& step) {
    RequireRunning("expect-traffic-still");
    const auto before = LookAtTraffic();
    Frames(std::llround(step.seconds / DriveClock::kFrameSeconds));
    const auto after = LookAtTraffic();
    if (after.size() != before.size())
        throw ScriptStepFailed(fmt::format("the lanes held {} vehicles and now hold {}", before.size(), after.size()));
    // The sizes are equal here, so one index is valid in both lists. A vehicle at another index
    // than before fails the step, even if it is still on a lane.
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Seen& was = before[i];
        const Seen& is = after[i];
        if (is.car != was.car) throw ScriptStepFailed("a vehicle left its lane and another came");
        // Exact comparison on purpose of the step: the smallest change fails. As `at` is optional,
        // a figure that appeared or vanished counts as a change as well.
        if (is.progress != was.progress || is.at != was.at)
            throw ScriptStepFailed(fmt::format("a {} moved from {} to {} of its lane", EnumName(is.type),
                                               FloatText(was.progress), FloatText(is.progress)));
    }
}

// Compares only the start and the end of the stretch: a vehicle back at exactly its first place
// counts as not moved. Vehicles that came in between are ignored, while one that left the lanes or
// lost its figure fails the step.
void ScriptPlayer::ExpectTrafficMoves(const ScriptStep& step) {
    RequireRunning("expect-traffic-moves");
    const auto words = Words(step.text);
    if (words.size() != 2)
        throw ScriptStepFailed("'expect-traffic-moves' needs a kind and seconds: 'expect-traffic-moves YACHT 10'");
    const auto kind = ReadKind(words[0]);
    const auto before = LookAtTraffic();
    Frames(std::llround(ReadNumber(words[1], "number of seconds") / DriveClock::kFrameSeconds));
    const auto after = LookAtTraffic();
    std::size_t moved = 0;
    for (const Seen& was : before) {
        if ((kind && was.type != *kind) || !was.at) continue;
        const auto is = std::ranges::find(after, was.car, &Seen::car);
        if (is == after.end() || !is->at || *is->at == *was.at)
            throw ScriptStepFailed(fmt::format("a {} at {} did not move", EnumName(was.type), Describe(*was.at)));
        ++moved;
    }
    // Without this check the step would pass when the loop skipped every vehicle.
    if (moved == 0) throw ScriptStepFailed(fmt::format("no vehicle of kind {} has a figure to move", words[0]));
}

// Watches frame by frame and notes each new place where a vehicle of the kind stands near an
// object of the given name. It ends as soon as enough places are found, so the seconds are an
// upper limit, and a count of 0 passes without a frame.
void ScriptPlayer::ExpectStops(const ScriptStep& step) {
    RequireRunning("expect-stops");
    const auto words = Words(step.text);
    if (words.size() != 4)
        throw ScriptStepFailed(
            "'expect-stops' needs a kind, a place, a count and seconds: "
            "'expect-stops TRAIN Platform 2 600'");
    const auto kind = ReadKind(words[0]);
    // Looked up once, before the frames run; objects that appear or move later are not taken into
    // account.
    const auto places = PlacesOf(words[1]);
    if (places.empty()) throw ScriptStepFailed(fmt::format("the city has nothing called '{}'", words[1]));
    const auto wanted = static_cast<std::size_t>(ReadNumber(words[2], "count"));
    const auto frames = std::llround(ReadNumber(words[3], "number of seconds") / DriveClock::kFrameSeconds);

    std::vector<Vec3> stops;
    std::map<const CarData*, Vec3> last;
    for (std::int64_t frame = 0; frame < frames && stops.size() < wanted; ++frame) {
        Frame();
        std::map<const CarData*, Vec3> now;
        for (const Seen& car : LookAtTraffic()) {
            if ((kind && car.type != *kind) || !car.at) continue;
            // Stored before the tests below, so that a vehicle first seen in this frame has a
            // place to be measured against in the next.
            now[car.car] = *car.at;
            const auto was = last.find(car.car);
            // Standing needs two frames in a row with a figure. A train creeping 0.002 m a frame
            // is under 0.01 and stands; one that moves 0.05 m does not.
            if (was == last.end() || glm::distance(was->second, *car.at) >= kStandingMetres) continue;
            // With a platform within 30 m, a train standing 40 m from a noted stop adds nothing,
            // while one 150 m away is a second place. This also keeps a vehicle that stands for
            // many frames from being counted in each.
            if (!Near(*car.at, places, kNearMetres) || Near(*car.at, stops, kApartMetres)) continue;
            stops.push_back(*car.at);
            out_ << fmt::format("stop of a {} at {}\n", words[0], Describe(*car.at));
        }
        // Replaced, not merged: a vehicle missing for a frame loses its old place and must be seen
        // twice again before it can count as standing.
        last = std::move(now);
    }
    out_.flush();
    if (stops.size() < wanted)
        throw ScriptStepFailed(fmt::format("vehicles of kind {} stood at {} places by a {} in {} s, not {}", words[0],
                                           stops.size(), words[1], words[3], wanted));
}

}  // namespace mw
