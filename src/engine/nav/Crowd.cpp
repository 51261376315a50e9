/*
 * Runs Detour's crowd over a NavGraph and keeps beside it what Detour does not: each walker's
 * facing, goal and arrival notice. An agent's number is its slot in Detour and in `agents_` alike.
 * Calls that act on an agent go through At, which throws for an inactive number. Update moves the
 * crowd, then turns the walkers and gathers arrivals, and calls the notices last.
 */
#include "Crowd.h"

#include <stdexcept>
#include <utility>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "NavGraph.h"

namespace mw {
namespace {

constexpr float WalkerHeight = 2;
constexpr float MaxAgentRadius = 2;
constexpr float Acceleration = 8;  // a walker gets going or stops within a step or two

dtCrowdAgentParams DetourParams(const AgentParams& p) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = WalkerHeight;
    d.maxAcceleration = Acceleration;
    d.maxSpeed = p.maxSpeed;
    // Both ranges grow with the walker: a radius of 0.5 looks 6 metres around for others and 15
    // metres ahead for shortcuts.
    d.collisionQueryRange = p.radius * 12;
    d.pathOptimizationRange = p.radius * 30;
    d.separationWeight = 2;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (p.avoidOthers)
        d.updateFlags = static_cast<unsigned char>(d.updateFlags | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION);
    d.obstacleAvoidanceType = 0;
    d.queryFilterType = 0;
    return d;
}

// Distance over the ground only; height is left out, so a small difference in y cannot keep a
// walker from arriving.
float Flat(Vec3 a, Vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

Crowd::Crowd(const NavGraph& graph) : graph_(graph), crowd_(dtAllocCrowd(), dtFreeCrowd) {
    if (!crowd_ || !crowd_->init(MaxAgents, MaxAgentRadius, &graph_.mesh()))
        throw std::runtime_error("the crowd could not be made");
    // One slot for each possible agent. The vector is not resized again, so references from At
    // stay valid when agents are added.
    agents_.resize(MaxAgents);
}

Crowd::~Crowd() = default;

int Crowd::Add(Vec3 at, float yaw, const AgentParams& params) {
    const auto place = graph_.Nearest(at);
    if (!place) return -1;
    const dtCrowdAgentParams detour = DetourParams(params);
    const int agent = crowd_->addAgent(&place->x, &detour);
    if (agent < 0) return -1;
    agents_[static_cast<size_t>(agent)] = {params, yaw, *place, false, {}};
    return agent;
}

void Crowd::Remove(int agent) {
    // Must come before removeAgent, after which At would throw. Clearing the slot also drops the
    // stored notice.
    At(agent) = {};
    crowd_->removeAgent(agent);
}

bool Crowd::MoveTo(int agent, Vec3 goal, std::function<void()> arrived) {
    Agent& a = At(agent);
    const float* extents = crowd_->getQueryExtents();
    dtPolyRef ref = 0;
    Vec3 onGraph{0};
    crowd_->getNavMeshQuery()->findNearestPoly(&goal.x, extents, crowd_->getFilter(0), &ref, &onGraph.x);
    if (!ref || !crowd_->requestMoveTarget(agent, ref, &onGraph.x)) return false;
    // The goal is the point snapped onto the graph, since arrival is measured against it. On the
    // failures above, the earlier goal and notice stay in force.
    a.goal = onGraph;
    a.moving = true;
    a.arrived = std::move(arrived);
    return true;
}

void Crowd::SetMaxSpeed(int agent, float speed) {
    Agent& a = At(agent);
    // Detour takes the whole set of parameters at once, so the change is stored first and the set
    // rebuilt from it.
    a.params.maxSpeed = speed;
    const dtCrowdAgentParams detour = DetourParams(a.params);
    crowd_->updateAgentParameters(agent, &detour);
}

void Crowd::SetAvoidOthers(int agent, bool avoid) {
    Agent& a = At(agent);
    a.params.avoidOthers = avoid;
    const dtCrowdAgentParams detour = DetourParams(a.params);
    crowd_->updateAgentParameters(agent, &detour);
}

void Crowd::Stop(int agent) {
    At(agent).moving = false;
    crowd_->resetMoveTarget(agent);
}

Vec3 Crowd::Position(int agent) const {
    At(agent);
    const float* p = crowd_->getAgent(agent)->npos;
    return {p[0], p[1], p[2]};
}

Vec3 Crowd::Velocity(int agent) const {
    At(agent);
    const float* v = crowd_->getAgent(agent)->vel;
    return {v[0], v[1], v[2]};
}

float Crowd::Yaw(int agent) const { return At(agent).yaw; }

bool Crowd::Active(int agent) const { return agent >= 0 && agent < MaxAgents && crowd_->getAgent(agent)->active; }

const Crowd::Agent& Crowd::At(int agent) const {
    if (!Active(agent)) throw std::out_of_range("no such walker");
    return agents_[static_cast<size_t>(agent)];
}

// as_const picks the const overload; without it this would call itself forever.
Crowd::Agent& Crowd::At(int agent) { return const_cast<Agent&>(std::as_const(*this).At(agent)); }

void Crowd::Update(float seconds) {
    crowd_->update(seconds, nullptr);
    std::vector<int> arrivals;
    for (int i = 0; i < MaxAgents; ++i) {
        if (!crowd_->getAgent(i)->active) continue;
        Agent& a = agents_[static_cast<size_t>(i)];
        const Vec3 v = Velocity(i);
        if (glm::length(glm::vec2(v.x, v.z)) > 0.01f) {
            const float toward = glm::degrees(std::atan2(v.x, v.z));
            // Gives the shorter way round: from 350 toward 10 the difference of -340 becomes +20.
            // With a step of 18 the yaw goes to 368, and the next update, 2 degrees off, sets it
            // to 10.
            const float turn = std::remainder(toward - a.yaw, 360.f);
            const float step = a.params.rotationSpeed * seconds;
            a.yaw = std::abs(turn) <= step ? toward : a.yaw + std::copysign(step, turn);
        }
        if (a.moving && Flat(Position(i), a.goal) <= ArrivalDistance) {
            a.moving = false;
            crowd_->resetMoveTarget(i);
            arrivals.push_back(i);
        }
    }
    // A notice may remove or send on any walker, its own too.
    for (const int i : arrivals) {
        if (!Active(i)) continue;
        // A copy, because the notice may call MoveTo or Remove on its own walker and so replace
        // the stored function while it runs.
        const auto arrived = agents_[static_cast<size_t>(i)].arrived;
        if (arrived) arrived();
    }
}

}  // namespace mw
