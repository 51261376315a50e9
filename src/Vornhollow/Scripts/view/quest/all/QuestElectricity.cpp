/*
 * Runs a quest in which sparking cable poles are tapped. CheckConditions counts the usable poles,
 * and OnEnableQuest makes a job with one task for each pole gathered, then places a clickable spot
 * over the poles whose tasks are still open. The pole's uid links task, pole and spot: UpdateTask
 * uses it to find the spot in clickQuestElements and clear it, and the hint uses it to find the
 * pole.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestElectricity.h"

#include <optional>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/view/common/map/CablePole.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestElectricity);

namespace {

constexpr int kMinDistrictLevel = 4;
const mw::Vec3 kSparksScale{2, 2, 2};

/// The pole of a task, wherever it stands in the unlocked districts: a resumed quest finds every pole it named.
CablePole* PoleByUid(int uid) {
    return QuestSpots::FindInUnlocked<CablePole>(&District::questCablePoles, &CablePole::cableUid, uid);
}

}  // namespace

std::vector<CablePole*> QuestElectricity::GetActivatedCablePoles() {
    std::vector<CablePole*> poles;
    for (District* district : QuestSpots::UnlockedDistricts(true)) {
        for (const auto& object : district->questCablePoles)
            if (object && object->activeSelf())
                if (auto* pole = object->GetComponent<CablePole>()) poles.push_back(pole);
        // The test comes after a whole district, so the result can pass the limit: 6 poles and
        // then 4 make 10, which is not enough to stop, and a third district with 3 brings the
        // total to 13.
        if (poles.size() > ENOUGH_POLES) break;
    }
    return poles;
}

// The poles counted here are not kept. The job gathers again when it is made, so it may name other
// poles than the ones counted.
bool QuestElectricity::CheckConditions() {
    return DefaultQuest::CheckConditions() && districtProxy().DistrictLevel() >= kMinDistrictLevel &&
           GetActivatedCablePoles().size() >= MIN_POLES;
}

void QuestElectricity::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestElectricity::OnJobProgress});
    if (!enable) return QuestSpots::DestroyAll(clickQuestElements);
    const auto makeJob = [] {
        QuestJob job(QuestJobType::CLICK_QUEST_ELEMENT);
        for (const CablePole* pole : GetActivatedCablePoles())
            job.AddTask(QuestElementType::CABLE_POLE, pole->cableUid);
        return job;
    };
    QuestSpots::StartOrResume(*this, makeJob, "quest_electricity_title", "quest_electricity_desc",
                              "quest_electricity_completed");
    // Read after StartOrResume, so that the spots follow the job now running, whether new or
    // resumed. They are built from its tasks and not from a fresh gathering, which could name
    // different poles.
    const QuestJob* job = quests.CurrentQuestJob();
    if (!job) return;
    for (const QuestTask& task : job->tasks) {
        if (task.completed) continue;
        const CablePole* pole = PoleByUid(task.questTaskElementUid);
        if (!pole) continue;
        QuestElement& spot = QuestSpots::Add(gameObject(), clickQuestElements, QuestName() + QuestSpots::SPOT,
                                             pole->SpotPosition(), pole->cableUid, QuestElementType::CABLE_POLE);
        QuestSpots::AddEffect(spot, electricityEffect, mw::Vec3(0), kSparksScale);
    }
}

void QuestElectricity::OnJobProgress(const EventData& ed) {
    if (const auto& task = ed.DataRecord<QuestTask>()) UpdateTask(*task);
}

void QuestElectricity::UpdateTask(const QuestTask& task) {
    if (task.questTaskSubject != QuestElementType::CABLE_POLE) return;
    QuestElement* spot = GetQuestElementByUid(&clickQuestElements, task.questTaskElementUid);
    if (!spot) return;
    // The smoke needs the spot's position, so it is shown before the spot is removed.
    ShowSmokeExplosion(spot->pos());
    RemoveQuestElement(*spot);
}

void QuestElectricity::RemoveQuestElement(QuestElement& spot) { QuestSpots::Remove(clickQuestElements, spot); }

void QuestElectricity::OnShowHint() {
    QuestSpots::HintFirstOpen([](int uid) -> std::optional<mw::Vec3> {
        const CablePole* pole = PoleByUid(uid);
        return pole ? std::optional(pole->pos()) : std::nullopt;
    });
}

}  // namespace Vornhollow
