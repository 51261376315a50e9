/*
 * Runs one quest at a time for the loaded city, from its setup through its tasks to its end by
 * completion, timeout or removal. Reported player actions reach CompleteTask, which finds a
 * fitting open task in the first unfinished job, marks it and, after the last one, files the quest
 * as completed and sets its reward aside. A passed deadline ends the quest on loading or on a
 * tick. All of this lives in one container that must be read before most methods are used; Data()
 * throws otherwise.
 */
#include "Vornhollow/Scripts/model/QuestProxy.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"

namespace Vornhollow {

namespace {

// ANY is a wildcard on either side, in the report as well as in the job.
bool Matches(QuestJobType asked, QuestJobType job) {
    return asked == job || asked == QuestJobType::ANY || job == QuestJobType::ANY;
}

bool Matches(const QuestTask& task, QuestElementType subject, int elementUid) {
    const bool subjectFits = task.questTaskSubject == subject || subject == QuestElementType::ANY ||
                             task.questTaskSubject == QuestElementType::ANY;
    // An element uid of -1 fits everything from either side: a task for uid 7 accepts 7 and -1,
    // but not 8.
    const bool uidFits = elementUid == -1 || task.questTaskElementUid == elementUid || task.questTaskElementUid == -1;
    return subjectFits && uidFits;
}

// The deadline is kept as the 32-bit sum the file has always held: the tutorial's "forever" wraps to a negative
// value, which reads as no deadline.
int WrappedSum(int a, int b) {
    // Added as unsigned because signed overflow is undefined in C++. For example, 2000000000 +
    // 1000000000 wraps to -1294967296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

QuestProxy& QuestProxy::instance() {
    static QuestProxy proxy;
    return proxy;
}

std::string QuestProxy::SAVE_FILE() const { return GetSaveFileByCity(SAVE_FILE_NAME, cityIndex).value_or(""); }

void QuestProxy::ReadData(int ci) {
    cityIndex = ci;
    ReadData(ci, ReadFile(SAVE_FILE()));
}

void QuestProxy::ReadData(int ci, const std::optional<std::string>& savedText) {
    cityIndex = ci;
    ExcludePeopleUids.clear();
    QuestDataContainer saved;
    if (savedText && !savedText->empty() && !ReadSaved(*savedText, saved, SAVE_FILE_NAME, SAVE_FILE())) {
        // A failed read may have filled part of the record, so loading goes on with a blank one.
        saved = QuestDataContainer{};
    }
    container = std::move(saved);
    // A running quest always carries its presentation; a file without one is damaged and the quest cannot be shown.
    if (!container->runningQuestName.empty() && !container->questInfo) container->ClearRunningQuest();
    const int now = TimeUtil::CurrentSec();
    // A quest that ran out while the city was not loaded is filed as timed out here, without the
    // removal event that OnTick raises.
    if (DeadlinePassed(now)) {
        container->AddTimeoutQuest(container->runningQuestName, now);
        container->ClearRunningQuest();
    }
}

void QuestProxy::SaveData() {
    if (!container) return;
    // A failed write leaves the dirty flag set, so the changes still count as unsaved.
    if (!SaveFile(SAVE_FILE(), mw::ToJson(*container))) return;
    dirty = false;
}

void QuestProxy::SaveDataImmediately() { SaveData(); }

void QuestProxy::Reset() {
    container.reset();
    ExcludePeopleUids.clear();
}

QuestDataContainer& QuestProxy::Data() {
    if (!container) throw std::logic_error("QuestProxy used before its city was read");
    return *container;
}

const QuestDataContainer& QuestProxy::Data() const { return const_cast<QuestProxy*>(this)->Data(); }

void QuestProxy::SetNewCurrentQuest(const std::string& name, std::vector<QuestJob> jobs, const QuestInfo& info) {
    QuestDataContainer& data = Data();
    // Checked before anything is assigned, so a refused quest leaves the running one intact.
    if (!data.runningQuestName.empty()) throw std::logic_error("QuestProxy quest is running. cant start the next one");
    data.allQuestJobs = std::move(jobs);
    data.questInfo = info;
    data.runningQuestName = name;
    data.timestampCompleted = WrappedSum(TimeUtil::CurrentSec(), info.secToComplete);
    TriggerEvent(EVENT_SETUP_NEW_QUEST);
    SetDirty();
}

void QuestProxy::SetNewCurrentQuest(const std::string& name, QuestJob job, const QuestInfo& info) {
    std::vector<QuestJob> jobs;
    jobs.push_back(std::move(job));
    SetNewCurrentQuest(name, std::move(jobs), info);
}

void QuestProxy::ContinueCurrentQuest() { TriggerEvent(EVENT_CONTINUE_QUEST); }

void QuestProxy::RemoveCurrentQuest(const std::optional<QuestInfo>& info) {
    Data().ClearRunningQuest();
    if (info)
        TriggerEvent(EVENT_REMOVE_QUEST, std::make_shared<QuestInfo>(*info));
    else
        TriggerEvent(EVENT_REMOVE_QUEST);
    SetDirty();
}

// Jobs are worked through in list order. Null means either that no quest runs or that every job is
// done; CompleteTask tells the two apart by the quest name.
QuestJob* QuestProxy::CurrentQuestJob() {
    if (!container || container->runningQuestName.empty()) return nullptr;
    for (QuestJob& job : container->allQuestJobs) {
        if (!job.AllTasksCompleted()) return &job;
    }
    return nullptr;
}

const QuestJob* QuestProxy::CurrentQuestJob() const { return const_cast<QuestProxy*>(this)->CurrentQuestJob(); }

bool QuestProxy::DeadlinePassed(int now) const {
    // Zero and negative deadlines mean none. The test is strict, so the quest still runs during
    // the very second of its deadline.
    return container && container->timestampCompleted > 0 && container->timestampCompleted < now;
}

bool QuestProxy::HasCurrentQuest() const {
    return CurrentQuestJob() != nullptr && !DeadlinePassed(TimeUtil::CurrentSec());
}

const QuestInfo& QuestProxy::CurrentQuestInfo() const {
    const auto& info = Data().questInfo;
    if (!info) throw std::logic_error("QuestProxy CurrentQuestInfo without a running quest");
    return *info;
}

QuestTask* QuestProxy::GetTaskToComplete(QuestJobType type, QuestElementType subject, int elementUid) {
    // An overdue quest accepts no more progress, even before OnTick has removed it.
    if (!HasCurrentQuest()) return nullptr;
    QuestJob* job = CurrentQuestJob();
    if (!job || !Matches(type, job->type)) return nullptr;
    for (QuestTask& task : job->tasks) {
        if (!task.completed && Matches(task, subject, elementUid)) return &task;
    }
    return nullptr;
}

bool QuestProxy::CompareCurrentJob(QuestJobType type, QuestElementType subject, int elementUid) {
    return GetTaskToComplete(type, subject, elementUid) != nullptr;
}

void QuestProxy::CompleteTask(QuestJobType type, QuestElementType subject, int elementUid) {
    QuestTask* task = GetTaskToComplete(type, subject, elementUid);
    if (!task) return;
    QuestDataContainer& data = Data();
    task->completed = true;
    // A task open to any element remembers the one that fulfilled it, so the progress event below
    // carries that uid.
    if (elementUid != -1 && task->questTaskElementUid == -1) task->questTaskElementUid = elementUid;
    if (task->addCollectableAfterCompletion > 0) data.collectables.push_back(task->addCollectableAfterCompletion);
    if (task->removeCollectableAfterCompletion > 0) {
        // Only one matching item is removed; duplicates stay collected.
        const auto found = std::ranges::find(data.collectables, task->removeCollectableAfterCompletion);
        if (found != data.collectables.end()) data.collectables.erase(found);
    }
    TriggerEvent(EVENT_JOB_PROGRESS, std::make_shared<QuestTask>(*task));

    // With no job left, a non-empty name means the quest has just been finished. An empty one
    // means there is no quest to file, for instance because a listener of the event above removed
    // it.
    if (!CurrentQuestJob() && !data.runningQuestName.empty()) {
        data.AddCompletedQuest(data.runningQuestName, TimeUtil::CurrentSec());
        // Copied because RemoveCurrentQuest clears the running quest before it builds its event
        // from this argument.
        const std::optional<QuestInfo> info = data.questInfo;
        // Set before the removal event, so its listeners can already find the reward.
        if (info && info->reward) data.unpaidQuestInfo = info;
        RemoveCurrentQuest(info);
    }
    SetDirty();
}

// Needs a current job and throws without one, so check CurrentQuestJob first.
bool QuestProxy::HasUncompletedTaskWithElementUid(int uid) const {
    const QuestJob* job = CurrentQuestJob();
    if (!job) throw std::logic_error("QuestProxy HasUncompletedTaskWithElementUid without a current job");
    return job->HasUncompletedTaskWithElementUid(uid);
}

float QuestProxy::CalculateCurrentProgress() const {
    int total = 0, completed = 0;
    for (const QuestJob& job : Data().allQuestJobs) {
        total += static_cast<int>(job.tasks.size());
        completed += job.CountCompletedTasks();
    }
    // Also covers a quest without tasks, which counts as complete instead of dividing by zero. One
    // task done out of jobs with 3 and 2 tasks gives 0.2.
    if (completed >= total) return 1.0f;
    return static_cast<float>(completed) / static_cast<float>(total);
}

int QuestProxy::GetSecLeft() const {
    const int deadline = Data().timestampCompleted;
    // Returns 0 both for a quest without a deadline and for one that has run out, so 0 alone does
    // not mean a timeout.
    if (deadline <= 0) return 0;
    return std::max(0, deadline - TimeUtil::CurrentSec());
}

std::vector<QuestElementType> QuestProxy::GetCurrentCollectables() const {
    std::vector<QuestElementType> list;
    for (const int item : Data().collectables) list.push_back(static_cast<QuestElementType>(item));
    return list;
}

int QuestProxy::CountMaxCollectables() const {
    int count = 0;
    for (const QuestJob& job : Data().allQuestJobs) {
        // Counts the tasks that hand out an item over all jobs, done or not, and ignores removals,
        // so the number stays the same as the quest advances.
        count += static_cast<int>(std::ranges::count_if(
            job.tasks, [](const QuestTask& task) { return task.addCollectableAfterCompletion > 0; }));
    }
    return count;
}

void QuestProxy::ShowParticles(int type, float x, float y, float z, float duration) {
    TriggerEvent(EVENT_SHOW_PARTICLES, std::make_shared<ParticleData>(ParticleData{type, {x, y, z}, duration}));
}

void QuestProxy::OnTick() {
    const int now = TimeUtil::CurrentSec();
    if (!container || !DeadlinePassed(now)) return;
    // Filed while the name is still there, since the next call clears the running quest. No info
    // is passed, which tells listeners that it was not finished.
    container->AddTimeoutQuest(container->runningQuestName, now);
    RemoveCurrentQuest();
}

const QuestInfo* QuestProxy::UnpaidCompletedQuest() const {
    if (!container || !container->unpaidQuestInfo) return nullptr;
    return &*container->unpaidQuestInfo;
}

std::optional<QuestReward> QuestProxy::TakeUnpaidReward() {
    if (!container || !container->unpaidQuestInfo) return std::nullopt;
    // The reward is copied out before the info that holds it is dropped, so a second call returns
    // none.
    std::optional<QuestReward> reward = container->unpaidQuestInfo->reward;
    container->unpaidQuestInfo.reset();
    SetDirty();
    return reward;
}

}  // namespace Vornhollow
