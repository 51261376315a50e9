#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mw {
class Crowd;
}

// The walking of a person's figure: an agent of the city's crowd that follows the way to its goal, the requests for
// that way, and the steering round other walkers. They work on the path finder's current crowd; an agent of a crowd
// that was replaced (another city loaded) is forgotten.
namespace Vornhollow {

/// Asks the path finder for a way; the answer comes on a later frame, and never once the figure is gone.
class Seeker : public mw::Component {
public:
    using Answer = std::function<void(const std::optional<std::vector<mw::Vec3>>&)>;

    std::string_view TypeName() const override { return "Seeker"; }

    /// False, asking nothing, while the seeker is disabled.
    bool StartPath(mw::Vec3 from, mw::Vec3 to, Answer answer);

    BOOST_DESCRIBE_CLASS(Seeker, (mw::Component), (), (), ())
};

/// The path-following agent: while enabled, the figure stands where its agent walks and faces where it goes. One that
/// others keep from the end of its way (a door where someone stands) arrives when it comes to a halt a body's width
/// from it.
class PeopleOnPath : public mw::Component {
public:
    /// Metres a second; 0 holds the figure where it stands.
    float maxSpeed = 1;
    /// Degrees a second.
    float rotationSpeed = 180;
    float radius = 0.5f;
    /// Steers round other walkers.
    bool avoidOthers = true;
    /// Called once when the agent reaches the end of its way.
    std::function<void()> CallbackOnDestinationReached;

    std::string_view TypeName() const override { return "PeopleOnPath"; }

    /// Sends the agent along the way's corners to its last; false when there is no agent or the end is off the graph.
    bool SetPath(const std::vector<mw::Vec3>& corners);
    void SetMaxSpeed(float speed);
    void SetAvoidOthers(bool avoid);
    /// The agent's arrival notice.
    void OnTargetReached();
    /// Whether an agent walks for this figure on the current crowd.
    bool HasAgent() const;

    BOOST_DESCRIBE_CLASS(PeopleOnPath, (mw::Component), (maxSpeed, rotationSpeed, radius), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    mw::Crowd* LiveCrowd() const;
    void Join();
    void Leave();

    mw::Crowd* crowd_ = nullptr;
    int agent_ = -1;
    /// Where the way ends, while the agent walks toward it.
    std::optional<mw::Vec3> goal_;
};

/// The figure's local avoidance: while enabled, its agent steers round the walkers near it.
class LocalAvoidance : public mw::Component {
public:
    std::string_view TypeName() const override { return "LocalAvoidance"; }

    BOOST_DESCRIBE_CLASS(LocalAvoidance, (mw::Component), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vornhollow
