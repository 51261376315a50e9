/*
 * Builds one task per figure, starts or resumes the quest with such jobs, and afterwards matches
 * figures to the job by uid alone, both for showing them and for the hint.
 */
#include "Vornhollow/Scripts/view/quest/all/CollectQuest.h"

#include <string>

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow::CollectQuest {

namespace {

// A zero means the value was never noted. Applying it would shrink the figure to nothing or move
// it to the origin.
void PutBack(QuestElement& element) {
    if (element.startScale != mw::Vec3(0)) element.transform().SetLocalScale(element.startScale);
    if (element.startPos != mw::Vec3(0)) element.transform().SetPosition(element.startPos);
}

}  // namespace

QuestJob FindEveryFigure(DefaultQuest& quest, QuestElementType subject, QuestElementType collected) {
    QuestJob job(QuestJobType::CLICK_QUEST_ELEMENT);
    // Hidden figures get a task too, as the job is made before they are shown.
    for (const auto& element : quest.GetQuestElements()) {
        if (!element) continue;
        QuestTask& task = job.AddTask(subject, element->uid);
        if (collected != QuestElementType::ANY) task.addCollectableAfterCompletion = static_cast<int>(collected);
    }
    return job;
}

void ResumeOrStart(DefaultQuest& quest, std::string_view texts, const std::function<std::vector<QuestJob>()>& jobs,
                   bool femaleGiver) {
    QuestKit::ContinueOrStart(quest, jobs, QuestKit::InfoWithKeys(std::string(texts)), femaleGiver);
}

void ShowFiguresOfOpenTasks(DefaultQuest& quest, const QuestJob* job) {
    for (const auto& element : quest.GetQuestElements()) {
        if (!element) continue;
        const bool open = job && job->HasUncompletedTaskWithElementUid(element->uid);
        // Only a hidden figure is put back, so one already wandering in view does not jump. It
        // happens before the figure is shown, so it appears in the right place.
        if (open && !element->activeSelf()) PutBack(*element);
        element->SetActive(open);
    }
}

void HintFirstShown(DefaultQuest& quest, const QuestJob* withOpenTaskIn) {
    for (const auto& element : quest.GetQuestElements()) {
        if (!element || !element->activeSelf()) continue;
        // A tapped figure can still be in view while its collect animation plays; given the job,
        // the hint passes over it.
        if (withOpenTaskIn && !withOpenTaskIn->HasUncompletedTaskWithElementUid(element->uid)) continue;
        const mw::Vec3 at = element->pos();
        return ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
    }
    SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
}

}  // namespace Vornhollow::CollectQuest
