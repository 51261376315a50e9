/*
 * Runs a quest in which hats are collected and then given to people in the street. OnEnableQuest
 * builds or resumes the two jobs and shows the figures of the open tasks. Progress on either job
 * ends in UpdateTask, which tells them apart by the task's subject: a found hat leaves the map,
 * and a person who accepted one gets it on.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestHats.h"

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/CollectQuest.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestHats);

namespace {

constexpr float kGainHeight = 2;
constexpr int kHat = static_cast<int>(QuestElementType::HAT);

}  // namespace

// The hats found, then as many handed out.
std::vector<QuestJob> QuestHats::Jobs() {
    std::vector<QuestJob> jobs{CollectQuest::FindEveryFigure(*this, QuestElementType::HAT, QuestElementType::HAT)};
    // The reference points into the vector, so no further job may be added while it is in use.
    // Five hats found mean five tasks here, one person for each hat.
    QuestJob& handOut = jobs.emplace_back(QuestJobType::TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT);
    for (std::size_t i = 0; i < jobs.front().tasks.size(); ++i)
        handOut.AddTask(QuestElementType::ANY, -1).removeCollectableAfterCompletion = kHat;
    return jobs;
}

void QuestHats::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestHats::OnJobProgress});
    SetQuestElementsType(QuestElementType::HAT);
    if (!enable) return DisableAllQuestElements();
    CollectQuest::ResumeOrStart(*this, "hats", [this] { return Jobs(); });
    CollectQuest::ShowFiguresOfOpenTasks(*this, quests.CurrentQuestJob());
}

void QuestHats::OnJobProgress(const EventData& ed) {
    if (const auto& task = ed.DataRecord<QuestTask>()) UpdateTask(*task);
}

// The meaning of questTaskElementUid depends on the subject: for HAT it is the uid of a figure,
// for ANY that of a person.
void QuestHats::UpdateTask(const QuestTask& task) {
    if (task.questTaskSubject == QuestElementType::HAT) {
        QuestElement* element = GetQuestElementByUid(task.questTaskElementUid);
        if (!element) return;
        const mw::Vec3 at = element->pos();
        questProxy().ShowParticles(ParticleData::GAIN, at.x, at.y + kGainHeight, at.z, 0);
        element->AnimateAndDisable();
        return;
    }
    if (task.questTaskSubject != QuestElementType::ANY) return;
    // The person who took the hat now wears the model of the first hat found.
    auto& people = peopleProxy();
    const auto person = people.GetPeopleData(task.questTaskElementUid);
    const auto& elements = GetQuestElements();
    // Without the person or a first figure to name the model, no hat is spawned and no smoke
    // shown.
    if (!person || elements.empty() || !elements.front()) return;
    people.SpawnHat(task.questTaskElementUid, elements.front()->gameObject().name());
    ShowSmokeExplosion(person->pos());
}

void QuestHats::OnShowHint() { CollectQuest::HintFirstShown(*this); }

}  // namespace Vornhollow
