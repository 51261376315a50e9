/*
 * Runs the zombie quest on top of DefaultQuest, with the CollectQuest helpers starting or resuming
 * its tasks and showing the figures of the open ones. Job progress events then take the figures
 * off the street one by one, matched by the uid the task carries. The subscription follows the
 * enable flag, and disabling also hides the figures.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestZombie.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/CollectQuest.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestZombie);

bool QuestZombie::CheckConditions() {
    const mw::GameObject* building = requiredBuilding.TryGet();
    return DefaultQuest::CheckConditions() && building && building->activeSelf();
}

void QuestZombie::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestZombie::OnJobProgress});
    SetQuestElementsType(QuestElementType::ZOMBIE);
    if (!enable) return DisableAllQuestElements();
    CollectQuest::ResumeOrStart(*this, "zombie", [this] {
        return std::vector{CollectQuest::FindEveryFigure(*this, QuestElementType::ZOMBIE)};
    });
    CollectQuest::ShowFiguresOfOpenTasks(*this, quests.CurrentQuestJob());
}

void QuestZombie::OnJobProgress(const EventData& ed) {
    const auto& task = ed.DataRecord<QuestTask>();
    // Progress on tasks with another subject is not this quest's concern.
    if (!task || task->questTaskSubject != QuestElementType::ZOMBIE) return;
    QuestElement* element = GetQuestElementByUid(task->questTaskElementUid);
    // A figure already hidden is left alone, so a second event for the same task brings no second
    // puff.
    if (!element || !element->activeSelf()) return;
    const mw::Vec3 at = element->pos();
    questProxy().ShowParticles(ParticleData::DEAD, at.x, at.y + QuestElement::ANIMATE_Y, at.z, 0);
    element->SetActive(false);
}

void QuestZombie::OnShowHint() { CollectQuest::HintFirstShown(*this); }

}  // namespace Vornhollow
