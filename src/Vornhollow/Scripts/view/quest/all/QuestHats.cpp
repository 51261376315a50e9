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

void QuestHats::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestHats::OnJobProgress});
    SetQuestElementsType(QuestElementType::HAT);
    if (!enable) return DisableAllQuestElements();
    if (quests.CurrentQuestJob()) {
        quests.ContinueCurrentQuest();
    } else {
        std::vector<QuestJob> jobs(2);
        jobs[0].type = QuestJobType::CLICK_QUEST_ELEMENT;
        jobs[1].type = QuestJobType::TALK_TO_PEOPLE_ABOUT_HAT_ACCEPT;
        for (const auto& element : GetQuestElements()) {
            if (!element) continue;
            jobs[0].AddTask(QuestElementType::HAT, element->uid).addCollectableAfterCompletion = kHat;
            jobs[1].AddTask(QuestElementType::ANY, -1).removeCollectableAfterCompletion = kHat;
        }
        QuestInfo info{.questTitleKey = "quest_hats_title",
                       .questDescKey = "quest_hats_desc",
                       .questCompletedDescKey = "quest_hats_completed"};
        SetRegularQuestInfo(info);
        quests.SetNewCurrentQuest(QuestName(), std::move(jobs), info);
    }
    const QuestJob* job = quests.CurrentQuestJob();
    const bool finding = job && job->type == QuestJobType::CLICK_QUEST_ELEMENT;
    CollectQuest::ShowFiguresOfOpenTasks(*this, finding ? job : nullptr);
}

void QuestHats::OnJobProgress(const EventData& ed) {
    if (const auto& task = ed.DataRecord<QuestTask>()) UpdateTask(*task);
}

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
    if (!person || elements.empty() || !elements.front()) return;
    people.SpawnHat(task.questTaskElementUid, elements.front()->gameObject().name());
    ShowSmokeExplosion(person->pos());
}

void QuestHats::OnShowHint() { CollectQuest::HintFirstShown(*this); }

}  // namespace Vornhollow
