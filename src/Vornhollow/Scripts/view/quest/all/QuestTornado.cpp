/*
 * Sends a funnel along a spline, lets it swallow the people it passes, and frees one of them for
 * each tap. Enabling resumes or starts the quest and then copies the funnel from its template;
 * disabling destroys that copy. Between the two, OnTick moves people from the people registry into
 * the funnel, and OnProgress takes them out of the funnel without returning them to the registry.
 * Every step copes with a missing funnel, since MakeTornado makes none without a template.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestTornado.h"

#include <memory>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/view/quest/all/CollectQuest.h"
#include "Vornhollow/Scripts/view/quest/all/PeopleQuestSteps.h"
#include "Vornhollow/Scripts/view/quest/all/Tornado.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestTornado);

void QuestTornado::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    questProxy().Listen(enable, QuestProxy::EVENT_JOB_PROGRESS, {this, &QuestTornado::OnProgress});
    if (!enable) {
        if (auto* funnel = tornado.TryGet()) mw::GameObject::Destroy(funnel->gameObject());
        tornado = nullptr;
        return;
    }
    CollectQuest::ResumeOrStart(*this, "tornado", [] {
        return PeopleQuestSteps::Jobs(JOBS, QuestJobType::CLICK_QUEST_ELEMENT, QuestElementType::TORNADO);
    });
    // Enabling twice in a row keeps the funnel that already exists, with the people it holds.
    if (!tornado) MakeTornado();
}

void QuestTornado::MakeTornado() {
    const auto* original = tornadoTemplate.TryGet();
    if (!original) return;
    mw::GameObject& figure = mw::GameObject::Instantiate(*original, &gameObject());
    figure.SetName("Quest_Tornado_Funnel");
    auto& funnel = figure.AddComponent<Tornado>();
    // The course is handed over before the figure is switched on, so the funnel is never active
    // without it.
    funnel.spline = spline;
    figure.SetActive(true);
    tornado = &funnel;
    // The new figure was added after the quest may have collected its elements, so that collection
    // is dropped.
    ForgetQuestElements();
}

void QuestTornado::OnTick() {
    auto* funnel = tornado.TryGet();
    if (!funnel) return;
    auto& people = peopleProxy();
    const mw::Vec3 centre = funnel->pos();
    // A copy: each removal changes the registry.
    const auto everyone = people.peopleData;
    for (const auto& person : everyone) {
        if (!person || !person->presTransform) continue;
        // Exactly 10 away is still out of reach, 9.9 is taken. Height counts too, as the positions
        // are compared in all three axes.
        if (glm::distance(person->pos(), centre) >= PULL_DISTANCE) continue;
        // The uid and the class are read before the removal, because the funnel needs both
        // afterwards.
        const int uid = person->peopleUid();
        const std::string presClass = person->presentationClass;
        people.RemovePeople(uid);
        funnel->AddPeople(presClass, uid);
    }
}

void QuestTornado::OnProgress(const EventData& ed) {
    if (!PeopleQuestSteps::IsProgressOn(ed, QuestElementType::TORNADO)) return;
    auto* funnel = tornado.TryGet();
    if (!funnel) return;
    ShowSmokeExplosion(funnel->RemoveAnyPeople());
}

void QuestTornado::OnShowHint() {
    if (auto* funnel = tornado.TryGet()) PeopleQuestSteps::FocusOn(funnel->pos());
}

}  // namespace Vornhollow
