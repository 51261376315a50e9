/*
 * Gives each active wind turbine a job of its own, made up of turns the player has to give it, and
 * stops the rotor of the turbine whose job is current. The turbine's elementUID links the tasks to
 * the object, for the rotor as well as for the hint. When no job is left, or the quest is
 * disabled, the rotors are switched on again. The turbines are looked up anew from requiredObjects
 * each time, so inactive ones get neither a job nor a hint.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestRotateWindturbine.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/RotatingScript.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestRotateWindturbine);

std::vector<StreetElement*> QuestRotateWindturbine::GetActivatedWindturbines() {
    std::vector<StreetElement*> turbines;
    for (const auto& object : requiredObjects) {
        if (!object || !object->activeSelf()) continue;
        auto* element = object->GetComponent<StreetElement>();
        if (!element) {
            mw::Log::Error("Element {} does not has the StreetElement behavior", object->name());
            continue;
        }
        turbines.push_back(element);
    }
    return turbines;
}

void QuestRotateWindturbine::EnableRotation(mw::GameObject& turbine, bool on) {
    // Only the first RotatingScript found below the turbine is switched; further ones keep their
    // state.
    const auto rotors = turbine.GetComponentsInChildren<RotatingScript>(true);
    if (rotors.empty()) return mw::Log::Error("QuestRotateWindturbine missing rotator script");
    rotors.front()->SetEnabled(on);
}

void QuestRotateWindturbine::EnableRotationForAll() {
    for (StreetElement* turbine : GetActivatedWindturbines()) EnableRotation(turbine->gameObject(), true);
}

void QuestRotateWindturbine::ApplyRotorState() {
    const QuestJob* job = questProxy().CurrentQuestJob();
    for (StreetElement* turbine : GetActivatedWindturbines()) {
        // Only the current job is asked, so turbines whose jobs come later keep turning. Without a
        // job none is waiting, and the rotors all run.
        const bool waiting = job && job->HasUncompletedTaskWithElementUid(turbine->elementUID);
        EnableRotation(turbine->gameObject(), !waiting);
    }
}

void QuestRotateWindturbine::OnEnableQuest(bool enable) {
    mw::Log::Debug("QuestRotateWindturbine OnEnableQuest {}", enable);
    DefaultQuest::OnEnableQuest(enable);
    questProxy().Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestRotateWindturbine::OnProgress});
    // The listener has been removed just above, so OnProgress can no longer do this; a stopped
    // rotor would otherwise stand still after the quest.
    if (!enable) return EnableRotationForAll();

    std::vector<QuestJob> jobs;
    int turns = FIRST_TURNS;
    for (StreetElement* turbine : GetActivatedWindturbines()) {
        QuestJob& job = jobs.emplace_back(QuestJobType::ROTATE_OBJ);
        for (int i = 0; i < turns; ++i) job.AddTask(QuestElementType::WINDTURBINE, turbine->elementUID);
        // Each turbine takes one turn more than the one before it. If FIRST_TURNS were 3, three
        // turbines would need 3, 4 and 5 turns, each turn a task with the same uid.
        ++turns;
    }
    QuestKit::ContinueOrStart(*this, std::move(jobs), QuestKit::InfoWithKeys("rotatewindturbine"));
    // Has to follow ContinueOrStart, since it reads the current job, which on a new start does not
    // exist before that call.
    ApplyRotorState();
}

void QuestRotateWindturbine::OnProgress(const EventData& /*ed*/) {
    // While a job is current there is nothing to do; only after the last one are the rotors
    // switched on, after a delay of ANI_SEC. The quest object may be gone by then, so the callback
    // holds a reference it can check.
    if (questProxy().CurrentQuestJob()) return;
    const mw::Ref<QuestRotateWindturbine> self(this);
    TSequence::Sequence()->SetDelay(ScreenProxy::ANI_SEC).AppendCallback([self] {
        if (self) self->EnableRotationForAll();
    });
}

void QuestRotateWindturbine::OnShowHint() {
    const QuestJob* job = questProxy().CurrentQuestJob();
    for (StreetElement* turbine : GetActivatedWindturbines()) {
        // Earlier turbines have no open task in the current job, so this finds the one whose turn
        // it is.
        if (job && job->HasUncompletedTaskWithElementUid(turbine->elementUID))
            return QuestKit::FocusOrError(&turbine->gameObject());
    }
    QuestKit::FocusOrError(nullptr);
}

}  // namespace Vornhollow
