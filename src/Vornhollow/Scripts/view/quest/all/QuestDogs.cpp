/*
 * Runs a quest in which dogs are found on the map and then given away in conversations.
 * OnEnableQuest builds or resumes the chain of jobs and shows the figures whose tasks are open.
 * Progress events come through OnJobProgress to UpdateTask, which takes a found dog's figure off
 * the map; the conversations leave the figures alone.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestDogs.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/CollectQuest.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestDogs);

namespace {

constexpr float kDisappearSeconds = 3;
constexpr int kAdoptions = 2;

}  // namespace

// The dogs found, one refusal, then two homes, each taking a dog along.
std::vector<QuestJob> QuestDogs::Jobs() {
    // The list holds four jobs in playing order: one search, one refusal and kAdoptions = 2
    // acceptances. Only the acceptances set a collectable to remove, so the refusal costs no dog.
    std::vector<QuestJob> jobs{
        CollectQuest::FindEveryFigure(*this, QuestElementType::ANIMAL_DOG, QuestElementType::ANIMAL_DOG)};
    jobs.emplace_back(QuestJobType::TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_REJECT).AddTask(QuestElementType::ANY, -1);
    for (int i = 0; i < kAdoptions; ++i)
        jobs.emplace_back(QuestJobType::TALK_TO_PEOPLE_ABOUT_ADOPTING_DOGS_ACCEPT)
            .AddTask(QuestElementType::ANY, -1)
            .removeCollectableAfterCompletion = static_cast<int>(QuestElementType::ANIMAL_DOG);
    return jobs;
}

void QuestDogs::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestDogs::OnJobProgress});
    SetQuestElementsType(QuestElementType::ANIMAL_DOG);
    if (!enable) return DisableAllQuestElements();
    // This has to come before CurrentQuestJob is read below, so that the figures shown belong to
    // the job just started or resumed.
    CollectQuest::ResumeOrStart(
        *this, "dogs", [this] { return Jobs(); }, true);
    CollectQuest::ShowFiguresOfOpenTasks(*this, quests.CurrentQuestJob());
}

void QuestDogs::OnJobProgress(const EventData& ed) {
    if (const auto& task = ed.DataRecord<QuestTask>()) UpdateTask(*task);
}

void QuestDogs::UpdateTask(const QuestTask& task) {
    if (task.questTaskSubject != QuestElementType::ANIMAL_DOG) return;
    QuestElement* element = GetQuestElementByUid(task.questTaskElementUid);
    if (!element) return mw::Log::Error("QuestDogs UpdateTask no taskelement with uid {}", task.questTaskElementUid);
    // An unfinished task leaves its dog standing, and a figure that is already inactive gets no
    // second burst of particles.
    if (!task.completed || !element->activeSelf()) return;
    const mw::Vec3 at = element->pos();
    questProxy().ShowParticles(ParticleData::DISAPPEAR, at.x, at.y + QuestElement::ANIMATE_Y, at.z, kDisappearSeconds);
    element->AnimateAndDisable();
}

void QuestDogs::OnShowHint() { CollectQuest::HintFirstShown(*this); }

}  // namespace Vornhollow
