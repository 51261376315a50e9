#include "host/drive/QuestPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace mw {
namespace {

using namespace Vornhollow;

// Frames for a popup to open or close, and for the person's answer to be read.
constexpr int kPopupFrames = 30;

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
bool Talk(const QuestPlayer::Hands& hands, DefaultQuest&, const QuestJob& job) {
    const bool hat = IsHatJob(job.type);
    const auto wanted = [hat](int uid) {
        const auto& asked = QuestProxy::instance().ExcludePeopleUids;
        if (std::ranges::find(asked, uid) != asked.end()) return false;
        const auto person = PeopleProxy::instance().GetPeopleData(uid);
        return person && !(hat && person->presHasPredefinedHat);
    };
    if (!hands.tapPerson(wanted)) return false;
    hands.frames(kPopupFrames);
    const bool asked = hands.press("Quest/Say");
    if (asked) hands.frames(kPopupFrames * 2);
    hands.press("PeoplePopup/Content/Close");
    hands.frames(kPopupFrames);
    return asked;
}

std::string NeverBlocked(DefaultQuest&, const QuestJob&) { return {}; }

using enum QuestJobType;

// One row per kind of job a quest of the first two cities asks for.
const QuestPlayer::Row kRows[] = {
    {CLICK_QUEST_ELEMENT, &TapElement, &ElementsMissing},
    {TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_REJECT, &Talk, &NeverBlocked},
    {TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_ACCEPT, &Talk, &NeverBlocked},
    {TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT, &Talk, &NeverBlocked},
};

}  // namespace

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
