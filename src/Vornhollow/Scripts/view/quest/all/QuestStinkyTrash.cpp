/*
 * Marks open trash containers with a tappable spot and a smell effect, and shuts each one as its
 * task is done. StartOrResume gathers the containers, from the saved job or from the map, makes
 * sure a quest is running, and then places spots for the tasks still open. Containers, tasks and
 * spots are tied together by the container's uid alone, so progress and hints look everything up
 * by that number. CheckConditions has to pass before a new quest is enabled, since an empty
 * selection throws.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestStinkyTrash.h"

#include <optional>
#include <stdexcept>

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/TrashContainer.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestStinkyTrash);

namespace {

const mw::Vec3 kStinkPosition{0, 2, 0};
const mw::Vec3 kStinkScale{3, 3, 3};

}  // namespace

std::vector<TrashContainer*> QuestStinkyTrash::GetTrashcans() {
    std::vector<TrashContainer*> open;
    for (District* district : QuestSpots::UnlockedDistricts(true)) {
        for (const auto& object : district->questTrashContainer) {
            if (!object || !object->activeSelf()) continue;
            auto* container = object->GetComponent<TrashContainer>();
            if (!container || container->trashContainerUid <= 0 || !container->IsTrashOpen()) continue;
            open.push_back(container);
            // The search stops as soon as the tenth container is in the list: with 14 open ones
            // the last four are never looked at. Because the districts come in random order, the
            // choice differs from call to call.
            if (open.size() < MAX_CONTAINERS) continue;
            mw::Log::Debug("QuestStinkyTrash GetTrashcans will return {}", MAX_CONTAINERS);
            return open;
        }
    }
    return open;
}

bool QuestStinkyTrash::CheckConditions() {
    // Six open containers are enough and five are not. The search runs again when the quest
    // starts, so the containers counted here need not be the ones chosen then.
    return DefaultQuest::CheckConditions() && GetTrashcans().size() >= MIN_CONTAINERS;
}

void QuestStinkyTrash::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    mw::Log::Debug("QuestStinkyTrash OnEnableQuest {}", enable);
    questProxy().Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestStinkyTrash::OnJobProgress});
    if (enable) return StartOrResume();
    QuestSpots::DestroyAll(clickQuestElements);
}

void QuestStinkyTrash::StartOrResume() {
    auto& quests = questProxy();
    const QuestJob* job = quests.CurrentQuestJob();
    // Disabling leaves this list filled, so it is emptied here before either branch fills it
    // again.
    stinkyTrashContainers.clear();
    if (job) {
        // A resumed quest finds the containers its tasks name, wherever they stand, rather than a new random few.
        for (const QuestTask& task : job->tasks)
            if (TrashContainer* container = QuestSpots::FindInUnlocked<TrashContainer>(
                    &District::questTrashContainer, &TrashContainer::trashContainerUid, task.questTaskElementUid))
                stinkyTrashContainers.emplace_back(container);
    } else {
        for (TrashContainer* container : GetTrashcans()) stinkyTrashContainers.emplace_back(container);
    }
    // Reached when a new quest finds nothing open, or when none of a resumed job's uids matches a
    // container in an unlocked district.
    if (stinkyTrashContainers.empty())
        throw std::runtime_error("QuestStinkyTrash cant start quest, no elements found. call CheckConditions first");
    // One job holds a task for every container, so the player may shut them in whatever order he
    // likes.
    const auto makeJob = [this] {
        QuestJob fresh(QuestJobType::CLICK_QUEST_ELEMENT);
        for (const auto& container : stinkyTrashContainers)
            fresh.AddTask(QuestElementType::TRASHCONTAINER, container->trashContainerUid);
        return fresh;
    };
    QuestSpots::StartOrResume(*this, makeJob, "quest_stinkytrash_title", "quest_stinkytrash_desc",
                              "quest_stinkytrash_completed");
    // The pointer is read again because the call above may have created the job; for a new quest
    // the earlier one was null.
    job = quests.CurrentQuestJob();
    if (!job) return;
    for (const QuestTask& task : job->tasks) {
        if (task.completed) continue;
        const TrashContainer* container = GetTrashContainerByUid(task.questTaskElementUid);
        // A container that is no longer in the list or has been shut meanwhile gets no spot, even
        // though its task is still open.
        if (container && container->IsTrashOpen()) AddQuestElement(container->pos(), container->trashContainerUid);
    }
}

TrashContainer* QuestStinkyTrash::GetTrashContainerByUid(int uid) {
    // Returns null for an unknown uid and passes over containers that have gone, so callers must
    // check the result.
    for (const auto& container : stinkyTrashContainers)
        if (container && container->trashContainerUid == uid) return container.Get();
    return nullptr;
}

void QuestStinkyTrash::AddQuestElement(mw::Vec3 position, int uid) {
    QuestElement& spot =
        QuestSpots::Add(gameObject(), clickQuestElements, "QuestElemementAndParticles_" + std::to_string(uid), position,
                        uid, QuestElementType::TRASHCONTAINER);
    QuestSpots::AddEffect(spot, stinkyEffect, kStinkPosition, kStinkScale);
}

void QuestStinkyTrash::OnJobProgress(const EventData& ed) {
    const auto& task = ed.DataRecord<QuestTask>();
    if (!task) return;
    const int uid = task->questTaskElementUid;
    // The lid and the spot are handled separately: a container without a spot is still shut, and a
    // spot whose container has gone is still removed.
    if (TrashContainer* container = GetTrashContainerByUid(uid)) container->CloseTrash(true);
    if (QuestElement* spot = GetQuestElementByUid(&clickQuestElements, uid))
        QuestSpots::Remove(clickQuestElements, *spot);
}

void QuestStinkyTrash::OnShowHint() {
    QuestSpots::HintFirstOpen([this](int uid) -> std::optional<mw::Vec3> {
        const TrashContainer* container = GetTrashContainerByUid(uid);
        return container ? std::optional(container->pos()) : std::nullopt;
    });
}

}  // namespace Vornhollow
