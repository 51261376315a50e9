/*
 * Runs a quest of ten jobs with one task each, whose order is laid down in BuildJobs. The tasks
 * name no person, so the answers depend only on how far the jobs have come. The hint goes to the
 * first person in the model's list, whoever that is.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestPetition1.h"

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestPetition1);

bool QuestPetition1::CheckConditions() {
    return DefaultQuest::CheckConditions() && districtProxy().DistrictLevel() >= MIN_DISTRICT_LEVEL;
}

void QuestPetition1::AddToList(std::vector<QuestJob>& jobs, bool accept) {
    if (accept) {
        jobs.emplace_back(QuestJobType::TALK_TO_PEOPLE_ABOUT_PETITION1_ACCEPT).AddTask(QuestElementType::ANY, -1);
    } else {
        jobs.emplace_back(QuestJobType::TALK_TO_PEOPLE_ABOUT_PETITION1_REJECT).AddTask(QuestElementType::PETITION1, -1);
    }
}

std::vector<QuestJob> QuestPetition1::BuildJobs() {
    std::vector<QuestJob> jobs;
    // Five refusals and five signatures: the first person asked says no, the second yes, the third
    // and fourth no, and so on. The last two agree, so the quest ends on a yes.
    for (const bool accept : {false, true, false, false, true, true, false, false, true, true}) AddToList(jobs, accept);
    return jobs;
}

void QuestPetition1::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    if (!enable) return;
    QuestKit::ContinueOrStart(*this, BuildJobs(), QuestKit::InfoWithKeys("petition1"));
}

void QuestPetition1::OnShowHint() {
    const auto& people = peopleProxy().peopleData;
    // An empty list, an empty first entry or a person without a figure gives null, and so the
    // error sound.
    const mw::GameObject* first = people.empty() || !people.front() ? nullptr : people.front()->presTransform.TryGet();
    QuestKit::FocusOrError(first);
}

}  // namespace Vornhollow
