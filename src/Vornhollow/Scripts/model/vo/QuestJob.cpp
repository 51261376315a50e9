/*
 * Manages the task list of one quest job: appends tasks, finds the next open one and reports
 * progress. Everything is worked out from the tasks' completed flags at each call, so no separate
 * progress counter has to be kept in step.
 */
#include "Vornhollow/Scripts/model/vo/QuestJob.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace Vornhollow {

bool QuestJob::AllTasksCompleted() const {
    if (tasks.empty()) {
        mw::Log::Error("no tasks defined for questjob of type {}", mw::EnumName(type));
        return true;
    }
    return std::ranges::all_of(tasks, &QuestTask::completed);
}

// A uid of 0 is only logged; the task is appended all the same. The returned reference holds until
// the next append, which may move the vector's contents.
QuestTask& QuestJob::AddTask(QuestElementType subject, int elementUid) {
    if (elementUid == 0) mw::Log::Error("QuestTask AddTask passed questTaskElementUid=0 probably wrong");
    return tasks.emplace_back(QuestTask{.questTaskSubject = subject, .questTaskElementUid = elementUid});
}

// Open tasks are served in the order they were added; null means that none is left, which includes
// an empty list.
QuestTask* QuestJob::GetUncompletedTask() {
    const auto found = std::ranges::find(tasks, false, &QuestTask::completed);
    return found == tasks.end() ? nullptr : &*found;
}

// The other overload only searches, so casting const away here changes nothing in the job.
const QuestTask* QuestJob::GetUncompletedTask() const { return const_cast<QuestJob*>(this)->GetUncompletedTask(); }

int QuestJob::CountCompletedTasks() const {
    return static_cast<int>(std::ranges::count(tasks, true, &QuestTask::completed));
}

// A completed task with this uid does not count, so the answer turns false once every task naming
// it is done.
bool QuestJob::HasUncompletedTaskWithElementUid(int uid) const {
    return std::ranges::any_of(tasks,
                               [uid](const QuestTask& t) { return !t.completed && t.questTaskElementUid == uid; });
}

}  // namespace Vornhollow
