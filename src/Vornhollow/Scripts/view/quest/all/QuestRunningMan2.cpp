/*
 * Keeps two figures running round one shared spline and stops them one after the other when the
 * follower is tapped. Enabling gets the quest under way through QuestRunningMan::StartOrResume and
 * sets both runners up only if the follower's task is still open. The two optional runners are the
 * shared state: Update needs both, progress clears their `running` flags, and RemoveElements
 * empties them.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestRunningMan2.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestRunningMan.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestRunningMan2);

void QuestRunningMan2::OnEnableQuest(bool enable) {
    mw::Log::Debug("QuestRunningMan2 OnEnableQuest {}", enable);
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestRunningMan2::OnJobProgress});
    if (!enable) return RemoveElements();
    QuestRunningMan::StartOrResume(*this, QuestElementType::MAN_INLOVE, manFollowing->uid, "runningman2");
    const QuestJob* job = quests.CurrentQuestJob();
    if (!job || !job->HasUncompletedTaskWithElementUid(manFollowing->uid)) return;
    // The lead is a share of the lap: 0.05 of 10 seconds puts the first man half a second ahead at
    // normal speed.
    rmFlee = StartRunning(*manFlee, LEAD);
    rmFollowing = StartRunning(*manFollowing, 0);
}

RunningMan QuestRunningMan2::StartRunning(QuestElement& element, float percent) {
    element.SetActive(true);
    element.PlayRunAni();
    return RunningMan{.element = &element, .percent = percent, .running = true, .spline = spline};
}

void QuestRunningMan2::RemoveElements() {
    for (const auto* man : {&manFlee, &manFollowing}) {
        if (*man) (*man)->SetActive(false);
    }
    rmFlee.reset();
    rmFollowing.reset();
}

void QuestRunningMan2::Update() {
    if (!rmFlee || !rmFollowing) return;
    // Both men advance by this same step, so the gap between them stays the same until one stops.
    const float step = mw::Time::deltaTime() / SECONDS_PER_LAP * static_cast<float>(gameSpeed());
    rmFlee->UpdatePos(step);
    rmFollowing->UpdatePos(step);
}

void QuestRunningMan2::OnJobProgress(const EventData& ed) {
    const auto& task = ed.DataRecord<QuestTask>();
    if (!task || task->questTaskSubject != QuestElementType::MAN_INLOVE) return;
    ShowSmokeExplosion(manFollowing->pos());
    manFollowing->PlayTextAni();
    if (auto* hearts = manFollowing->gameObject().GetComponentInChildren<mw::ParticleSystem>(true)) hearts->Stop();
    if (rmFollowing) rmFollowing->running = false;
    // The quest may be destroyed or disabled during these 3 seconds. The Ref covers the first
    // case, and the `rmFlee` check covers the second, because RemoveElements resets it.
    TSequence::Sequence()->SetDelay(FLEE_STOP_DELAY_SEC).AppendCallback([me = mw::Ref<QuestRunningMan2>(this)] {
        if (!me || !me->rmFlee) return;
        me->manFlee->PlayTextAni();
        me->rmFlee->running = false;
    });
}

void QuestRunningMan2::OnShowHint() {
    const mw::Vec3 at = manFollowing->pos();
    ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
}

}  // namespace Vornhollow
