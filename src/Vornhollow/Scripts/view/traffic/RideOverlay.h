#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Math.h"

namespace mw {
class Button;
class Camera;
class Label;
class RectTransform;
}  // namespace mw

// What the four ride overlays share: a stop/continue button and a leave button at the foot of the screen, above the
// part a notch or home bar covers, and the riding camera, which sits inside the ridden figure while the overlay shows
// and waits under the overlay's content otherwise.
namespace Vornhollow {

class RideOverlay : public DefaultMediator {
public:
    mw::Ref<mw::Label> stopContinueText;
    mw::Ref<mw::Button> stopContinueButton;

    std::string_view TypeName() const override { return "RideOverlay"; }

    void SetSafeArea();
    /// Parked or landed: the button is off and says so; else it offers to continue a stopped ride or stop a moving one.
    void UpdateButtonText();
    void OnStopContinueButton();
    void OnLeaveButton();

    /// The button's texts while parked or landed, while stopped and while moving.
    struct ButtonKeys {
        std::string_view parking;
        std::string_view stopped;
        std::string_view moving;
    };
    /// The state of the ridden figure's record.
    struct RideState {
        bool parking = false;
        bool userStopped = false;
    };

    BOOST_DESCRIBE_CLASS(RideOverlay, (DefaultMediator),
                         (stopContinueText, stopContinueButton, OnStopContinueButton, OnLeaveButton), (), ())

protected:
    // What differs between a vehicle and an aircraft: its model and its leave command.
    virtual const ButtonKeys& Keys() const = 0;
    /// The ridden figure's record; none while no ride runs.
    virtual std::optional<RideState> State() const = 0;
    virtual bool Stopped() const = 0;
    virtual void Stop() = 0;
    virtual void Continue() = 0;
    virtual void Leave() = 0;

    /// Takes the content's rectangle at a start-up signal.
    void TakeContentTransform();
    /// Puts the camera inside `figure` at `camPos`, turned by `pitch` degrees down, and draws the ride through it.
    void ShowRide(mw::Camera& camera, mw::GameObject& figure, mw::Vec3 camPos, float pitch);
    /// Hides the content and puts the camera back under it, switched off.
    void HideRide(const mw::Ref<mw::Camera>& camera);
    static void SwitchOff(const mw::Ref<mw::Camera>& camera);

private:
    mw::Ref<mw::RectTransform> contentTransform;
};

}  // namespace Vornhollow
