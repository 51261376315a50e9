#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/QuestDataContainer.h"
#include "Vornhollow/Scripts/model/vo/QuestElementType.h"
#include "Vornhollow/Scripts/model/vo/QuestJobType.h"

namespace Vornhollow {

/// The quest progress of the loaded city: at most one running quest, an ordered list of jobs of which only the first
/// unfinished one (the current job) can advance, and the history the scheduler picks the next quest from. Whatever
/// the player does that a quest may wait for is reported here with CompleteTask. The reward of a finished quest waits
/// in the city's file until the completed popup takes it, so it is paid once, in this city, even across a quit.
class QuestProxy : public DefaultProxy {
public:
    static QuestProxy& instance();
    void Renew() override { *this = QuestProxy(); }

    static inline const std::string SAVE_FILE_NAME = "QuestProxy";

    static constexpr int MIN_QUEST_DISTRICT_LEVEL = 3;
    static constexpr int MAX_QUEST_REPETITION_COUNT = 5;
    static constexpr int SEC_TO_RESTART_QUEST = 172800;
    static constexpr int SEC_TO_START_NEXT_QUEST = 7200;
    static constexpr float HC_REWARD_CHANCE = 1.0f;
    static constexpr int HC_REWARD_SANTA = 1;
    static constexpr int KARMA_REWARD_SANTA = 10;
    /// Quests whose name occurs anywhere in this text are never chosen; the remote settings may replace it.
    static inline std::string IGNORE_QUEST_NAMES;
    static inline const std::string QUEST_NAME_TUTORIAL = "Quest_Tutorial_0";

    /// No payload.
    static inline const std::string EVENT_SETUP_NEW_QUEST = "QuestProxy EVENT_SETUP_NEW_QUEST";
    /// No payload.
    static inline const std::string EVENT_CONTINUE_QUEST = "QuestProxy EVENT_CONTINUE_QUEST";
    /// Carries a std::shared_ptr<QuestTask>: a copy of the task just completed.
    static inline const std::string EVENT_JOB_PROGRESS = "QuestProxy EVENT_JOB_PROGRESS";
    /// Carries a std::shared_ptr<QuestInfo> when the quest was finished; empty on a timeout or a drop.
    static inline const std::string EVENT_REMOVE_QUEST = "QuestProxy EVENT_REMOVE_QUEST";
    /// Carries a std::shared_ptr<ParticleData>.
    static inline const std::string EVENT_SHOW_PARTICLES = "QuestProxy EVENT_SHOW_PARTICLES";
    /// No payload.
    static inline const std::string EVENt_SHOW_HINT = "EVENt_SHOW_HINT";

    /// The loaded city's state; none before the first read and after a reset.
    std::optional<QuestDataContainer> container;
    int cityIndex = -1;
    /// People already asked or rewarded since the city was read; the people popups keep it.
    std::vector<int> ExcludePeopleUids;

    std::string SAVE_FILE() const;
    void ReadData(int ci);
    /// The load from the city's saved text; none when the file is missing.
    void ReadData(int ci, const std::optional<std::string>& savedText);
    void SaveData();
    void SaveDataImmediately() override;
    void Reset();

    /// Throws, changing nothing, while another quest runs.
    void SetNewCurrentQuest(const std::string& name, std::vector<QuestJob> jobs, const QuestInfo& info);
    void SetNewCurrentQuest(const std::string& name, QuestJob job, const QuestInfo& info);
    void ContinueCurrentQuest();
    /// `info` is the finished quest's presentation when a reward is due, none on a timeout or a drop.
    void RemoveCurrentQuest(const std::optional<QuestInfo>& info = std::nullopt);

    void CompleteTask(QuestJobType type, QuestElementType subject, int elementUid);
    bool CompareCurrentJob(QuestJobType type, QuestElementType subject, int elementUid);
    QuestTask* GetTaskToComplete(QuestJobType type, QuestElementType subject, int elementUid);

    bool HasCurrentQuest() const;
    QuestJob* CurrentQuestJob();
    const QuestJob* CurrentQuestJob() const;
    /// Only while a quest runs.
    const QuestInfo& CurrentQuestInfo() const;
    std::string RunningQuestName() const { return container ? container->runningQuestName : std::string(); }
    bool IsInTutorial() const { return container && container->runningQuestName == QUEST_NAME_TUTORIAL; }
    bool HasUncompletedTaskWithElementUid(int uid) const;
    float CalculateCurrentProgress() const;
    int GetSecLeft() const;

    std::vector<QuestElementType> GetCurrentCollectables() const;
    bool HasCollectables() const { return container && !container->collectables.empty(); }
    int CountMaxCollectables() const;

    /// Asks the effects view for particles of a ParticleData type at a point of the city.
    void ShowParticles(int type, float x, float y, float z, float duration);
    void ShowHint() { TriggerEvent(EVENt_SHOW_HINT); }
    void OnTick();

    /// The finished quest whose reward has not been paid yet, if any.
    const QuestInfo* UnpaidCompletedQuest() const;
    /// Hands the unpaid reward out once and forgets it.
    std::optional<QuestReward> TakeUnpaidReward();

private:
    QuestProxy() = default;

    QuestDataContainer& Data();
    const QuestDataContainer& Data() const;
    bool DeadlinePassed(int now) const;
};

}  // namespace Vornhollow
