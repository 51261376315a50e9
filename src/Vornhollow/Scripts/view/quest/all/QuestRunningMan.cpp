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
    if (quests.CurrentQuestJob()) {
        quests.ContinueCurrentQuest();
    } else {
        QuestJob job(QuestJobType::CLICK_QUEST_ELEMENT);
        job.AddTask(QuestElementType::MAN_WITH_AXE, man->uid);
        QuestInfo info;
        info.questTitleKey = "quest_runningman_title";
        info.questDescKey = "quest_runningman_desc";
        info.questCompletedDescKey = "quest_runningman_completed";
        SetFemalePeople(info);
        SetRegularQuestInfo(info);
        quests.SetNewCurrentQuest(QuestName(), job, info);
    }
    const QuestJob* job = quests.CurrentQuestJob();
    ShowMan(job && job->HasUncompletedTaskWithElementUid(man->uid));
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
    if (percent > 1) percent -= 1;
    mw::Vec3 at = spline->GetPoint(percent);
    at.y = RUN_HEIGHT;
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
