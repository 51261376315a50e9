#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/traffic/RideOverlay.h"

// The overlay of a ride in a helicopter or zeppelin: the view down from the cabin, stop or continue, and leave. The
// ride ends by itself when the aircraft lands.
namespace Vornhollow {

class HeliClass;

class InsideHeliMediator : public RideOverlay {
public:
    mw::Ref<mw::Label> leaveHeliText;
    mw::Ref<mw::Camera> heliCamera;
    /// The ridden figure.
    mw::Ref<HeliClass> heli;

    std::string_view TypeName() const override { return "InsideHeliMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnShow(const EventData& ed);
    void OnLeave(const EventData& ed);
    void OnAutoLeaveHeli(const EventData& ed);

    BOOST_DESCRIBE_CLASS(InsideHeliMediator, (RideOverlay), (leaveHeliText, heliCamera), (), ())

protected:
    const ButtonKeys& Keys() const override;
    std::optional<RideState> State() const override;
    bool Stopped() const override;
    void Stop() override;
    void Continue() override;
    void Leave() override;
};

}  // namespace Vornhollow
