#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/QuestCompletedData.h"
#include "Vornhollow/Scripts/model/vo/QuestInfo.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"

namespace Vornhollow {

/// The quest file of a city: the running quest (name, jobs, items collected, presentation, deadline) and the history
/// of every quest that ever ended there, and a reward still to pay. A deadline of 0 or below means none.
struct QuestDataContainer {
    std::string runningQuestName;
    std::vector<QuestCompletedData> completedQuests;
    std::vector<int> collectables;
    std::vector<QuestJob> allQuestJobs;
    std::optional<QuestInfo> questInfo;
    int timestampCompleted = 0;
    /// The finished quest whose reward the player has not collected yet. It stays with this city's file, so a quit
    /// or a city switch before the completed popup closes neither loses the reward nor pays it elsewhere.
    std::optional<QuestInfo> unpaidQuestInfo;

    QuestCompletedData* GetQuestCompletedData(const std::string& name);
    /// The quest finished most recently (the first of equal times), or none when none ever was.
    const QuestCompletedData* GetLastCompletedQuest() const;
    void AddCompletedQuest(const std::string& name, int now);
    void AddTimeoutQuest(const std::string& name, int now);
    /// Forgets the running quest; the history stays.
    void ClearRunningQuest();

private:
    QuestCompletedData& FindOrAdd(const std::string& name);
};
BOOST_DESCRIBE_STRUCT(QuestDataContainer, (),
                      (runningQuestName, completedQuests, collectables, allQuestJobs, questInfo, timestampCompleted,
                       unpaidQuestInfo))

}  // namespace Vornhollow
