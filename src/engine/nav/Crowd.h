#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtCrowd;

namespace mw {

class NavGraph;

/// How an agent walks: metres a second, degrees a second of turning, and the room it keeps from others.
struct AgentParams {
    float maxSpeed = 1;
    float rotationSpeed = 180;
    float radius = 0.5f;
    /// Steers round the walkers near it; without, it only keeps to its way.
    bool avoidOthers = true;
};

/// The walkers of one walk graph: each follows the way to its goal, steers round the others near it and turns at its
/// rotation speed toward where it goes. Reaching the goal stops the agent and calls its arrival notice once.
class Crowd {
public:
    static constexpr int MaxAgents = 512;
    static constexpr float ArrivalDistance = 0.3f;

    /// The graph must outlive the crowd.
    explicit Crowd(const NavGraph& graph);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Puts an agent on the graph near `at`, facing `yaw` degrees; -1 when the crowd is full or no node is near.
    int Add(Vec3 at, float yaw, const AgentParams& params);
    void Remove(int agent);
    /// Sends the agent toward `goal`; false when the goal is off the graph. The notice replaces any earlier one.
    bool MoveTo(int agent, Vec3 goal, std::function<void()> arrived);
    /// A speed of 0 holds the agent where it stands.
    void SetMaxSpeed(int agent, float speed);
    void SetAvoidOthers(int agent, bool avoid);
    void Stop(int agent);

    Vec3 Position(int agent) const;
    Vec3 Velocity(int agent) const;
    /// The direction the agent faces, in degrees about the vertical (0 looks along +z).
    float Yaw(int agent) const;
    bool Active(int agent) const;

    /// Moves every agent by `seconds`, then calls the notices of those that arrived.
    void Update(float seconds);

private:
    struct Agent {
        AgentParams params;
        float yaw = 0;
        Vec3 goal{0};
        bool moving = false;
        std::function<void()> arrived;
    };
    const Agent& At(int agent) const;
    Agent& At(int agent);

    const NavGraph& graph_;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    std::vector<Agent> agents_;
};

}  // namespace mw
