/*
 * Stateless helpers that build jobs, test progress events and aim the camera.
 */
#include "Vornhollow/Scripts/view/quest/all/PeopleQuestSteps.h"

#include <memory>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/QuestTask.h"

namespace Vornhollow::PeopleQuestSteps {

// Jobs(3, type, subject, 2) gives three jobs of two tasks each. `count` must not be negative, as
// the cast to an unsigned size would make it huge.
std::vector<QuestJob> Jobs(int count, QuestJobType type, QuestElementType subject, int tasks) {
    std::vector<QuestJob> jobs(static_cast<std::size_t>(count), QuestJob(type));
    for (QuestJob& job : jobs) {
        for (int i = 0; i < tasks; ++i) job.AddTask(subject, -1);
    }
    return jobs;
}

bool IsProgressOn(const EventData& ed, QuestElementType subject) {
    // An event that carries no task counts as no progress.
    const auto& task = ed.DataRecord<QuestTask>();
    return task && task->questTaskSubject == subject;
}

void FocusOn(mw::Vec3 at) { ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z); }

void FocusOnFirstPersonOfType(PeopleType type) {
    const auto person = PeopleProxy::instance().GetPeopleDataByType(type);
    // Someone without a transform has no place to show, so that case gets the error sound too.
    if (!person || !person->presTransform) return SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
    FocusOn(person->pos());
}

}  // namespace Vornhollow::PeopleQuestSteps
