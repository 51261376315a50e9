/*
 * Moves the funnel along its spline and whirls the figures it holds around its centre. AddPeople
 * and RemoveAnyPeople change the list of held people, and both then refresh the collider, because
 * the list alone decides whether the funnel can be tapped. Update passes the frame time to Step,
 * which moves the funnel first and places the figures around the new centre.
 */
#include "Vornhollow/Scripts/view/quest/all/Tornado.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(Tornado);

namespace {

constexpr const char* kFigureName = "PeopleInTornado";

/// A figure in the funnel only draws: it neither walks nor answers a tap of its own.
void KeepOnlyTheLook(mw::GameObject& figure) {
    static const std::set<std::string_view> drawing{"Animator", "MeshRenderer", "SkinnedMeshRenderer"};
    for (const auto& component : figure.components()) {
        if (!drawing.contains(component->TypeName())) component->SetEnabled(false);
    }
}

}  // namespace

void Tornado::OnEnable() {
    // Being enabled again must not add a second box.
    if (setUp_) return;
    setUp_ = true;
    if (!collider) {
        // The funnel stands along y: the box is as tall as the tornado and stands on the ground.
        auto& box = gameObject().AddComponent<mw::BoxCollider>();
        // With the default sizes the box is 8 wide, 20 tall and 8 deep, and its centre is 10 up,
        // so it reaches from 0 to 20.
        box.size = {roRadius + 2, height, roRadius + 2};
        box.center = {0, height / 2, 0};
        collider = &box;
    }
    questElementType = QuestElementType::TORNADO;
    UpdateCollider();
}

void Tornado::Update() { Step(mw::Time::deltaTime()); }

void Tornado::UpdateCollider() {
    if (auto* box = collider.TryGet()) box->SetEnabled(!rotatingPeople.empty());
}

void Tornado::Step(float seconds) {
    progress += seconds / SECONDS_PER_COURSE;
    if (progress > 1) progress -= 1;
    if (const auto* course = spline.TryGet()) {
        mw::Vec3 at = course->GetPoint(progress);
        // The course gives only x and z; the height of its points is ignored.
        at.y = GROUND_Y;
        transform().SetPosition(at);
    }
    const mw::Vec3 centre = pos();
    for (PeopleRotator& rotator : rotatingPeople) {
        rotator.progress += seconds;
        auto* figure = rotator.people.TryGet();
        if (!figure) continue;
        // At speed 1 a round takes 2π/5, about 1.26 seconds, and a full bob 2π, about 6.28, so a
        // figure circles five times per bob. Each rotator counts its own seconds, which keeps
        // people taken in at different times apart.
        const float a = 5 * rotator.speed * rotator.progress;
        // The height swings between 0 and `height`, starting from the middle, and does not depend
        // on the height of the funnel itself.
        figure->transform().SetPosition({centre.x + std::sin(a) * roRadius,
                                         height / 2 + height / 2 * std::sin(rotator.speed * rotator.progress),
                                         centre.z + std::cos(a) * roRadius});
    }
}

void Tornado::AddPeople(const std::string& presClass, int uid) {
    const auto original = PeopleProxy::instance().GetPeopleTemplateByPresClass(presClass);
    const auto* source = original.TryGet();
    if (!source) return;
    mw::GameObject& figure = mw::GameObject::Instantiate(*source, &gameObject());
    figure.SetName(kFigureName);
    figure.transform().SetLocalPosition(mw::Vec3(0));
    figure.transform().SetLocalScale(PeopleProxy::PEOPLE_SCALE);
    // Done before the figure is activated, so that it does not become active with its other
    // components still on.
    KeepOnlyTheLook(figure);
    figure.SetActive(true);
    rotatingPeople.push_back({.progress = 0, .speed = 1, .people = &figure, .uid = uid});
    UpdateCollider();
}

mw::Vec3 Tornado::RemoveAnyPeople() {
    if (rotatingPeople.empty()) return mw::Vec3(0);
    // The pick is by index but the removal by uid: if two entries share a uid, the first of them
    // goes.
    const int uid =
        rotatingPeople[static_cast<std::size_t>(RandomUtils::Range(0, static_cast<int>(rotatingPeople.size())))].uid;
    const auto found = std::ranges::find(rotatingPeople, uid, &PeopleRotator::uid);
    if (found == rotatingPeople.end()) {
        mw::Log::Error("Tornado RemoveOnePeople uid={} no rotating people found", uid);
        return mw::Vec3(0);
    }
    mw::Vec3 last(0);
    if (auto* figure = found->people.TryGet()) {
        // Read before the figure is destroyed. If the figure is already gone, the entry is still
        // removed and the result stays zero.
        last = figure->transform().position();
        mw::GameObject::Destroy(*figure);
    }
    rotatingPeople.erase(found);
    UpdateCollider();
    return last;
}

}  // namespace Vornhollow
