/*
 * Fills the popup from the running quest and keeps it current while it is open. Show stores the
 * quest's info, subscribes to quest events and the screen tick, and fills the parts. From then on
 * both handlers rewrite the title and the row through UpdateValues, or close the popup once there
 * is no quest. Hide removes the listeners and clears the stored info.
 */
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsPopup.h"

#include <cmath>

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBarSmall.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestDetailsPopup);

namespace {

// An exclusive bound: with 2 seconds left the popup stays open, with 1 left the tick closes it.
constexpr int kCloseBelowSecondsLeft = 2;

}  // namespace

// One list serves both subscribing and unsubscribing, so whatever Show adds, Hide also removes.
void QuestDetailsPopup::Listen(bool start) {
    auto& quests = QuestProxy::instance();
    for (const auto* name : {&QuestProxy::EVENT_REMOVE_QUEST, &QuestProxy::EVENT_JOB_PROGRESS,
                             &QuestProxy::EVENT_SETUP_NEW_QUEST, &QuestProxy::EVENT_CONTINUE_QUEST})
        quests.Listen(start, *name, {this, &QuestDetailsPopup::OnUpdate});
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &QuestDetailsPopup::OnTick});
}

void QuestDetailsPopup::Show() {
    auto& quests = QuestProxy::instance();
    // Leaves before subscribing, so a call without a quest adds no listeners.
    if (!quests.HasCurrentQuest()) return;
    questInfo = quests.CurrentQuestInfo();
    Listen(true);
    widget::Show(questPeopleName, questInfo->PeopleName());
    widget::Show(questDesc, questInfo->QuestDesc());
    if (auto* image = topImage.TryGet()) image->texture = questInfo->PeopleImage();
    // Setup has to precede UpdateValues, because the row refreshes its collectables only once
    // Setup has found that there are some.
    if (auto* row = orangeRow.TryGet()) row->Setup();
    UpdateValues();
    if (auto* bar = progressBar.TryGet()) bar->SetFixedTime(quests.GetSecLeft());
    DefaultPopup::Show();
}

std::string QuestDetailsPopup::Progress() {
    const QuestProxy& quests = QuestProxy::instance();
    const QuestJob* job = quests.CurrentQuestJob();
    if (job && job->tasks.size() > 1)
        return std::to_string(job->CountCompletedTasks()) + "/" + std::to_string(job->tasks.size());
    // The cast drops the fraction rather than rounding, so 0.996 reads 99% and 100% appears only
    // at full progress.
    return std::to_string(static_cast<int>(std::trunc(quests.CalculateCurrentProgress() * 100))) + "%";
}

void QuestDetailsPopup::UpdateValues() {
    if (!questInfo) return;
    widget::Show(questTitle, questInfo->QuestTitle() + " (" + Progress() + ")");
    if (auto* row = orangeRow.TryGet()) row->UpdateValues();
}

// With the quest gone there is nothing left to show: the popup closes rather than refresh an empty quest.
void QuestDetailsPopup::OnUpdate(const EventData&) {
    if (!QuestProxy::instance().HasCurrentQuest()) return Hide();
    UpdateValues();
}

void QuestDetailsPopup::OnTick(const EventData&) {
    auto& quests = QuestProxy::instance();
    if (!quests.HasCurrentQuest()) return Hide();
    const int secs = quests.GetSecLeft();
    if (secs < kCloseBelowSecondsLeft) return Hide();
    if (auto* bar = progressBar.TryGet()) bar->SetFixedTime(secs);
    UpdateValues();
}

void QuestDetailsPopup::OnHintClicked() {
    Hide();
    SoundProxy::instance().PlayButton();
    QuestProxy::instance().ShowHint();
}

void QuestDetailsPopup::Hide() {
    // This can run from inside OnUpdate or OnTick, so the listeners may be removed while one of
    // their events is being delivered.
    Listen(false);
    questInfo.reset();
    DefaultPopup::Hide();
}

}  // namespace Vornhollow
