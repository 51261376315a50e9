/*
 * Takes the quest through three stages: a completed recruiting task brings a figure to a course,
 * the start job sets the figures running, and Update moves them until runningPeople is empty,
 * which completes that job. The jobs in the model are the lasting record: on a resume the figures
 * are made again from them, while marathonStarted and marathonFinished only steer the current run.
 * The courses have to be gathered before jobs or figures are made, since their number sets how
 * many recruits are asked for and how many can be placed.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestMarathon.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestMarathon);

namespace {

using enum QuestJobType;

void FocusOn(mw::Vec3 at) { ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z); }

QuestInfo MarathonInfo() {
    QuestInfo info;
    info.questTitleKey = "quest_marathon_title";
    info.questDescKey = "quest_marathon_desc";
    info.questCompletedDescKey = "quest_marathon_completed";
    return info;
}

}  // namespace

// With five courses this gives accept, accept, reject, accept, accept, reject, accept, start:
// eight jobs. With fewer than four courses there are fewer refusals, and with none only the start
// job is left.
std::vector<QuestJob> QuestMarathon::BuildJobs(std::size_t courses) {
    std::vector<QuestJob> jobs;
    for (std::size_t i = 0; i < courses; ++i) {
        jobs.emplace_back(TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT)
            .AddTask(QuestElementType::MARATHON_RUNNER, -1)
            .addCollectableAfterCompletion = static_cast<int>(QuestElementType::MARATHON_RUNNER);
        if (i == 1 || i == 3)
            jobs.emplace_back(TALK_TO_PEOPLE_ABOUT_MARATHON_REJECT).AddTask(QuestElementType::ANY, -1);
    }
    jobs.emplace_back(START_MARATHON).AddTask(QuestElementType::ANY, -1);
    return jobs;
}

void QuestMarathon::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    if (enable) {
        GatherSplines();
        auto& quests = questProxy();
        if (quests.CurrentQuestJob()) {
            quests.ContinueCurrentQuest();
        } else {
            QuestInfo info = MarathonInfo();
            SetRegularQuestInfo(info);
            quests.SetNewCurrentQuest(QuestName(), BuildJobs(peopleSplines.size()), info);
        }
        // The figures must stand before the start is tried, because StarMarathonIfPossible sets
        // only those already in runningPeople running. After a resume in mid-race they are placed
        // at the beginning of their courses again.
        SpawnRecruited();
        marathonFinished = false;
        StarMarathonIfPossible();
        CloseLanes();
    } else {
        marathonStarted = false;
        marathonFinished = false;
        RemoveElements();
    }
    questProxy().Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestMarathon::OnJobProgress});
}

void QuestMarathon::GatherSplines() {
    // Without this, enabling the quest a second time would double the number of courses, and with
    // it the recruits asked for.
    peopleSplines.clear();
    for (auto* spline : gameObject().GetComponentsInChildren<mw::BezierSplineComponent>(true))
        peopleSplines.emplace_back(spline);
}

void QuestMarathon::SpawnRecruited() {
    const auto& data = questProxy().container;
    if (!data) return;
    for (const QuestJob& job : data->allQuestJobs) {
        if (job.type != TALK_TO_PEOPLE_ABOUT_MARATHON_ACCEPT) continue;
        for (const QuestTask& task : job.tasks) {
            // BuildJobs gives the tasks uid -1; a completed one is taken to hold the uid of the
            // person who agreed.
            if (task.completed) SpawnPeople(task.questTaskElementUid);
        }
    }
}

// Needed on a resume as well as on a new start, as the lanes are open again after a city load.
// Disabling the quest does not reopen them.
void QuestMarathon::CloseLanes() {
    auto& cars = CarProxy::instance();
    for (const auto* lane : {&carSplineToRemove1, &carSplineToRemove2, &carSplineToRemove3, &carSplineToRemove4})
        cars.RemoveSpline(lane->TryGet());
}

void QuestMarathon::RemoveElements() {
    for (RunningMan& runner : runningPeople) {
        if (runner.element) mw::GameObject::Destroy(runner.element->gameObject());
    }
    runningPeople.clear();
    for (const auto& figure : finishedRunners_) {
        if (figure) mw::GameObject::Destroy(*figure);
    }
    finishedRunners_.clear();
}

mw::GameObject* QuestMarathon::SpawnPeople(int peopleUid) {
    // The number of runners so far picks the course, so the third recruit gets index 2. This holds
    // only while nobody has left runningPeople; StepRace takes runners out, and OnJobProgress
    // accepts no recruits once the race has started.
    const std::size_t index = runningPeople.size();
    if (index >= peopleSplines.size()) {
        mw::Log::Error("QuestMarathon SpawnPeople invalid index {}", index);
        return nullptr;
    }
    mw::BezierSplineComponent* course = peopleSplines[index].TryGet();
    const auto person = peopleProxy().GetPeopleData(peopleUid);
    // For a person the model no longer knows, the uid decides: 12 gives a male figure, 13 a female
    // one, and the same uid gives the same choice on each resume.
    const bool male = person ? person->isMale : peopleUid % 2 == 0;
    const mw::GameObject* figureTemplate = (male ? maleRunnerTemplate : femaleRunnerTemplate).TryGet();
    if (!course || !figureTemplate) return nullptr;

    mw::GameObject& figure = mw::GameObject::Instantiate(*figureTemplate, &gameObject());
    auto* element = figure.GetComponent<QuestElement>();
    if (!element) {
        // The copy is already in the scene as a child of this object, so it has to be destroyed
        // before giving up.
        mw::GameObject::Destroy(figure);
        return nullptr;
    }
    figure.SetName(QuestName() + "_Runner_" + std::to_string(index + 1));
    figure.transform().SetPosition(course->GetPoint(0));
    figure.transform().SetLocalScale(PeopleProxy::PEOPLE_SCALE);
    element->questElementBehavior = QuestElementBehavior::IDLE;
    element->uid = peopleUid;
    element->questElementType = QuestElementType::MARATHON_RUNNER;
    element->LookAt(course->GetPoint(0.1f), 0);
    // Between 1 and 1.2, used for the animation and for the run itself, so that the legs match the
    // pace. At 1.2 a course takes about 67 seconds instead of 80.
    const float speed = 1 + 0.2f * RandomUtils::Range(0.0f, 1.0f);
    element->animatorSpeed = speed;
    figure.SetActive(true);
    runningPeople.push_back(RunningMan{.element = element, .spline = course, .speed = speed});
    return &figure;
}

void QuestMarathon::StarMarathonIfPossible() {
    if (!questProxy().GetTaskToComplete(START_MARATHON, QuestElementType::ANY, -1)) return;
    marathonStarted = true;
    for (RunningMan& runner : runningPeople) {
        runner.running = true;
        if (runner.element) runner.element->PlayRunAni();
    }
}

void QuestMarathon::OnJobProgress(const EventData& ed) {
    const auto& task = ed.DataRecord<QuestTask>();
    const bool recruit = task && task->questTaskSubject == QuestElementType::MARATHON_RUNNER;
    if (recruit && !marathonStarted && !marathonFinished) {
        // A pause kills the delayed step; it then runs at once, so that nobody who said yes is lost.
        ++*pendingRecruits_;
        // The step is handed over twice, as callback and as end state, and may be called through
        // both. The copies share the flag behind ran, so only the first call counts. The counter
        // is held on its own, apart from me, so it can be lowered even when this component is
        // gone.
        const auto step = [me = mw::Ref<QuestMarathon>(this), pending = pendingRecruits_,
                           ran = std::make_shared<bool>(false), uid = task->questTaskElementUid] {
            if (*ran) return;
            *ran = true;
            --*pending;
            if (me) me->Recruit(uid);
        };
        TSequence::Sequence()->SetDelay(RECRUIT_DELAY_SEC).AppendCallback(step).SetEndState(step);
        return;
    }
    // The last recruit may be followed by a refusal; the race then starts with whatever progress comes last.
    if (*pendingRecruits_ == 0) StarMarathonIfPossible();
}

void QuestMarathon::Recruit(int peopleUid) {
    // The quest may have been switched off during the delay. The recruit isn't lost: his task is
    // completed in the model, and SpawnRecruited makes his figure at the next enable.
    if (!gameObject().activeSelf()) return;
    mw::GameObject* runner = SpawnPeople(peopleUid);
    // Comes after SpawnPeople, which still looks up the person's data to choose between the male
    // and the female figure.
    peopleProxy().RemovePerson(peopleUid);
    if (runner) FocusOn(runner->transform().position());
    if (questProxy().CompareCurrentJob(START_MARATHON, QuestElementType::ANY, -1)) return StarMarathonIfPossible();
    if (runner) BlinkGameobjectUtil::Blink(*runner);
}

void QuestMarathon::Update() {
    if (!marathonStarted || marathonFinished) return;
    // The step is a share of the course. A frame of 0.04 s gives 0.04 / 80 = 0.0005 at game speed
    // 1 and 0.001 at game speed 2.
    StepRace(mw::Time::deltaTime() / SECONDS_PER_COURSE * static_cast<float>(gameSpeed()));
}

void QuestMarathon::StepRace(float step) {
    for (auto it = runningPeople.begin(); it != runningPeople.end(); ++it) {
        if (!it->WillCompleteSpline(step)) {
            it->UpdatePos(step);
            continue;
        }
        if (QuestElement* element = it->element.TryGet()) {
            element->PlayWaveAni();
            TSequence::Sequence()->SetDelay(WAVE_SEC).AppendCallback([me = mw::Ref<QuestElement>(element)] {
                if (me) me->PlayIdleAni();
            });
            // The figure leaves runningPeople but stays in the scene, so it is kept here for
            // RemoveElements to destroy later.
            finishedRunners_.emplace_back(&element->gameObject());
        }
        runningPeople.erase(it);
        // erase() makes the iterator invalid, so the loop must end here. At most one runner
        // finishes in a call, and those after him in the list move on with the next one.
        break;
    }
    if (!runningPeople.empty()) return;
    // Set before the task is completed, so that whatever the completion sets off already finds the
    // race over: Update stops stepping it and OnJobProgress takes no recruits. If no figure could
    // be made at all, the first step ends up here too.
    marathonFinished = true;
    questProxy().CompleteTask(START_MARATHON, QuestElementType::ANY, -1);
}

void QuestMarathon::OnShowHint() {
    // True only while each course has its runner, from the last recruit until the first finisher.
    // Before and after that, the camera goes to the first person in the street instead.
    if (!runningPeople.empty() && runningPeople.size() == peopleSplines.size()) {
        const RunningMan& runner =
            runningPeople[static_cast<std::size_t>(RandomUtils::Range(0, static_cast<int>(runningPeople.size())))];
        if (runner.element) return FocusOn(runner.element->pos());
    }
    const auto& walking = peopleProxy().peopleData;
    if (walking.empty() || !walking.front()) return SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
    FocusOn(walking.front()->pos());
}

}  // namespace Vornhollow
