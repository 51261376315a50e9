/*
 * Holds one enabled quest and moves it through its life. Awake gathers the quests below content
 * and hides them; OnStartUpMediator subscribes to the proxies and resumes or starts a quest. From
 * then on a screen tick goes to the enabled quest or, with none enabled, may draw the next one.
 * Starts go through StartQuestByName and ends through DisableCurrentQuest, which keep the
 * visibility of content, the reference and the server log in step.
 */
#include "Vornhollow/Scripts/view/quest/QuestMediator.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestCompletedPopup.h"
#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestMediator);

namespace {

// Below this count Awake logs an error and still goes on with the quests it found.
constexpr int kMinQuests = 10;
// Draws are tried at tick counts 0, 10, 20 and so on. Ticks spent inside a quest count too: if one
// ends after tick 37, the next try comes at 40.
constexpr int kTicksBetweenChecks = 10;

}  // namespace

void QuestMediator::Awake() {
    DefaultMediator::Awake();
    picks_ = mw::Random::Shared();  // a copy: the shared sequence goes on as if the quests were not there
    if (auto* root = content.TryGet()) {
        for (DefaultQuest* quest : root->GetComponentsInChildren<DefaultQuest>(true)) allQuests.emplace_back(quest);
    }
    for (const auto& quest : allQuests) quest->gameObject().SetActive(false);
    if (auto* root = content.TryGet()) root->SetActive(false);
    if (allQuests.size() < kMinQuests) mw::Log::Error("QuestMediator No quests defined");
}

// One list serves both directions: true subscribes and false takes the same handlers off again, so
// a new event belongs here and not in OnStartUpMediator.
void QuestMediator::Listen(bool start) {
    auto& quests = QuestProxy::instance();
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &QuestMediator::OnTick});
    quests.Listen(start, QuestProxy::EVENT_REMOVE_QUEST, {this, &QuestMediator::OnCompleteQuest});
    quests.Listen(start, QuestProxy::EVENt_SHOW_HINT, {this, &QuestMediator::OnShowHint});
    BuildingProxy::instance().Listen(start, BuildingProxy::EVENT_BUILDING_COMPLETED,
                                     {this, &QuestMediator::OnBuildingCompleted});
}

void QuestMediator::OnStartUpMediator(bool start) {
    // Hidden on start as well as on stop; StartQuestByName shows it again when there is a quest to
    // run.
    if (auto* root = content.TryGet()) root->SetActive(false);
    Listen(start);
    // Only the view side ends here. Nothing on this path removes the quest from the model.
    if (!start) return DisableCurrentQuest();

    auto& quests = QuestProxy::instance();
    // A reward that was due when the game last closed is shown again before anything new starts.
    if (quests.UnpaidCompletedQuest())
        ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent({this, &QuestMediator::ShowCompletedQuest});

    std::string name = quests.RunningQuestName();
    // With no saved quest, only the tutorial may start right away. If its conditions fail, the
    // choice is left to the draws in OnTick.
    if (name.empty()) {
        DefaultQuest* tutorial = FindQuest(QuestProxy::QUEST_NAME_TUTORIAL);
        if (!tutorial || !tutorial->CheckConditions()) return;
        name = QuestProxy::QUEST_NAME_TUTORIAL;
    } else {
        DefaultQuest* saved = FindQuest(name);
        // A saved quest that is unknown, or whose conditions no longer hold, is dropped from the
        // model: as long as the model reports a current quest, OnTick draws no other.
        if (!saved || !saved->CheckConditions()) return quests.RemoveCurrentQuest();
    }
    StartQuestByName(name);
}

// The first match wins, so two quests with one name would leave the second out of reach.
DefaultQuest* QuestMediator::FindQuest(const std::string& name) const {
    for (const auto& quest : allQuests) {
        if (quest && quest->QuestName() == name) return quest.Get();
    }
    return nullptr;
}

// An unknown or empty name, or failing conditions, ends in a log line and changes nothing.
void QuestMediator::StartQuestByName(const std::string& name) {
    DefaultQuest* quest = name.empty() ? nullptr : FindQuest(name);
    if (!quest)
        return mw::Log::Debug(
            "QuestMediator StartQuestByIndex wont continue because invalid checkForQuestName was passed {}", name);
    if (!quest->CheckConditions())
        return mw::Log::Error("QuestMediator to continue existing quest but conditions are not met. index {}, name {}",
                              name, quest->gameObject().name());
    if (auto* root = content.TryGet()) root->SetActive(true);
    // Set before the quest is enabled, so that an event raised while it enables already finds it
    // here.
    currentEnabledQuest = quest;
    quest->OnEnableQuest(true);
    ServerLogCmd().Run("queststart", name);
}

// Calling it with nothing enabled does nothing, so each ending is logged once. The reference is
// cleared before the quest is told, so a call back into this method from there returns at once.
void QuestMediator::DisableCurrentQuest() {
    DefaultQuest* quest = currentEnabledQuest.TryGet();
    if (!quest) return;
    ServerLogCmd().Run("questend", quest->QuestName());
    if (auto* root = content.TryGet()) root->SetActive(false);
    currentEnabledQuest = nullptr;
    quest->OnEnableQuest(false);
}

void QuestMediator::OnTick(const EventData&) {
    if (auto* quest = currentEnabledQuest.TryGet()) {
        quest->OnTick();
    } else if (tickCnt % kTicksBetweenChecks == 0 && !QuestProxy::instance().HasCurrentQuest() &&
               EnoughTimeSinceLastQuest()) {
        if (const auto next = GetNextQuestNameToStart()) StartQuestByName(*next);
    }
    ++tickCnt;
}

// True at once when nothing was completed yet or the tutorial came last; otherwise the pause must
// be exceeded, not just reached.
bool QuestMediator::EnoughTimeSinceLastQuest() const {
    const auto& quests = QuestProxy::instance();
    const QuestCompletedData* last = quests.container ? quests.container->GetLastCompletedQuest() : nullptr;
    if (!last || last->questName == QuestProxy::QUEST_NAME_TUTORIAL) return true;
    return TimeUtil::CurrentSec() - last->lastCompletedTimestamp > QuestProxy::SEC_TO_START_NEXT_QUEST;
}

// Works in two rounds: first the quests without a completion record, in random order, then the
// recorded ones, least often completed first. A quest with a record waits for the second round
// even if its conditions hold now.
std::optional<std::string> QuestMediator::GetNextQuestNameToStart() {
    if (DistrictProxy::instance().DistrictLevel() < QuestProxy::MIN_QUEST_DISTRICT_LEVEL) return std::nullopt;
    auto& quests = QuestProxy::instance();
    // A copy is shuffled, so allQuests keeps the order FindQuest searches in.
    std::vector<mw::Ref<DefaultQuest>> shuffled = allQuests;
    MathUtil::ShuffleArray(shuffled, picks_);

    std::vector<QuestCompletedData> repeated;
    for (const auto& ref : shuffled) {
        DefaultQuest* quest = ref.TryGet();
        if (!quest) continue;
        const std::string& name = quest->QuestName();
        // The ignored names are one text, and a name is skipped when it occurs anywhere in it.
        if (!QuestProxy::IGNORE_QUEST_NAMES.empty() && QuestProxy::IGNORE_QUEST_NAMES.find(name) != std::string::npos)
            continue;
        const QuestCompletedData* history = quests.container ? quests.container->GetQuestCompletedData(name) : nullptr;
        if (history) {
            // Copied, so that filtering and sorting below leave the model's records alone.
            repeated.push_back(*history);
            continue;
        }
        if (quest->CheckConditions()) return name;
    }

    std::erase_if(repeated, [](const QuestCompletedData& entry) {
        return entry.countCompleted >= QuestProxy::MAX_QUEST_REPETITION_COUNT;
    });
    MathUtil::ShuffleArray(repeated, picks_);
    // The stable sort keeps the shuffled order among equal counts: with counts 2, 1, 1 the two
    // ones come first, in random order, then the 2.
    std::ranges::stable_sort(repeated, {}, &QuestCompletedData::countCompleted);
    const int now = TimeUtil::CurrentSec();
    for (const QuestCompletedData& entry : repeated) {
        // The pause must be over by at least a second: with a last timestamp of 1000 and a pause
        // of 500, the quest is held at 1500 and free at 1501.
        if (entry.LastTimestamp() + QuestProxy::SEC_TO_RESTART_QUEST >= now) continue;
        DefaultQuest* quest = FindQuest(entry.questName);
        if (quest && quest->CheckConditions()) return entry.questName;
    }
    return std::nullopt;
}

void QuestMediator::OnBuildingCompleted(const EventData& ed) {
    QuestProxy::instance().CompleteTask(QuestJobType::COMPLETE, QuestElementType::BUILDING, ed.DataInt());
}

void QuestMediator::OnCompleteQuest(const EventData& ed) {
    mw::Log::Debug("QuestMediator OnCompleteQuest");
    // Without a reward the quest goes at once. With one it stays enabled until ShowCompletedQuest
    // runs.
    const bool rewardDue = ed.data.has_value() && ed.DataRecord<QuestInfo>() && ed.DataRecord<QuestInfo>()->reward;
    if (!rewardDue) return DisableCurrentQuest();
    ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent({this, &QuestMediator::ShowCompletedQuest});
}

void QuestMediator::ShowCompletedQuest() {
    auto& quests = QuestProxy::instance();
    const QuestInfo* unpaid = quests.UnpaidCompletedQuest();
    // With nothing unpaid, or no popup instance, no popup is shown, but the check below still lets
    // a finished quest go.
    if (unpaid && QuestCompletedPopup::instance) QuestCompletedPopup::instance->Show(*unpaid);
    // A reward owed from an earlier run may show while a newer quest runs: only a quest the model has ended goes.
    const DefaultQuest* enabled = currentEnabledQuest.TryGet();
    if (enabled && enabled->QuestName() != quests.RunningQuestName()) DisableCurrentQuest();
}

void QuestMediator::OnShowHint(const EventData&) {
    if (auto* quest = currentEnabledQuest.TryGet()) quest->OnShowHint();
}

}  // namespace Vornhollow
