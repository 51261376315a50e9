/*
 * Turns the figures of the quest into one job, shows those still open and hides each when its task
 * is reported done. Job building, showing and hints come from CollectQuest.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestAnimals.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/CollectQuest.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestAnimals);

namespace {

// Relies on the order of the enum: an animal placed after ANIMAL_GOAT would not count.
bool IsAnimal(QuestElementType type) {
    return type >= QuestElementType::ANIMAL_ANY && type <= QuestElementType::ANIMAL_GOAT;
}

}  // namespace

void QuestAnimals::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestAnimals::OnJobProgress});
    // Set before the job is made, so that taps report the type its tasks ask for.
    SetQuestElementsType(animalType);
    if (!enable) return DisableAllQuestElements();
    CollectQuest::ResumeOrStart(*this, "animals",
                                [this] { return std::vector{CollectQuest::FindEveryFigure(*this, animalType)}; });
    // Must follow the start, which gives a new quest its current job; without a job all figures
    // would be hidden.
    CollectQuest::ShowFiguresOfOpenTasks(*this, quests.CurrentQuestJob());
}

void QuestAnimals::OnJobProgress(const EventData& ed) {
    const auto& task = ed.DataRecord<QuestTask>();
    if (!task || !IsAnimal(task->questTaskSubject)) return;
    QuestElement* element = GetQuestElementByUid(task->questTaskElementUid);
    if (!element) return;
    element->SetActive(false);
    ShowSmokeExplosion(element->pos());
}

void QuestAnimals::OnShowHint() { CollectQuest::HintFirstShown(*this, questProxy().CurrentQuestJob()); }

}  // namespace Vornhollow
