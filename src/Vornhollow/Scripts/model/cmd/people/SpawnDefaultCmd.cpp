/*
 * Supplies the steps the spawners build a walk from. MakeFigure copies a template, readies its
 * parts and creates the person's data; WalkTo then asks the path finder for a way and reports back
 * through callbacks. Register hands the person to the people model, and Remove undoes whichever
 * state was reached. Delayed steps and path answers hold a shared pointer to the command, so it
 * must be owned by a shared_ptr before any of them is used.
 */
#include "Vornhollow/Scripts/model/cmd/people/SpawnDefaultCmd.h"

#include <cmath>
#include <utility>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/cmd/people/PeopleSpawnRules.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/people/PeopleOnPath.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "engine/core/Log.h"
#include "engine/nav/PathFinder.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {

namespace {

constexpr float kRotationSpeed = 180;
// The tap target is a standing box round the figure, at least as tall as the figure.
constexpr float kFigureTall = 1.8f;
constexpr float kArrivalTurn = 0.5f;
constexpr float kArrivalStay = 1;

// Stores the component in the field and returns it, or null when the figure has none, so the
// caller can fetch all parts first and test them together.
template <class T>
T* Part(mw::GameObject& person, mw::Ref<T>& field) {
    field = person.GetComponent<T>();
    return field.TryGet();
}

}  // namespace

BuildingReferences* SpawnDefaultCmd::GetRandCloseBuildings(BuildingReferences* source,
                                                           const std::vector<BuildingReferences*>& list) {
    return PeopleSpawnRules::GetRandCloseBuildings(source, list);
}

bool SpawnDefaultCmd::SetProps(mw::GameObject& person) {
    auto* collider = Part(person, capsule);
    auto* path = Part(person, pop);
    auto* presentation = Part(person, pres);
    auto* ways = Part(person, seeker);
    auto* avoidance = Part(person, rcontroller);
    if (!collider || !path || !presentation || !ways || !avoidance) {
        mw::Log::Error("SpawnDefaultCmd the figure {} lacks a part to walk with", person.name());
        return false;
    }
    constexpr float r = PeopleProxy::PEOPLE_COLLIDER_RAD;
    collider->size = {2 * r, std::max(2 * r, kFigureTall), 2 * r};
    // The box is centred at half its height so that it stands on the figure's origin: a height of
    // 1.8 puts the centre at 0.9.
    collider->center = {0, collider->size.y / 2, 0};
    collider->SetEnabled(true);
    path->rotationSpeed = kRotationSpeed;
    path->radius = PeopleProxy::PEOPLE_PATH_RAD;
    path->SetEnabled(true);
    ways->SetEnabled(true);
    avoidance->SetEnabled(true);
    return true;
}

void SpawnDefaultCmd::PlayWalkAnimation() {
    if (data) PeopleProxy::instance().ResumePeople(data->peopleUid());
}

void SpawnDefaultCmd::PlayIdleTextAnimation() {
    if (data) PeopleProxy::instance().PausePeople(data->peopleUid());
}

// The raw pointers are meant for the running call; steps that come later keep positions or weak
// references instead.
std::vector<BuildingReferences*> SpawnDefaultCmd::SceneBuildings() {
    std::vector<BuildingReferences*> buildings;
    for (const auto& building : BuildingProxy::instance().buildingsList)
        if (auto* alive = building.TryGet()) buildings.push_back(alive);
    return buildings;
}

mw::Vec3 SpawnDefaultCmd::Entrance(const BuildingReferences& building) {
    return building.transform().TransformPoint(building.entrancePos);
}

std::optional<mw::Vec3> SpawnDefaultCmd::NodeNear(mw::Vec3 at) {
    auto node = mw::PathFinder::instance().Nearest(at);
    // The node's own height is replaced, not added to, so the figure starts at y = 0.33 whatever
    // the node's y was.
    if (node) node->y = FIGURE_HEIGHT;
    return node;
}

mw::GameObject* SpawnDefaultCmd::MakeFigure(const mw::Ref<mw::GameObject>& original, mw::GameObject* content,
                                            mw::Vec3 at, bool scaled) {
    const auto* source = original.TryGet();
    if (!source || !content) return nullptr;
    mw::GameObject& person = mw::GameObject::Instantiate(*source, content);
    // Kept inactive while it is placed, scaled and readied, so it does not show half set up.
    person.SetActive(false);
    person.SetName(source->name());
    person.transform().SetPosition(at);
    if (scaled) person.transform().SetLocalScale(PeopleProxy::PEOPLE_SCALE);
    if (!SetProps(person)) {
        mw::GameObject::Destroy(person);
        return nullptr;
    }
    // Data is created only after SetProps succeeds, so after a failure this command still has no
    // person and figure() gives null.
    data = PeopleProxy::GetNewPeopleData(person.name());
    data->presTransform = &person;
    pres->data = data;
    person.SetActive(true);
    data->presHasPredefinedHat = pres->HeadHasPredefinedHat();
    return &person;
}

void SpawnDefaultCmd::WalkTo(mw::Vec3 from, mw::Vec3 to, std::function<void()> arrival,
                             std::function<void(bool)> done) {
    auto* ways = seeker.TryGet();
    auto self = shared_from_this();
    // The answer may come later, so it holds the command itself; this keeps the bare `this` in the
    // callers' lambdas valid. `done` is copied, not moved, because the last line needs it when the
    // request cannot even start.
    const auto answer = [self, arrival = std::move(arrival), done](const std::optional<std::vector<mw::Vec3>>& path) {
        auto* walker = self->pop.TryGet();
        // A missing path, an agent that is gone and a path the agent refuses all count as not
        // found.
        if (!path || !walker || !walker->SetPath(*path)) return done(false);
        walker->CallbackOnDestinationReached = [self, arrival] {
            if (self->figure() && arrival) arrival();
        };
        done(true);
    };
    if (!ways || !ways->StartPath(from, to, answer)) done(false);
}

void SpawnDefaultCmd::Register() {
    // Repeated calls are harmless, so a walk of several legs can register on each one.
    if (registered_ || !data) return;
    registered_ = true;
    PeopleProxy::instance().AddPerson(data);
}

void SpawnDefaultCmd::Remove() {
    auto& people = PeopleProxy::instance();
    // registered_ stays true even if the model has since dropped the person, so the model is asked
    // as well; when it no longer knows the uid, the figure is destroyed directly.
    if (registered_ && data && people.GetPeopleData(data->_peopleUid)) {
        people.RemovePeople(data->_peopleUid);
        return;
    }
    if (auto* person = figure()) mw::GameObject::Destroy(*person);
}

void SpawnDefaultCmd::Face(mw::Vec3 point, float seconds) {
    auto* person = figure();
    if (!person) return;
    const mw::Vec3 from = person->transform().position();
    const float dx = point.x - from.x;
    const float dz = point.z - from.z;
    // With no horizontal distance there is no direction to turn to, so the figure keeps its
    // heading.
    if (dx == 0 && dz == 0) return;
    // Yaw 0 looks along +z, hence atan2(dx, dz): a point straight along +x has dx = 5, dz = 0 and
    // gives 90 degrees.
    mw::Tweens::Rotate(person, {0, glm::degrees(std::atan2(dx, dz)), 0}, seconds);
}

void SpawnDefaultCmd::Later(float seconds, std::function<void()> action) {
    // The sequence keeps the command alive until the delay ends; if the figure is gone by then,
    // the action is dropped silently.
    TSequence::Sequence()->SetDelay(seconds).AppendCallback([self = shared_from_this(), action = std::move(action)] {
        if (self->figure()) action();
    });
}

// The turn and the stay start together: the turn ends after 0.5 s, and the person is removed 1 s
// after arriving.
void SpawnDefaultCmd::StandAndLeave(mw::Vec3 buildingPos) {
    PlayIdleTextAnimation();
    Face(buildingPos, kArrivalTurn);
    Later(kArrivalStay, [this] { Remove(); });
}

mw::GameObject* SpawnDefaultCmd::figure() const {
    auto* person = data ? data->presTransform.TryGet() : nullptr;
    // A figure already marked for destruction can still be reached through its reference, so it is
    // treated as gone here.
    return person && !person->destroying() ? person : nullptr;
}

mw::Vec3 SpawnDefaultCmd::FigurePos() const {
    const auto* person = figure();
    // Without a figure this gives the origin, which cannot be told from a real position there;
    // check figure() where that matters.
    return person ? person->transform().position() : mw::Vec3(0);
}

}  // namespace Vornhollow
