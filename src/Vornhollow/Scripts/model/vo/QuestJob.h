#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/QuestJobType.h"
#include "Vornhollow/Scripts/model/vo/QuestTask.h"

namespace Vornhollow {

/// One step of a quest: a kind of action and the tasks it takes. A job is done when every task is; one without
/// tasks counts as done, with an error line, because nothing could ever complete it.
struct QuestJob {
    QuestJobType type = QuestJobType::ANY;
    std::vector<QuestTask> tasks;

    QuestJob() = default;
    explicit QuestJob(QuestJobType jobType) : type(jobType) {}

    QuestJobType JobType() const { return type; }
    bool AllTasksCompleted() const;
    /// Appends an open task and returns it; quests set its collectable fields through the reference.
    QuestTask& AddTask(QuestElementType subject, int elementUid);
    QuestTask* GetUncompletedTask();
    const QuestTask* GetUncompletedTask() const;
    int CountCompletedTasks() const;
    /// An open task that names exactly this uid; the wildcard -1 counts only when asked for.
    bool HasUncompletedTaskWithElementUid(int uid) const;
};
BOOST_DESCRIBE_STRUCT(QuestJob, (), (type, tasks))

}  // namespace Vornhollow
