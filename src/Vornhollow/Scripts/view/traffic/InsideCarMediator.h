#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/traffic/RideOverlay.h"

// The overlay of a ride in a road vehicle or tram: the view from its seat, stop or continue, and leave. It also ends
// any road, rail or water ride whose vehicle starts parking, before the figure goes.
namespace Vornhollow {

class CarClass;

class InsideCarMediator : public RideOverlay {
public:
    mw::Ref<mw::Label> leaveCarText;
    mw::Ref<mw::Camera> carCamera;
    /// The ridden figure.
    mw::Ref<CarClass> car;

    std::string_view TypeName() const override { return "InsideCarMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnShow(const EventData& ed);
    void OnLeave(const EventData& ed);
    void OnAutoLeaveCar(const EventData& ed);

    BOOST_DESCRIBE_CLASS(InsideCarMediator, (RideOverlay), (leaveCarText, carCamera), (), ())

protected:
    void Awake() override;
    const ButtonKeys& Keys() const override;
    std::optional<RideState> State() const override;
    bool Stopped() const override;
    void Stop() override;
    void Continue() override;
    void Leave() override;
    virtual const std::string& EnterEvent() const;
    virtual const std::string& LeaveEvent() const;
    virtual std::string LeaveKey() const { return "leave_car"; }
    /// Only the road overlay ends rides by itself.
    virtual bool EndsRidesByItself() const { return true; }
};

}  // namespace Vornhollow
