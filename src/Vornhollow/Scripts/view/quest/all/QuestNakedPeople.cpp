/*
 * Turns a set of trash containers into a search: the lids are opened, then those with an
 * uncompleted task are closed again and get a clickable element. The container's uid ties the
 * parts together, as the task, the element and the container all carry it. When a task is
 * completed, OnJobProgress uses that uid to open the lid, remove the element and show the clothes
 * there. Which containers are left to find is read from the model's job, so a new start and a
 * resume take the same path.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestNakedPeople.h"

#include <algorithm>
#include <optional>

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/TrashContainer.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestNakedPeople);

// Counts active objects without looking for a TrashContainer or a valid uid. SetupTrashCans is
// stricter, so its list can be shorter than this count.
int QuestNakedPeople::CountTrashcontainers() {
    int count = 0;
    for (District* district : QuestSpots::UnlockedDistricts(false))
        count += static_cast<int>(std::ranges::count_if(
            district->questTrashContainer, [](const auto& object) { return object && object->activeSelf(); }));
    return count;
}

bool QuestNakedPeople::CheckConditions() {
    return DefaultQuest::CheckConditions() && CountTrashcontainers() >= MIN_CONTAINERS;
}

void QuestNakedPeople::SetupTrashCans() {
    allTrashcontainers.clear();
    for (District* district : QuestSpots::UnlockedDistricts(false)) {
        for (const auto& object : district->questTrashContainer) {
            if (!object || !object->activeSelf()) continue;
            auto* container = object->GetComponent<TrashContainer>();
            // The uid has to be above 0, because tasks and lookups find the container by it alone.
            if (container && container->trashContainerUid > 0)
                allTrashcontainers.emplace_back(container);
            else
                mw::Log::Error("QuestNakedPeople Invalid trash container found {}", object->name());
        }
    }
}

void QuestNakedPeople::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    mw::Log::Debug("QuestNakedPeople OnEnableQuest {}", enable);
    questProxy().Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestNakedPeople::OnJobProgress});
    if (enable) return StartOrResume();
    // The lids stay as they are until the city is loaded again.
    QuestSpots::DestroyAll(clickQuestElements);
}

void QuestNakedPeople::StartOrResume() {
    auto& quests = questProxy();
    // Must come first: makeJob takes its uids from this list, and the lids below are set through
    // it.
    SetupTrashCans();
    const auto makeJob = [this] {
        QuestJob job(QuestJobType::CLICK_QUEST_ELEMENT);
        // Covers a list with fewer valid containers than tasks: 25 containers give ten tasks, 8
        // give eight. The tasks take the containers from the front of the list.
        const std::size_t tasks = std::min(TASKS, allTrashcontainers.size());
        for (std::size_t i = 0; i < tasks; ++i)
            job.AddTask(QuestElementType::TRASHCONTAINER_CLOTHES, allTrashcontainers[i]->trashContainerUid);
        return job;
    };
    QuestSpots::StartOrResume(*this, makeJob, "quest_nakedpeople_title", "quest_nakedpeople_desc",
                              "quest_nakedpeople_completed");
    // Opens the whole list first, so that the loop below only has to close what is still to be
    // found. On a resume with three of ten tasks completed, seven containers end up closed.
    for (const auto& container : allTrashcontainers) container->OpenTrash(false);
    const QuestJob* job = quests.CurrentQuestJob();
    if (!job) return;
    for (const QuestTask& task : job->tasks) {
        if (task.completed) continue;
        TrashContainer* container = GetTrashContainerByUid(task.questTaskElementUid);
        // A resumed job may name a container that is not in the list now; its task then gets no
        // element to click.
        if (!container) continue;
        container->CloseTrash(false);
        AddQuestElement(container->pos(), task.questTaskElementUid);
    }
}

TrashContainer* QuestNakedPeople::GetTrashContainerByUid(int uid) {
    for (const auto& container : allTrashcontainers)
        if (container && container->trashContainerUid == uid) return container.Get();
    return nullptr;
}

void QuestNakedPeople::AddQuestElement(mw::Vec3 position, int uid) {
    if (uid <= 0) mw::Log::Error("QuestNakedPeople invalid trashcontainer uid passed {}", uid);
    QuestSpots::Add(gameObject(), clickQuestElements, "QuestElemement_" + std::to_string(uid), position, uid,
                    QuestElementType::TRASHCONTAINER_CLOTHES);
}

void QuestNakedPeople::OnJobProgress(const EventData& ed) {
    const auto& task = ed.DataRecord<QuestTask>();
    if (!task) return;
    if (task->questTaskSubject != QuestElementType::TRASHCONTAINER_CLOTHES)
        return mw::Log::Error("QuestNakedPeople Invalid subject {}", mw::EnumName(task->questTaskSubject));
    const int uid = task->questTaskElementUid;
    // A missing container is only logged, so that the clickable element is still removed and the
    // clothes still appear.
    if (TrashContainer* container = GetTrashContainerByUid(uid))
        container->OpenTrash(true);
    else
        mw::Log::Error("QuestNakedPeople trash container not present {}", uid);
    QuestElement* spot = GetQuestElementByUid(&clickQuestElements, uid);
    if (!spot) return mw::Log::Error("QuestNakedPeople quest element not present {}", uid);
    // The position is copied before Remove takes the element away, because ThrowClothes needs it
    // afterwards.
    const mw::Vec3 at = spot->pos();
    QuestSpots::Remove(clickQuestElements, *spot);
    ThrowClothes(at);
}

void QuestNakedPeople::ThrowClothes(mw::Vec3 at) {
    // Only x and z come from the element; the height is fixed at CLOTHES_Y, whatever height the
    // container stands at.
    const mw::Vec3 thrown{at.x, CLOTHES_Y, at.z};
    questProxy().ShowParticles(ParticleData::GAIN, thrown.x, thrown.y, thrown.z, 0);
    if (!clothes) return;
    // One figure serves for each find, so it is moved to the new place and switched on again
    // before its animation starts.
    clothes->transform().SetPosition(thrown);
    clothes->SetActive(true);
    clothes->AnimateAndDisable();
}

void QuestNakedPeople::OnShowHint() {
    // An unknown uid gives no position rather than a made-up one, so the hint is not pointed at a
    // wrong place.
    QuestSpots::HintFirstOpen([this](int uid) -> std::optional<mw::Vec3> {
        const TrashContainer* container = GetTrashContainerByUid(uid);
        return container ? std::optional(container->pos()) : std::nullopt;
    });
}

}  // namespace Vornhollow
