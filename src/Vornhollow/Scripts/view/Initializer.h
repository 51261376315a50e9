#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class GameObject;
class TouchInputController;
}  // namespace mw

// The root of the main scene, alive for the whole run: it sets the game up, then every frame steps the frame timer,
// counts down to the next game tick and hands the taps of the touch camera to the map; it takes the city to the
// background and back when the app pauses, resumes or quits.
namespace Vornhollow {

class TickCmd;

class Initializer : public mw::Component {
public:
    Initializer();
    Initializer(const Initializer& other);
    ~Initializer() override;

    /// The touch camera's input, whose taps come to OnPickItem.
    mw::Ref<mw::TouchInputController> touchInput;

    /// 0 until the first frame ran the second phase of the set-up.
    int tickCnt = 0;
    /// Seconds of game time to the next tick; 0 at first, so the first tick runs on the first frame allowed to.
    float nextTickCall = 0;
    std::optional<std::vector<mw::Ref<mw::GameObject>>> hits;
    int sumDeltaTimeTicks = 0;
    float sumDeltaTime = 0;
    std::unique_ptr<TickCmd> tickCmd;

    std::string_view TypeName() const override { return "Initializer"; }

    /// Once per object that a tap hit.
    void OnPickItem(mw::GameObject& hit);

    BOOST_DESCRIBE_CLASS(Initializer, (mw::Component), (touchInput), (), ())

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static bool CityLoadedAndSetup();
    static bool IsAppPaused();
    void Tick();
    void HandleTaps();
};

}  // namespace Vornhollow
