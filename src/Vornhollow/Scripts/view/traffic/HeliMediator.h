#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class BezierSplineComponent;
}

// Shows the aircraft of the city: hands the flight paths to the aircraft model, makes the figures, runs and stops
// their rotors, and flies every aircraft along its path once a frame.
namespace Vornhollow {

class HeliClass;
struct HeliData;

class HeliMediator : public DefaultMediator {
public:
    std::vector<mw::Ref<HeliClass>> heliTemplates;
    std::vector<mw::Ref<mw::BezierSplineComponent>> splines;

    std::string_view TypeName() const override { return "HeliMediator"; }

    void OnProxyDidSetup(const EventData& ed);
    void OnStartUpMediator(bool start) override;
    void OnSettings(const EventData& ed);
    void OnSpawnHeli(const EventData& ed);
    void OnPauseHeli(const EventData& ed);
    void OnResumeHeli(const EventData& ed);
    void OnChangeSpeedUp(const EventData& ed);

    BOOST_DESCRIBE_CLASS(HeliMediator, (DefaultMediator), (heliTemplates), (), ())

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowByVehiclesSetting();
    static void SwitchRotors(const HeliData& heli, bool running);
};

}  // namespace Vornhollow
