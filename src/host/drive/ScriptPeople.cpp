// The steps that watch the people on the pavements: a list of everyone walking, their count by kind, a stretch of
// play in which nobody may stand still for good, and a tap on one of a type, as a player taps someone in the street.

#include <algorithm>
#include <map>
#include <ostream>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/core/EnumNames.h"
#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "host/drive/DriveClock.h"
#include "host/drive/QuestPlayer.h"
#include "host/drive/ScriptPlayer.h"
#include "host/shared/QuitSignal.h"

namespace mw {
namespace {

using Vornhollow::PeopleData;
using Vornhollow::PeopleProxy;
using Vornhollow::PeopleType;

// The game takes away whoever moved less than a metre over six ticks (a minion at work: eleven); one tick more
// leaves room for the tick the check falls on.
constexpr float kStillMetres = 1;
constexpr std::int64_t kLongestStandTicks = 7;
constexpr std::int64_t kLongestMinionStandTicks = 12;
// A walk out and back goes at least this far and ends this near its start.
constexpr float kWalkOutMetres = 10;
constexpr float kBackMetres = 3;
// Nobody else within this of a person tapped for a quest's talk.
constexpr float kRoomMetres = 3;
// For a person's popup to open.
constexpr std::int64_t kPopupFrames = 15;

bool Shown(const PeopleData& person) {
    const auto* figure = person.presTransform.TryGet();
    return figure && figure->activeInHierarchy();
}

std::optional<PeopleType> ReadPeopleKind(std::string_view name) {
    if (name == "ANY") return std::nullopt;
    if (const auto type = EnumFromName<PeopleType>(name)) return *type;
    throw ScriptStepFailed(fmt::format("'{}' is no kind of person (ANY, CIVIL, POLICE, DOCTOR, WORKER, ...)", name));
}

}  // namespace

void ScriptPlayer::People(const ScriptStep&) {
    for (const auto& person : PeopleProxy::instance().peopleData) {
        const Vec3 at = person->pos();
        out_ << fmt::format("person {} {} at {} {} {}{}\n", EnumName(person->peopleType), person->presentationClass,
                            FloatText(at.x), FloatText(at.y), FloatText(at.z), Shown(*person) ? "" : " hidden");
    }
    out_.flush();
}

void ScriptPlayer::ExpectPeople(const ScriptStep& step) {
    const auto space = step.text.find(' ');
    if (space == std::string::npos)
        throw ScriptStepFailed("'expect-people' needs a kind and a count: 'expect-people POLICE 1' or 'CIVIL 3+'");
    const auto kind = ReadPeopleKind(std::string_view(step.text).substr(0, space));
    std::string_view count = std::string_view(step.text).substr(space + 1);
    const bool atLeast = count.ends_with('+');
    if (atLeast) count.remove_suffix(1);
    const auto wanted = ParseFloat(count);
    if (!wanted || *wanted < 0) throw ScriptStepFailed(fmt::format("'{}' is no count", count));
    std::size_t seen = 0;
    for (const auto& person : PeopleProxy::instance().peopleData)
        if ((!kind || person->peopleType == *kind) && Shown(*person)) ++seen;
    const auto n = static_cast<std::size_t>(*wanted);
    if (atLeast ? seen < n : seen != n)
        throw ScriptStepFailed(fmt::format("{} people of kind {} are shown, not {}", seen, step.text, count));
}

void ScriptPlayer::ExpectPeopleLeave(const ScriptStep& step) {
    RequireRunning("expect-people-leave");
    struct Stand {
        Vec3 at;
        std::int64_t sinceTick;
    };
    std::map<int, Stand> stands;
    const std::int64_t end = *ticks_ + step.count;
    std::size_t watched = 0;
    while (*ticks_ < end && !QuitSignal::Received()) {
        RunTicks(1);
        const auto& people = PeopleProxy::instance();
        std::map<int, Stand> now;
        for (const auto& person : people.peopleData) {
            if (person->peopleType == PeopleType::BANDIT || person->_peopleUid == people.currentlySelectedPeopleUid)
                continue;
            const Vec3 at = person->pos();
            const auto was = stands.find(person->_peopleUid);
            const bool still = was != stands.end() && glm::distance(was->second.at, at) < kStillMetres;
            const Stand stand = still ? was->second : Stand{at, *ticks_};
            const bool minion = Vornhollow::PeopleTypeUtil::IsMinion(person->peopleType);
            if (*ticks_ - stand.sinceTick > (minion ? kLongestMinionStandTicks : kLongestStandTicks))
                throw ScriptStepFailed(fmt::format("{} {} has stood at {} {} for {} ticks",
                                                   EnumName(person->peopleType), person->presentationClass,
                                                   FloatText(at.x), FloatText(at.z), *ticks_ - stand.sinceTick));
            now.emplace(person->_peopleUid, stand);
        }
        watched += now.size();
        stands = std::move(now);
    }
    out_ << fmt::format("people leave: {} ticks watched, {} person-ticks, nobody stood for good\n", step.count,
                        watched);
    out_.flush();
}

void ScriptPlayer::ReachPerson(const ScriptStep& step) {
    RequireRunning("reach-person");
    const auto kind = ReadPeopleKind(step.text);
    // The first that stands clear in view, with nothing nearer the camera where it is seen.
    const auto people = PeopleProxy::instance().peopleData;
    for (const auto& person : people) {
        auto* figure = person->presTransform.TryGet();
        if ((kind && person->peopleType != *kind) || !Shown(*person)) continue;
        const auto place = RevealFigure(*figure);
        const auto* view = Vornhollow::ScreenProxy::instance().mainCamera.TryGet();
        if (!place || !view) continue;
        RaycastHit hit;
        if (Physics::Raycast(view->ScreenPointToRay(*place), 5000, hit) && hit.collider &&
            &hit.collider->gameObject() == figure)
            return;
    }
    throw ScriptStepFailed(fmt::format("no {} shown can be brought clear into view", step.text));
}

void ScriptPlayer::TapPerson(const ScriptStep& step) {
    RequireRunning("tap-person");
    if (step.text == "unasked") {
        if (TapPersonApart(QuestPlayer::MayBeAsked)) return;
        throw ScriptStepFailed("nobody the running quest may ask can be brought clear of the interface and the others");
    }
    const bool hatOffer = step.text == "hat-offer";
    const auto kind = hatOffer ? std::nullopt : ReadPeopleKind(step.text);
    std::vector<GameObject*> figures;
    for (const auto& person : PeopleProxy::instance().peopleData) {
        if (!Shown(*person) || (kind && person->peopleType != *kind) || (hatOffer && !person->hatOffer)) continue;
        figures.push_back(&*person->presTransform);
    }
    if (figures.empty()) throw ScriptStepFailed(fmt::format("no {} person walks the streets", step.text));
    // The first that the camera can bring into view, as a player would pick someone within reach.
    for (GameObject* figure : figures)
        if (const auto place = RevealFigure(*figure)) return PressAt(*place);
    throw ScriptStepFailed(
        fmt::format("none of the {} {} people can be brought clear of the interface", figures.size(), step.text));
}

// A finger aimed at someone who stands by another may hit the other: only those with room around them are tapped. The
// last to set out come first, with most of their walk ahead; one whose popup does not open is left for the next.
bool ScriptPlayer::TapPersonApart(const std::function<bool(int uid)>& wanted) {
    // A copy: the frames after a tap may see people come and go.
    const std::vector<std::shared_ptr<PeopleData>> people = PeopleProxy::instance().peopleData;
    const auto alone = [&people](const PeopleData& person) {
        return std::ranges::none_of(people, [&person](const auto& other) {
            return other.get() != &person && Shown(*other) && glm::distance(other->pos(), person.pos()) < kRoomMetres;
        });
    };
    for (const auto& person : std::views::reverse(people)) {
        if (!Shown(*person) || !wanted(person->peopleUid()) || !alone(*person)) continue;
        GameObject* figure = person->presTransform.TryGet();
        const auto place = figure ? RevealFigure(*figure) : std::nullopt;
        if (!place) continue;
        PressAt(*place);
        Frames(kPopupFrames);
        if (Vornhollow::DefaultPopup::modalPopup.TryGet()) return true;
    }
    return false;
}

void ScriptPlayer::ExpectWalkBack(const ScriptStep& step) {
    RequireRunning("expect-walk-back");
    const auto words = std::string_view(step.text);
    const auto space = words.find(' ');
    const auto seconds = space == std::string_view::npos ? std::nullopt : ParseFloat(words.substr(space + 1));
    if (!seconds) throw ScriptStepFailed("'expect-walk-back' needs a kind and seconds: 'expect-walk-back POLICE 120'");
    const auto kind = ReadPeopleKind(words.substr(0, space));
    // The next one to set out, followed from its first step.
    std::set<int> before;
    for (const auto& person : PeopleProxy::instance().peopleData) before.insert(person->_peopleUid);
    const auto frames = static_cast<std::int64_t>(*seconds / DriveClock::kFrameSeconds);
    std::int64_t frame = 0;
    std::shared_ptr<PeopleData> walker;
    for (; frame < frames && !walker; ++frame) {
        Frame();
        for (const auto& person : PeopleProxy::instance().peopleData)
            if ((!kind || person->peopleType == *kind) && !before.contains(person->_peopleUid)) walker = person;
    }
    if (!walker) throw ScriptStepFailed(fmt::format("no {} set out in {} s", words.substr(0, space), *seconds));
    const Vec3 from = walker->pos();
    Vec3 last = from;
    float farthest = 0;
    for (; frame < frames && PeopleProxy::instance().GetPeopleData(walker->_peopleUid); ++frame) {
        Frame();
        if (walker->presTransform.TryGet()) last = walker->pos();
        farthest = std::max(farthest, glm::distance(from, last));
    }
    if (PeopleProxy::instance().GetPeopleData(walker->_peopleUid))
        throw ScriptStepFailed(fmt::format("the {} still walks after {} s", walker->presentationClass, *seconds));
    if (farthest < kWalkOutMetres || glm::distance(from, last) > kBackMetres)
        throw ScriptStepFailed(fmt::format("the {} went {} m out and left {} m from where it started",
                                           walker->presentationClass, FloatText(farthest),
                                           FloatText(glm::distance(from, last))));
    out_ << fmt::format("walk back: the {} went {} m out and came back\n", walker->presentationClass,
                        FloatText(farthest));
    out_.flush();
}

}  // namespace mw
