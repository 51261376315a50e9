// The riding part of the vehicle model: which vehicle the player sits in, and whether the rider stopped it.

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

// Holds references, not copies, so both members must name strings that outlive the struct. The
// event names qualify because they are static members of CarProxy.
struct RideEvents {
    const std::string& enter;
    const std::string& leave;
};

RideEvents EventsFor(CarType type) {
    switch (type) {
        case CarType::TRAIN: return {CarProxy::EVENT_ENTER_INSIDE_TRAIN, CarProxy::EVENT_LEAVE_INSIDE_TRAIN};
        // Both kinds of boat share the ship events. A type without a case of its own is announced
        // as a car.
        case CarType::SAILBOAT:
        case CarType::YACHT: return {CarProxy::EVENT_ENTER_INSIDE_SHIP, CarProxy::EVENT_LEAVE_INSIDE_SHIP};
        default: return {CarProxy::EVENT_ENTER_INSIDE_CAR, CarProxy::EVENT_LEAVE_INSIDE_CAR};
    }
}

}  // namespace

std::shared_ptr<CarData> CarProxy::GetCurrentCarData() const {
    if (!IsInCar()) return nullptr;
    return GetCarDataByCarObj(currentInsideCar.TryGet());
}

bool CarProxy::IsInCar() const { return static_cast<bool>(currentInsideCar); }

bool CarProxy::IsInCar(const CarClass* cc) const { return cc && IsInCar() && currentInsideCar.TryGet() == cc; }

// The flag counts only during a ride, so this is false whenever no vehicle is ridden.
bool CarProxy::IsPaused() const { return IsInCar() && isPausedCurrentInsdieCar; }

bool CarProxy::EnterInsideCar(const mw::Ref<CarClass>& cc) {
    if (currentInsideCar) {
        mw::Log::Error("EnterInsideCar currentInsideCar already set");
        return false;
    }
    if (!cc) {
        mw::Log::Error("EnterInsideCar car is gone");
        return false;
    }
    // The ride is recorded before the event goes out, so a listener that calls IsInCar() already
    // gets true.
    currentInsideCar = cc;
    TriggerEvent(EventsFor(cc->type).enter, cc);
    return true;
}

bool CarProxy::LeaveInsideCar() {
    if (!currentInsideCar) {
        mw::Log::Error("LeaveInsideCar currentInsideCar not set");
        return false;
    }
    // Sent before the reference is cleared, because the event name depends on the ridden vehicle's
    // type. The event has no payload, but listeners can still read currentInsideCar while it runs.
    TriggerEvent(EventsFor(currentInsideCar->type).leave);
    currentInsideCar = {};
    isPausedCurrentInsdieCar = false;
    return true;
}

void CarProxy::PauseCar(const mw::Ref<CarClass>& cc) {
    if (!IsInCar()) return mw::Log::Error("PauseCar not inside a car");
    if (isPausedCurrentInsdieCar) return mw::Log::Error("PauseCar car already paused");
    // The stop is kept on the vehicle's lane record, so one that is on no lane is refused before
    // either flag changes.
    const auto car = GetCarDataByCarObj(cc.TryGet());
    if (!car) return mw::Log::Error("PauseCar car not on any lane");
    car->userStopped = true;
    isPausedCurrentInsdieCar = true;
    TriggerEvent(EVENT_PAUSE_CAR, cc);
}

void CarProxy::ResumeCar(const mw::Ref<CarClass>& cc) {
    if (!IsInCar()) return mw::Log::Error("ResumeCar not inside a car");
    if (!isPausedCurrentInsdieCar) return mw::Log::Error("ResumeCar car not paused");
    const auto car = GetCarDataByCarObj(cc.TryGet());
    if (!car) return mw::Log::Error("ResumeCar car not on any lane");
    car->userStopped = false;
    isPausedCurrentInsdieCar = false;
    TriggerEvent(EVENT_RESUME_CAR, cc);
}

}  // namespace Vornhollow
