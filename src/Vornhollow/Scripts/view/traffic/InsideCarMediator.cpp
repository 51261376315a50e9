/*
 * Fills in the ride overlay for road vehicles and serves as the base of the boat and train
 * overlays, which swap only the events, the leave text and the self-ending. An enter event carries
 * the figure, which is kept in car and passed to the model or the leave command when a button is
 * pressed. The leave event then hides the overlay.
 */
#include "Vornhollow/Scripts/view/traffic/InsideCarMediator.h"

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveCarCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(InsideCarMediator);

namespace {

// The order is that of ButtonKeys: parked, stopped, moving. A stopped car therefore offers
// car_continue.
constexpr RideOverlay::ButtonKeys kCarKeys{"car_parking", "car_continue", "car_stop"};

}  // namespace

void InsideCarMediator::Awake() {
    DefaultMediator::Awake();
    // Keeps the riding camera from drawing before the first start-up signal arrives.
    SwitchOff(carCamera);
}

const std::string& InsideCarMediator::EnterEvent() const { return CarProxy::EVENT_ENTER_INSIDE_CAR; }

const std::string& InsideCarMediator::LeaveEvent() const { return CarProxy::EVENT_LEAVE_INSIDE_CAR; }

void InsideCarMediator::OnStartUpMediator(bool start) {
    TakeContentTransform();
    auto& cars = CarProxy::instance();
    cars.Listen(start, EnterEvent(), {this, &InsideCarMediator::OnShow});
    cars.Listen(start, LeaveEvent(), {this, &InsideCarMediator::OnLeave});
    // The boat and train overlays inherit this method. If they listened as well, one event would
    // run the leave command several times.
    if (EndsRidesByItself())
        cars.Listen(start, CarProxy::EVENT_AUTO_LEAVE_CAR, {this, &InsideCarMediator::OnAutoLeaveCar});
    widget::Show(leaveCarText, PresentationUtil::Trans(LeaveKey()));
    // Runs on start and stop alike, so the overlay begins and ends hidden, with its camera back
    // under the content.
    OnLeave(EventData::EMPTY());
}

void InsideCarMediator::OnShow(const EventData& ed) {
    car = ed.Get<mw::Ref<CarClass>>();
    auto* figure = car.TryGet();
    auto* camera = carCamera.TryGet();
    if (!figure || !camera) return;
    ShowRide(*camera, figure->gameObject(), figure->camPos, 0);
    UpdateButtonText();
    SetSafeArea();
}

const RideOverlay::ButtonKeys& InsideCarMediator::Keys() const { return kCarKeys; }

std::optional<RideOverlay::RideState> InsideCarMediator::State() const {
    const auto data = CarProxy::instance().GetCurrentCarData();
    if (!data) return std::nullopt;
    return RideState{data->isParking, data->userStopped};
}

bool InsideCarMediator::Stopped() const { return CarProxy::instance().IsPaused(); }

void InsideCarMediator::Stop() { CarProxy::instance().PauseCar(car); }

void InsideCarMediator::Continue() { CarProxy::instance().ResumeCar(car); }

void InsideCarMediator::Leave() { LeaveCarCmd().Run(car); }

void InsideCarMediator::OnLeave(const EventData& /*ed*/) { HideRide(carCamera); }

// Takes the figure from the event and not from car, because the ride may belong to the boat or
// train overlay, which keeps its own car.
void InsideCarMediator::OnAutoLeaveCar(const EventData& ed) { LeaveCarCmd().Run(ed.DataRecord<CarData>()->cc); }

}  // namespace Vornhollow
