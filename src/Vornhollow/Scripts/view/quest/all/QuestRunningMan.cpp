/*
 * Moves a tappable figure round a spline while its quest's one job is open, and leaves him
 * standing on the spot once it makes progress. Enabling first resumes or creates the quest, then
 * asks the current job whether his task is still open, and that decides whether he appears. From
 * then on Update advances him each frame as long as `running` is set, and OnJobProgress clears
 * that flag.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestRunningMan.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestRunningMan);

void QuestRunningMan::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    auto& quests = questProxy();
    quests.Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestRunningMan::OnJobProgress});
    if (!enable) {
        ShowMan(false);
        return;
    }
    StartOrResume(*this, QuestElementType::MAN_WITH_AXE, man->uid, "runningman");
    const QuestJob* job = quests.CurrentQuestJob();
    ShowMan(job && job->HasUncompletedTaskWithElementUid(man->uid));
}

void QuestRunningMan::StartOrResume(DefaultQuest& quest, QuestElementType subject, int uid, const std::string& key) {
    auto& quests = questProxy();
    // A quest already in the model keeps its own job and texts; a new job is built only when there
    // is none.
    if (quests.CurrentQuestJob()) return quests.ContinueCurrentQuest();
    QuestJob job(QuestJobType::CLICK_QUEST_ELEMENT);
    job.AddTask(subject, uid);
    QuestInfo info;
    info.questTitleKey = "quest_" + key + "_title";
    info.questDescKey = "quest_" + key + "_desc";
    info.questCompletedDescKey = "quest_" + key + "_completed";
    SetFemalePeople(info);
    quest.SetRegularQuestInfo(info);
    quests.SetNewCurrentQuest(quest.QuestName(), job, info);
}

void QuestRunningMan::ShowMan(bool show) {
    man->SetActive(show);
    running = show;
    if (elementInHand) elementInHand->SetActive(show);
    if (show) man->PlayRunAni();
}

void QuestRunningMan::Update() {
    if (!running || !man || !man->activeSelf()) return;
    percent += mw::Time::deltaTime() / SECONDS_PER_LAP * static_cast<float>(gameSpeed());
    // Subtracting 1 instead of resetting to 0 keeps the overshoot: 1.02 goes on at 0.02, so the
    // lap has no jump.
    if (percent > 1) percent -= 1;
    mw::Vec3 at = spline->GetPoint(percent);
    at.y = RUN_HEIGHT;
    // He must turn before he moves, since the target is the very point he is about to stand on.
    man->LookAt(at, 0);
    man->transform().SetPosition(at);
}

void QuestRunningMan::OnJobProgress(const EventData&) {
    ShowSmokeExplosion(man->pos());
    running = false;
    man->PlayTextAni();
    if (elementInHand) elementInHand->SetActive(false);
}

void QuestRunningMan::OnShowHint() {
    const mw::Vec3 at = man->pos();
    ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
}

}  // namespace Vornhollow
