/*
 * Stages a short arrest scene whenever progress is made on handing over a bandit. Enabling resumes
 * or starts the job and asks for bandits among the people; progress events then reach OnProgress,
 * which shows police and figure and passes on to BlinkOut. The blinking sequence has this object
 * as its id, so that a later call can stop it.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestBandit.h"

#include <memory>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/CollectQuest.h"
#include "Vornhollow/Scripts/view/quest/all/PeopleQuestSteps.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestBandit);

void QuestBandit::ShowPolice(bool show) {
    for (const auto& officer : police) {
        if (auto* figure = officer.TryGet()) figure->SetActive(show);
    }
}

// Both enabling and disabling first put the scene back to hidden. The sequence is killed before
// the figure is hidden, since a toggle still to come would show it again.
void QuestBandit::OnEnableQuest(bool enable) {
    mw::Log::Debug("QuestBandit OnEnableQuest {}", enable);
    DefaultQuest::OnEnableQuest(enable);
    questProxy().Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestBandit::OnProgress});
    TSequence::Kill(this);
    if (auto* figure = bandit.TryGet()) figure->SetActive(false);
    ShowPolice(false);
    if (enable)
        CollectQuest::ResumeOrStart(*this, "bandit", [] {
            return PeopleQuestSteps::Jobs(1, QuestJobType::SELECT_BANDIT_FOR_JOB, QuestElementType::BANDITSTUFF, TASKS);
        });
    peopleProxy().SetAdditionalTypeToSpawn(enable ? PeopleType::BANDIT : PeopleType::UNDEFINED);
}

void QuestBandit::OnProgress(const EventData& ed) {
    if (!PeopleQuestSteps::IsProgressOn(ed, QuestElementType::BANDITSTUFF)) return;
    ShowPolice(true);
    if (auto* figure = bandit.TryGet()) {
        PeopleQuestSteps::FocusOn(figure->pos());
        figure->SetActive(true);
    }
    BlinkOut();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_QUEST_ITEM_PUFF);
}

void QuestBandit::BlinkOut() {
    // A second hand-over restarts the blinking, so that two never toggle the one figure out of step.
    TSequence::Kill(this);
    const auto hide = [figure = bandit] {
        if (auto* shown = figure.TryGet()) shown->SetActive(false);
    };
    // The figure has to be visible at this point, because a toggle just flips its state: the first
    // hides it, the second shows it, the eleventh hides it.
    TSequence::Sequence()
        ->SetDelay(BLINK_SEC)
        .SetLoops(BLINKS)
        .AppendCallback([figure = bandit] {
            if (auto* shown = figure.TryGet()) shown->SwitchActiveState();
        })
        .SetEndState(hide)
        .SetId(this);
}

void QuestBandit::OnShowHint() { PeopleQuestSteps::FocusOnFirstPersonOfType(PeopleType::BANDIT); }

}  // namespace Vornhollow
