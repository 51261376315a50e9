/*
 * Moves a figure by means of an agent in the path finder's crowd. SetPath hands the agent its
 * goal, LateUpdate copies the agent's position and yaw back to the transform, and both kinds of
 * arrival, the crowd's notice and a halt near the goal, end in OnTargetReached. The setters and
 * Join share the public fields, so a value set while there is no agent applies when the next one
 * joins.
 */
#include "Vornhollow/Scripts/view/people/PeopleOnPath.h"

#include "engine/core/Ref.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/PathFinder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(Seeker);
MW_REGISTER_COMPONENT(PeopleOnPath);
MW_REGISTER_COMPONENT(LocalAvoidance);

namespace {

// Below this a figure counts as standing and keeps the way it faces.
constexpr float kStandingSpeed = 0.05f;

}  // namespace

bool Seeker::StartPath(mw::Vec3 from, mw::Vec3 to, Answer answer) {
    if (!enabled()) return false;
    mw::PathFinder::instance().Request(
        from, to,
        [self = mw::Ref<Seeker>(this), answer = std::move(answer)](const std::optional<std::vector<mw::Vec3>>& path) {
            if (self.TryGet() && answer) answer(path);
        });
    return true;
}

// crowd_ is compared but never followed, so an agent number left from a replaced crowd is not used
// on the new one.
mw::Crowd* PeopleOnPath::LiveCrowd() const {
    auto* crowd = mw::PathFinder::instance().crowd();
    return crowd && crowd == crowd_ && crowd->Active(agent_) ? crowd : nullptr;
}

bool PeopleOnPath::HasAgent() const { return LiveCrowd() != nullptr; }

void PeopleOnPath::OnEnable() { Join(); }

void PeopleOnPath::OnDisable() { Leave(); }

void PeopleOnPath::Join() {
    Leave();
    auto* crowd = mw::PathFinder::instance().crowd();
    if (!crowd) return;
    const mw::Vec3 at = transform().position();
    agent_ = crowd->Add(
        at, transform().eulerAngles().y,
        {.maxSpeed = maxSpeed, .rotationSpeed = rotationSpeed, .radius = radius, .avoidOthers = avoidOthers});
    crowd_ = agent_ < 0 ? nullptr : crowd;
}

void PeopleOnPath::Leave() {
    goal_.reset();
    // LiveCrowd reads crowd_ and agent_, so the agent has to be removed before both are reset.
    if (auto* crowd = LiveCrowd()) crowd->Remove(agent_);
    crowd_ = nullptr;
    agent_ = -1;
}

bool PeopleOnPath::SetPath(const std::vector<mw::Vec3>& corners) {
    if (corners.empty()) return false;
    // Covers a figure enabled before a crowd existed, or whose crowd was replaced since.
    if (!LiveCrowd() && enabled()) Join();
    auto* crowd = LiveCrowd();
    if (!crowd) return false;
    const bool sent = crowd->MoveTo(agent_, corners.back(), [self = mw::Ref<PeopleOnPath>(this)] {
        if (auto* alive = self.TryGet()) alive->OnTargetReached();
    });
    goal_ = sent ? std::optional(corners.back()) : std::nullopt;
    return sent;
}

void PeopleOnPath::SetMaxSpeed(float speed) {
    maxSpeed = speed;
    if (auto* crowd = LiveCrowd()) crowd->SetMaxSpeed(agent_, speed);
}

void PeopleOnPath::SetAvoidOthers(bool avoid) {
    avoidOthers = avoid;
    if (auto* crowd = LiveCrowd()) crowd->SetAvoidOthers(agent_, avoid);
}

void PeopleOnPath::OnTargetReached() {
    // Cleared before the callback, which may call SetPath and so set a new goal.
    goal_.reset();
    if (CallbackOnDestinationReached) CallbackOnDestinationReached();
}

void PeopleOnPath::LateUpdate() {
    auto* crowd = LiveCrowd();
    if (!crowd) return;
    const mw::Vec3 at = crowd->Position(agent_);
    transform().SetPosition(at);
    const mw::Vec3 v = crowd->Velocity(agent_);
    if (glm::length(glm::vec2(v.x, v.z)) > kStandingSpeed) {
        transform().SetEulerAngles({0, crowd->Yaw(agent_), 0});
        return;
    }
    // A speed of 0 is a pause: the goal stays and no arrival is reported.
    if (!goal_ || maxSpeed <= 0) return;
    // With the default radius of 0.5 the agent may halt up to 1 plus ArrivalDistance from the
    // goal; height is left out.
    if (glm::length(glm::vec2(at.x - goal_->x, at.z - goal_->z)) > 2 * radius + mw::Crowd::ArrivalDistance) return;
    // Stopping after the callback would halt a way the callback has just begun.
    crowd->Stop(agent_);
    OnTargetReached();
}

void LocalAvoidance::OnEnable() {
    if (auto* path = GetComponent<PeopleOnPath>()) path->SetAvoidOthers(true);
}

void LocalAvoidance::OnDisable() {
    if (auto* path = GetComponent<PeopleOnPath>()) path->SetAvoidOthers(false);
}

}  // namespace Vornhollow
