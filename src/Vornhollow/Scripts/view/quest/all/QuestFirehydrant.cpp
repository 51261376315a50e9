/*
 * Runs a quest in which tilted, spouting hydrants are tapped to set them upright. CheckConditions
 * fills foundHydrants, and a new job takes its tasks from that same gathering. OnEnableQuest then
 * tilts the hydrants of the open tasks, remembers them in rotatedFirehydrants and puts a clickable
 * spot on each. Finished tasks come through OnJobProgress to UpdateTask, which undoes this for one
 * hydrant; disabling undoes it for those left and drops the gathering.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestFirehydrant.h"

#include <algorithm>
#include <optional>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestFirehydrant);

namespace {

constexpr int kMinDistrictLevel = 4;
const mw::Vec3 kWaterScale{5, 5, 5};

/// The hydrant of a task, wherever it stands in the unlocked districts: a resumed quest finds every hydrant it named.
StreetElement* HydrantByUid(int uid) {
    return QuestSpots::FindInUnlocked<StreetElement>(&District::questFireHydrants, &StreetElement::elementUID, uid);
}

}  // namespace

const std::vector<mw::Ref<StreetElement>>& QuestFirehydrant::GetActivatedFirehydrants() {
    if (!foundHydrants.empty()) return foundHydrants;
    std::vector<mw::Ref<StreetElement>> found;
    for (District* district : QuestSpots::UnlockedDistricts(false)) {
        for (const auto& object : district->questFireHydrants)
            if (object && object->activeSelf())
                if (auto* hydrant = object->GetComponent<StreetElement>()) found.emplace_back(hydrant);
        // Checked between districts, so none is cut short: 5 and 5 make 10, which goes on, and 3
        // more end the search at 13.
        if (found.size() > ENOUGH_HYDRANTS) break;
    }
    mw::Log::Debug("Quest Fire total active {}", found.size());
    // Fewer than 4 are not kept, so foundHydrants stays empty and the next call searches again.
    if (found.size() >= MIN_HYDRANTS) {
        MathUtil::ShuffleArray(found);
        foundHydrants = std::move(found);
    }
    return foundHydrants;
}

bool QuestFirehydrant::CheckConditions() {
    return DefaultQuest::CheckConditions() && districtProxy().DistrictLevel() >= kMinDistrictLevel &&
           !GetActivatedFirehydrants().empty();
}

void QuestFirehydrant::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestFirehydrant::OnJobProgress});
    if (!enable) {
        // The hydrants belong to the map and outlast the quest, so those still tilted are set
        // upright before the list that remembers them is cleared.
        for (const auto& hydrant : rotatedFirehydrants)
            if (hydrant) hydrant->transform().SetEulerAngles(mw::Vec3(0));
        rotatedFirehydrants.clear();
        QuestSpots::DestroyAll(clickQuestElements);
        foundHydrants.clear();
        return;
    }
    const auto makeJob = [this] {
        QuestJob job(QuestJobType::CLICK_QUEST_ELEMENT);
        for (const auto& hydrant : GetActivatedFirehydrants())
            if (hydrant) job.AddTask(QuestElementType::FIREHYDRANT, hydrant->elementUID);
        return job;
    };
    QuestSpots::StartOrResume(*this, makeJob, "quest_firehydrant_title", "quest_firehydrant_desc",
                              "quest_firehydrant_completed");
    const QuestJob* job = quests.CurrentQuestJob();
    if (!job) return;
    for (const QuestTask& task : job->tasks) {
        if (task.completed) continue;
        // Looked up by uid and not in foundHydrants, which may be empty when a saved job is
        // resumed. A task whose hydrant can't be found gets no spot.
        StreetElement* hydrant = HydrantByUid(task.questTaskElementUid);
        if (!hydrant) continue;
        const mw::Vec3 at = hydrant->pos();
        QuestElement& spot = QuestSpots::Add(gameObject(), clickQuestElements, QuestName() + QuestSpots::SPOT, at,
                                             hydrant->elementUID, QuestElementType::FIREHYDRANT);
        hydrant->transform().SetEulerAngles(TILTED);
        rotatedFirehydrants.emplace_back(hydrant);
        QuestSpots::AddEffect(spot, waterEffect, mw::Vec3(0), kWaterScale);
    }
}

QuestElement* QuestFirehydrant::GetQuestElementByUid(int uid) {
    // Searches this quest's spots. The method's name hides the base class overloads, so the
    // two-argument one has to be called with its class name.
    return DefaultQuest::GetQuestElementByUid(&clickQuestElements, uid);
}

void QuestFirehydrant::OnJobProgress(const EventData& ed) {
    if (const auto& task = ed.DataRecord<QuestTask>()) UpdateTask(*task);
}

void QuestFirehydrant::UpdateTask(const QuestTask& task) {
    if (!task.completed) return;
    QuestElement* spot = GetQuestElementByUid(task.questTaskElementUid);
    if (!spot) return;
    // The spot's position is read here, before RemoveQuestElement takes the spot away.
    ShowPuffff(spot->pos() + mw::Vec3(0, QuestElement::ANIMATE_Y, 0));
    ResetRotation(task.questTaskElementUid);
    RemoveQuestElement(*spot);
}

void QuestFirehydrant::ShowPuffff(mw::Vec3 position) { ShowSmokeExplosion(position); }

void QuestFirehydrant::ResetRotation(int uid) {
    // The predicate also does the work: a hydrant with this uid is set upright and then dropped
    // from the list. Empty references stay until the quest is disabled.
    std::erase_if(rotatedFirehydrants, [uid](const mw::Ref<StreetElement>& hydrant) {
        if (!hydrant || hydrant->elementUID != uid) return false;
        hydrant->transform().SetEulerAngles(mw::Vec3(0));
        return true;
    });
}

void QuestFirehydrant::RemoveQuestElement(QuestElement& spot) { QuestSpots::Remove(clickQuestElements, spot); }

void QuestFirehydrant::OnShowHint() {
    QuestSpots::HintFirstOpen([](int uid) -> std::optional<mw::Vec3> {
        const StreetElement* hydrant = HydrantByUid(uid);
        return hydrant ? std::optional(hydrant->pos()) : std::nullopt;
    });
}

}  // namespace Vornhollow
