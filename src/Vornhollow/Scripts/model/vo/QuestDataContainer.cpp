/*
 * Keeps one history entry per quest name and the state of the running quest. Completions and
 * timeouts both go through a find-or-append step, so a repeated quest updates its entry instead of
 * adding another. The caller passes in the time.
 */
#include "Vornhollow/Scripts/model/vo/QuestDataContainer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Vornhollow {

// The pointer leads into the vector, so appending an entry for a new quest can invalidate it.
QuestCompletedData* QuestDataContainer::GetQuestCompletedData(const std::string& name) {
    const auto found = std::ranges::find(completedQuests, name, &QuestCompletedData::questName);
    return found == completedQuests.end() ? nullptr : &*found;
}

const QuestCompletedData* QuestDataContainer::GetLastCompletedQuest() const {
    // A quest that ended in this very second is the last one too: leaving it out would let the next quest start
    // without its wait.
    const QuestCompletedData* last = nullptr;
    for (const QuestCompletedData& entry : completedQuests) {
        // An entry made by a timeout alone still has a completion time of 0 and must not pass for
        // a finished quest.
        if (entry.lastCompletedTimestamp <= 0) continue;
        // The strict comparison keeps the earlier entry on a tie: with times 50, 80 and 80 the
        // second entry wins.
        if (!last || entry.lastCompletedTimestamp > last->lastCompletedTimestamp) last = &entry;
    }
    return last;
}

QuestCompletedData& QuestDataContainer::FindOrAdd(const std::string& name) {
    if (QuestCompletedData* entry = GetQuestCompletedData(name)) return *entry;
    return completedQuests.emplace_back(QuestCompletedData{.questName = name});
}

void QuestDataContainer::AddCompletedQuest(const std::string& name, int now) {
    if (name.empty()) return;
    QuestCompletedData& entry = FindOrAdd(name);
    entry.lastCompletedTimestamp = now;
    entry.countCompleted += 1;
    mw::Log::Debug("QuestDataContainer AddCompletedQuest (questName={}) lastCompletedTimestamp={}", name, now);
}

// The completion time and count stay as they were, so a timeout never counts as a finish.
void QuestDataContainer::AddTimeoutQuest(const std::string& name, int now) {
    if (name.empty()) return;
    FindOrAdd(name).lastTimeoutTimestamp = now;
    mw::Log::Debug("QuestDataContainer AddTimeoutQuest (questName={}) lastTimeoutTimestamp={}", name, now);
}

// The unpaid reward is left alone along with the history, so clearing the quest does not lose it.
void QuestDataContainer::ClearRunningQuest() {
    runningQuestName.clear();
    timestampCompleted = 0;
    collectables.clear();
    allQuestJobs.clear();
    questInfo.reset();
}

}  // namespace Vornhollow
