#include "host/drive/QuestPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestExtension.h"
#include "Vornhollow/Scripts/view/quest/all/QuestLights.h"
#include "Vornhollow/Scripts/view/quest/all/QuestMarathon.h"
#include "Vornhollow/Scripts/view/quest/all/QuestWorkerRooftop.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace mw {
namespace {

using namespace Vornhollow;

// Frames for a popup to open or close, and for the person's answer to be read.
constexpr int kPopupFrames = 30;
// Frames of a race watched at a time: five seconds.
constexpr int kWatchFrames = 150;
// Ten seconds of the tornado's tour.
constexpr int kWatchTornadoFrames = 300;

bool Tappable(const QuestElement& element) {
    const Vec3 scale = element.transform().localScale();
    return element.gameObject().activeInHierarchy() && scale.x > 0 && scale.y > 0 && scale.z > 0;
}

// The figure of a task: one of the quest's own, or a spot it put up since over a street object.
QuestElement* ElementByUid(DefaultQuest& quest, int uid) {
    if (QuestElement* own = quest.GetQuestElementByUid(uid)) return own;
    for (QuestElement* spot : quest.gameObject().GetComponentsInChildren<QuestElement>(true))
        if (spot->uid == uid) return spot;
    return nullptr;
}

// The open tasks' figures, in task order; a task for any figure (-1) takes every figure still shown.
std::vector<QuestElement*> OpenElements(DefaultQuest& quest, const QuestJob& job) {
    std::vector<QuestElement*> open;
    for (const QuestTask& task : job.tasks) {
        if (task.completed) continue;
        if (task.questTaskElementUid > 0) {
            if (QuestElement* element = ElementByUid(quest, task.questTaskElementUid)) open.push_back(element);
            continue;
        }
        for (const auto& element : quest.GetQuestElements())
            if (element && Tappable(*element)) open.push_back(element.Get());
    }
    return open;
}

// A figure the quest asks for is tapped where it stands.
bool TapElement(const QuestPlayer::Hands& hands, DefaultQuest& quest, const QuestJob& job) {
    for (QuestElement* element : OpenElements(quest, job)) {
        if (!Tappable(*element) || !hands.tap(element->gameObject().Path())) continue;
        hands.frames(2);
        return true;
    }
    // An empty tornado cannot be tapped: the player watches it tour the streets until it has taken someone.
    const QuestTask* open = job.GetUncompletedTask();
    if (open && open->questTaskSubject == QuestElementType::TORNADO) hands.frames(kWatchTornadoFrames);
    return false;
}

// Every open task's figure must stand in the city, shown at a size a finger can hit.
std::string ElementsMissing(DefaultQuest& quest, const QuestJob& job) {
    for (const QuestTask& task : job.tasks) {
        if (task.completed || task.questTaskElementUid <= 0) continue;
        const QuestElement* element = ElementByUid(quest, task.questTaskElementUid);
        if (!element) return fmt::format("no figure of {} has the uid {}", quest.QuestName(), task.questTaskElementUid);
        if (!Tappable(*element))
            return fmt::format("the figure {} of an open task is hidden or shrunk to nothing",
                               element->gameObject().Path());
    }
    return {};
}

bool IsHatJob(QuestJobType type) {
    return type == QuestJobType::TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT ||
           type == QuestJobType::TALK_TO_PEOPLE_ABOUT_HAT_REJECT;
}

// Someone not asked yet is tapped, and the popup's quest button asks them; the popup is closed after the answer.
bool Talk(const QuestPlayer::Hands& hands, DefaultQuest&, const QuestJob&) {
    if (!hands.tapPerson(&QuestPlayer::MayBeAsked)) return false;
    hands.frames(kPopupFrames);
    const bool asked = hands.press("Quest/Say");
    if (asked) hands.frames(kPopupFrames * 2);
    hands.press("PeoplePopup/Content/Close");
    hands.frames(kPopupFrames);
    return asked;
}

std::string NeverBlocked(DefaultQuest&, const QuestJob&) { return {}; }

// The race runs by itself, frame by frame, once the start job is current; the player watches a while.
bool WatchRace(const QuestPlayer::Hands& hands, DefaultQuest&, const QuestJob&) {
    hands.frames(kWatchFrames);
    return true;
}

// A start job with no race under way and no recruit on his way to the start waits for ever.
std::string RaceNotStarted(DefaultQuest& quest, const QuestJob&) {
    const auto* marathon = dynamic_cast<QuestMarathon*>(&quest);
    if (!marathon || marathon->marathonStarted || marathon->PendingRecruits() > 0) return {};
    return fmt::format("{} waits at the start with every runner recruited", quest.QuestName());
}

// A walking person of the kind the job waits for is tapped, and the quest popup's button picks them.
bool PickPerson(const QuestPlayer::Hands& hands, PeopleType type) {
    const auto wanted = [type](int uid) {
        const auto person = PeopleProxy::instance().GetPeopleData(uid);
        return person && person->peopleType == type;
    };
    if (!hands.tapPerson(wanted)) return false;
    hands.frames(kPopupFrames);
    const bool picked = hands.press("PeopleQuestPopup/Content/Frame/Body/Column/Pick");
    if (!picked) hands.press("PeopleQuestPopup/Content/Frame/Header/Close");
    hands.frames(kPopupFrames);
    return picked;
}

bool PickBandit(const QuestPlayer::Hands& hands, DefaultQuest&, const QuestJob&) {
    return PickPerson(hands, PeopleType::BANDIT);
}

bool PickWorker(const QuestPlayer::Hands& hands, DefaultQuest&, const QuestJob&) {
    return PickPerson(hands, PeopleType::WORKER);
}

std::string NoWorkers(DefaultQuest&, const QuestJob&) {
    return QuestWorkerRooftop::WorkersCanCome() ? std::string()
                                                : "no firefighter can come out: a department is missing";
}

// Frames past the turning control's guard of two whole seconds between turns.
constexpr int kTurnFrames = 75;

int OpenTaskUid(const QuestJob& job) {
    const QuestTask* open = job.GetUncompletedTask();
    return open ? open->questTaskElementUid : -1;
}

// The turbine the job waits for is tapped, which opens the turning control on it, and turned once; a control left open
// on a turbine whose turns are done is closed first.
bool TurnTurbine(const QuestPlayer::Hands& hands, DefaultQuest&, const QuestJob& job) {
    const StreetElement* turbine = StreetProxy::instance().GetStreetElementByUid(OpenTaskUid(job));
    if (!turbine) return false;
    if (hands.press("ObjectRotation/Content/Card/Close")) hands.frames(kPopupFrames);
    if (!hands.tap(turbine->gameObject().Path())) return false;
    hands.frames(kPopupFrames);
    const bool turned = hands.press("ObjectRotation/Content/Card/Turns/Left");
    hands.frames(kTurnFrames);
    return turned;
}

std::string TurbineMissing(DefaultQuest& quest, const QuestJob& job) {
    const StreetElement* turbine = StreetProxy::instance().GetStreetElementByUid(OpenTaskUid(job));
    if (turbine && turbine->gameObject().activeInHierarchy()) return {};
    return fmt::format("{} waits for a turn of turbine {}, which does not stand in the city", quest.QuestName(),
                       OpenTaskUid(job));
}

// A building's popup is opened with a tap, one of its buttons pressed, and the popup closed if it stays open.
bool PressInBuildingPopup(const QuestPlayer::Hands& hands, const BuildingReferences& building,
                          std::string_view button) {
    if (!hands.tap(building.gameObject().Path())) return false;
    hands.frames(kPopupFrames);
    const bool pressed = hands.press(button);
    hands.frames(kPopupFrames);
    hands.press("BuildingOverviewPopup/Content/Frame/Header/Close");
    hands.frames(kPopupFrames);
    return pressed;
}

// A lit building's popup shows the lights row, whose press switches them off and closes the popup. Departments open a
// popup of their own, without the row, so the player picks another building.
bool SwitchLightsOff(const QuestPlayer::Hands& hands, DefaultQuest&, const QuestJob&) {
    auto& buildings = BuildingProxy::instance();
    for (BuildingReferences* building : QuestLights::GetLitBuildings()) {
        const auto data = buildings.GetActiveBuildingDataByUid(building->uid);
        if (data && !data->IsCommonBuilding()) return PressInBuildingPopup(hands, *building, "QuestRow");
    }
    return false;
}

std::string TooFewLit(DefaultQuest& quest, const QuestJob& job) {
    const auto open = std::ranges::count_if(job.tasks, [](const QuestTask& task) { return !task.completed; });
    const auto lit = static_cast<long>(QuestLights::GetLitBuildings().size());
    if (lit >= open) return {};
    return fmt::format("{} wants {} more buildings switched off, and only {} are lit", quest.QuestName(), open, lit);
}

// The barber's rent goes up a level from his popup, when the purse allows.
bool RaiseRent(const QuestPlayer::Hands& hands, DefaultQuest&, const QuestJob& job) {
    const BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(OpenTaskUid(job));
    return building && PressInBuildingPopup(hands, *building, "RentRow/Right/Button");
}

std::string RentCannotRise(DefaultQuest& quest, const QuestJob& job) {
    const auto data = BuildingProxy::instance().GetActiveBuildingDataByUid(OpenTaskUid(job));
    if (data && !data->MaxRentReached()) return {};
    return fmt::format("{} wants the rent of building {} raised, which cannot rise", quest.QuestName(),
                       OpenTaskUid(job));
}

// A finished building whose first extension is of the kind asked for and not yet bought: the popup's first extension
// row buys it.
bool BuyExtension(const QuestPlayer::Hands& hands, DefaultQuest& quest, const QuestJob&) {
    const auto* extensionQuest = dynamic_cast<QuestExtension*>(&quest);
    if (!extensionQuest) return false;
    const std::string shortName = extensionQuest->GetRequiredExtensionShortName();
    auto& buildings = BuildingProxy::instance();
    for (const auto& record : buildings.GetActiveBuildingDataList()) {
        if (!record || !record->IsBuilt() || record->extensionsData.empty()) continue;
        const ExtensionData& first = record->extensionsData.front();
        if (first.active || first.shortName != shortName) continue;
        if (const BuildingReferences* building = buildings.GetBuildingRefByUid(record->uid))
            return PressInBuildingPopup(hands, *building, "ExtensionRow/Right/Button");
    }
    return false;
}

// The purchase itself, with the builder's check mark that its popup shows while the job runs, completes the job.
bool BuyWithTheBuilder(const QuestPlayer::Hands&, DefaultQuest&, const QuestJob&) { return false; }

using enum QuestJobType;

// One row per kind of job a quest of the first two cities asks for.
const QuestPlayer::Row kRows[] = {
    {CLICK_QUEST_ELEMENT, &TapElement, &ElementsMissing},
    {TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_REJECT, &Talk, &NeverBlocked},
    {TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_ACCEPT, &Talk, &NeverBlocked},
    {TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT, &Talk, &NeverBlocked},
    {TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT, &Talk, &NeverBlocked},
    {TALK_TO_PEOPLE_ABOUT_MARATHON_REJECT, &Talk, &NeverBlocked},
    {START_MARATHON, &WatchRace, &RaceNotStarted},
    {SELECT_BANDIT_FOR_JOB, &PickBandit, &NeverBlocked},
    {SELECT_WORKER_FOR_JOB, &PickWorker, &NoWorkers},
    {TALK_TO_PEOPLE_ABOUT_PETITION1_REJECT, &Talk, &NeverBlocked},
    {TALK_TO_PEOPLE_ABOUT_PETITION1_ACCEPT, &Talk, &NeverBlocked},
    {ROTATE_OBJ, &TurnTurbine, &TurbineMissing},
    {LIGHTSWITCH, &SwitchLightsOff, &TooFewLit},
    {UPGRADE_BUILDING, &RaiseRent, &RentCannotRise},
    {BUY_EXTENSION, &BuyExtension, &NeverBlocked},
    {BUILDER_JOB, &BuyWithTheBuilder, &NeverBlocked},
};

}  // namespace

bool QuestPlayer::MayBeAsked(int uid) {
    const auto& quests = QuestProxy::instance();
    if (std::ranges::find(quests.ExcludePeopleUids, uid) != quests.ExcludePeopleUids.end()) return false;
    const auto person = PeopleProxy::instance().GetPeopleData(uid);
    if (!person || person->peopleType != PeopleType::CIVIL) return false;
    const QuestJob* job = quests.CurrentQuestJob();
    return !(job && IsHatJob(job->type) && person->presHasPredefinedHat);
}

const QuestPlayer::Row* QuestPlayer::RowFor(QuestJobType type) {
    const auto row = std::ranges::find(kRows, type, &Row::type);
    return row == std::end(kRows) ? nullptr : row;
}

DefaultQuest* QuestPlayer::RunningQuest() {
    const auto& quests = QuestProxy::instance();
    const std::string name = quests.RunningQuestName();
    if (name.empty() || quests.IsInTutorial()) return nullptr;
    for (const auto& scene : SceneManager::scenes())
        for (const auto& root : scene->roots())
            for (DefaultQuest* quest : root->GetComponentsInChildren<DefaultQuest>(false))
                if (quest->QuestName() == name) return quest;
    return nullptr;
}

bool QuestPlayer::Move() {
    DefaultQuest* quest = RunningQuest();
    const QuestJob* job = quest ? QuestProxy::instance().CurrentQuestJob() : nullptr;
    const Row* row = job ? RowFor(job->type) : nullptr;
    return row && row->move(hands_, *quest, *job);
}

std::string QuestPlayer::Unwinnable() {
    DefaultQuest* quest = RunningQuest();
    const QuestJob* job = quest ? QuestProxy::instance().CurrentQuestJob() : nullptr;
    if (!job) return {};
    const Row* row = RowFor(job->type);
    if (!row)
        return fmt::format("{} waits for a {} job, which no player knows how to do", quest->QuestName(),
                           EnumName(job->type));
    return row->blocked(*quest, *job);
}

}  // namespace mw
