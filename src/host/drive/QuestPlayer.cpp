#include "host/drive/QuestPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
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

// The open tasks' figures, in task order; a task for any figure (-1) takes every figure still shown.
std::vector<QuestElement*> OpenElements(DefaultQuest& quest, const QuestJob& job) {
    std::vector<QuestElement*> open;
    for (const QuestTask& task : job.tasks) {
        if (task.completed) continue;
        if (task.questTaskElementUid > 0) {
            if (QuestElement* element = quest.GetQuestElementByUid(task.questTaskElementUid)) open.push_back(element);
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
        const QuestElement* element = quest.GetQuestElementByUid(task.questTaskElementUid);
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
