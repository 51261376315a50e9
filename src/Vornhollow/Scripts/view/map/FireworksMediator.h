#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class BezierSplineComponent;
class Camera;
}  // namespace mw

// Notices, once per city load, that the city being played is finished, and then flies a camera of its own along the
// city's paths under fireworks until the player leaves the end screen. A city finished before it was loaded plays
// nothing.
namespace Vornhollow {

class FireworksMediator : public DefaultMediator {
public:
    static constexpr float kSwitchAt = 0.8f;
    static constexpr float kStepDistance = 0.02f;
    static constexpr float kLookAhead = 0.003f;

    std::vector<mw::Ref<mw::BezierSplineComponent>> splines;
    /// The parameter advance per second on each path.
    std::vector<float> camSpeeds;
    mw::Ref<mw::Camera> cam;
    mw::Ref<mw::GameObject> fireworks;

    std::string_view TypeName() const override { return "FireworksMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnTick(const EventData& ed);
    void Transition(const EventData& ed);
    void StopSequence(const EventData& ed);

    bool running() const { return isActive; }
    int path() const { return currentSplineIndex; }
    float parameter() const { return timer; }

    BOOST_DESCRIBE_CLASS(FireworksMediator, (DefaultMediator), (splines, camSpeeds, cam, fireworks), (), ())

protected:
    void Awake() override;
    void Update() override;

private:
    void Listen(bool start);
    void ShowFlight(bool shown);

    bool isActive = false;
    float timer = 0;
    int currentSplineIndex = 0;
    bool switching = false;
};

}  // namespace Vornhollow
