/*
 * Puts smoke over damaged roofs and shows one worker figure for each worker the player sends.
 * Enabling hides all figures, spawns the smoke, resumes or starts a quest with a single job, and
 * then shows the figures whose tasks are already done; that last step needs the job to exist.
 * While the quest runs, workers are added to the people who spawn, and disabling takes that back
 * and destroys the smoke. Each progress event reveals the next hidden figure after a short delay,
 * so the figures' `active` state serves as the count of workers who have arrived.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestWorkerRooftop.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/quest/QuestElement.h"
#include "Vornhollow/Scripts/view/quest/all/CollectQuest.h"
#include "Vornhollow/Scripts/view/quest/all/PeopleQuestSteps.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestWorkerRooftop);

namespace {

/// Dark puffs as big as a car that climb a roof's height and spread pale as they fade, so that a damaged roof shows
/// from the city's zoom. The particles take no scale from their object, so their sizes are metres of the world.
void RisingSmoke(mw::ParticleSystem& smoke) {
    auto& s = smoke.main;
    s.rate = 7;
    s.lifetime = 4;
    s.velocity = {0, 3, 0};
    s.spread = 0.6f;
    s.radius = 1;
    s.gravity = {0.4f, 0.6f, 0};
    s.startSize = 3;
    s.endSize = 8;
    s.startColor = mw::Color::Hex(0x5E5A6E, 0.9f);
    s.endColor = mw::Color::Hex(0xD8D4E4, 0);
    s.loop = true;
}

}  // namespace

bool QuestWorkerRooftop::WorkersCanCome() {
    const auto& buildings = BuildingProxy::instance();
    // One active building of each of the three departments is needed: two police stations and a
    // fire station without a medical building are not enough.
    return std::ranges::all_of(
        std::array{BuildingOperation::POLICEDEP, BuildingOperation::MEDICAL, BuildingOperation::FIREDEP},
        [&](BuildingOperation department) { return buildings.CountActiveBuildingsByOperation(department) > 0; });
}

bool QuestWorkerRooftop::CheckConditions() { return DefaultQuest::CheckConditions() && WorkersCanCome(); }

void QuestWorkerRooftop::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    questProxy().Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestWorkerRooftop::OnProgress});
    // Runs for both start and stop. On a start it gives ShowSentWorkers a clean slate, so no
    // figure stays visible from an earlier run.
    DisableAllQuestElements();
    if (!enable) {
        peopleProxy().SetAdditionalTypeToSpawn(PeopleType::UNDEFINED);
        ClearSmokes();
        return;
    }
    SetQuestElementsType(QuestElementType::PEOPLE_ANY);
    for (const auto& roof : requiredObjects) {
        // Required objects that are gone are passed over and get no smoke.
        if (const auto* damaged = roof.TryGet()) SpawnSmoke(damaged->transform().position());
    }
    CollectQuest::ResumeOrStart(*this, "rooftop", [this] {
        // The number of figures sizes the job, because ShowSentWorkers pairs figure and task by
        // their position in the two lists.
        return PeopleQuestSteps::Jobs(1, QuestJobType::SELECT_WORKER_FOR_JOB, QuestElementType::ROOFTOP_REPAIR,
                                      static_cast<int>(GetQuestElements().size()));
    });
    ShowSentWorkers();
    peopleProxy().SetAdditionalTypeToSpawn(PeopleType::WORKER);
}

void QuestWorkerRooftop::ShowSentWorkers() {
    const QuestJob* job = questProxy().CurrentQuestJob();
    if (!job) return;
    const auto& figures = GetQuestElements();
    // A saved job may hold a different number of tasks than there are figures now. With 4 figures
    // and 3 tasks, the fourth figure is not touched and stays hidden.
    const std::size_t count = std::min(figures.size(), job->tasks.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto* figure = figures[i].TryGet();
        if (!figure) continue;
        figure->gameObject().SetParent(&gameObject());
        figure->SetActive(job->tasks[i].completed);
    }
}

void QuestWorkerRooftop::SpawnSmoke(mw::Vec3 position) {
    const auto* original = smokeTemplate.TryGet();
    if (!original) return;
    mw::GameObject& smoke = mw::GameObject::Instantiate(*original, &gameObject());
    // The copy is already a child of the quest at this point, and the position is set as a world
    // position, so the smoke stands above its roof wherever the quest object is.
    smoke.transform().SetPosition(position + mw::Vec3(0, SMOKE_RISE, 0));
    smoke.transform().SetLocalScale(mw::Vec3(SMOKE_SCALE));
    if (auto* particles = smoke.GetComponent<mw::ParticleSystem>()) RisingSmoke(*particles);
    smoke.SetActive(true);
    // The list keeps the copies so that ClearSmokes can destroy them; a roof itself is never
    // touched.
    smokes.emplace_back(&smoke);
}

void QuestWorkerRooftop::ClearSmokes() {
    for (const auto& smoke : smokes) {
        // A smoke that was destroyed in the meantime yields null here and is simply dropped from
        // the list.
        if (auto* alive = smoke.TryGet()) mw::GameObject::Destroy(*alive);
    }
    smokes.clear();
}

void QuestWorkerRooftop::OnProgress(const EventData& ed) {
    if (!PeopleQuestSteps::IsProgressOn(ed, QuestElementType::ROOFTOP_REPAIR)) return;
    const auto& figures = GetQuestElements();
    mw::Log::Debug("QuestWorkerRooftop OnProgress workers {}", figures.size());
    // Takes the first figure that is not visible, whichever task was completed. With the first two
    // showing, the third comes next; once all are visible, nothing happens.
    const auto hidden = std::ranges::find_if(figures, [](const auto& f) { return f && !f->activeSelf(); });
    if (hidden != figures.end()) SpawnWorkerWithDelay(**hidden);
}

void QuestWorkerRooftop::SpawnWorkerWithDelay(QuestElement& figure) {
    // The camera moves before the wait starts, so the player is already looking at the spot when
    // the worker appears.
    PeopleQuestSteps::FocusOn(figure.pos());
    // The callback holds a Ref and no plain pointer, because the figure may be destroyed during
    // the delay.
    TSequence::Sequence()->SetDelay(WORKER_DELAY_SEC).AppendCallback([worker = mw::Ref<QuestElement>(&figure)] {
        auto* shown = worker.TryGet();
        if (!shown) return;
        shown->transform().SetLocalScale(PeopleProxy::PEOPLE_SCALE);
        shown->SetActive(true);
        // The smoke needs no quest object, only the figure's position, so the callback captures
        // nothing but the worker.
        ShowSmokeExplosion(shown->pos());
    });
}

void QuestWorkerRooftop::OnShowHint() { PeopleQuestSteps::FocusOnFirstPersonOfType(PeopleType::WORKER); }

}  // namespace Vornhollow
