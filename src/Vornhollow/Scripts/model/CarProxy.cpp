/*
 * Puts vehicles on the lanes of the city scene, moves their figures and takes them off again.
 * SetupSplines builds the lanes from the splines and the names of their objects; BeginCarSpawning
 * fills the open ones, and OnTick later tops them up and runs the parking. What is spawned follows
 * from the wanted service list less the vehicles already on the lanes, with regular cars up to
 * maxRegularCars once the roads lack no service vehicle. A vehicle's record is shared between its
 * lane and the event listeners. None of this is written to a file; a load only resets it.
 */
#include "Vornhollow/Scripts/model/CarProxy.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/Riversidepathcalculator.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/SplineRequirements.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {
namespace {

// OnTick works on one call in five. After a reset the counter is 0, so the very first call works;
// then 5 falls to 4, 3, 2, 1 and the call that reaches 0 works again. Parking countdowns fall once
// per such round, not per tick.
constexpr int kSpawnCycleTicks = 5;
constexpr float kSpawnSpacing = 0.5f;
constexpr int kAccuracy = 3;
constexpr float kTrainLaneFactor = 3;
constexpr float kLookAhead = 0.005f;
constexpr float kTrainLookAhead = 0.00005f;
constexpr float kWaterLookUp = 10;

constexpr std::size_t kCarTypes = boost::mp11::mp_size<boost::describe::describe_enumerators<CarType>>::value;

std::size_t TypeIndex(CarType type) {
    // The enum value is used as an index, so CarType must number its kinds from 0 without gaps. A
    // value outside throws here instead of counting past the end of the array in MissingCars.
    const auto index = static_cast<std::size_t>(type);
    if (index >= kCarTypes) throw std::out_of_range("CarProxy no such vehicle type");
    return index;
}

bool Contains(std::string_view name, std::string_view flag) { return name.find(flag) != std::string_view::npos; }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The lane kinds that carry one kind of vehicle, in the order a lane is asked about them, with the line written
// when that kind is not wanted.
struct LaneKind {
    bool CarSplineData::*flag;
    CarType wanted;
    std::string_view refusal;
};
constexpr std::array<LaneKind, 4> kLaneKinds{{
    {&CarSplineData::tramOnly, CarType::TRAM, "CarProxy cant spawn non tram car on tram spline"},
    {&CarSplineData::trainOnly, CarType::TRAIN, "CarProxy cant spawn cars on train spline"},
    {&CarSplineData::sailboatOnly, CarType::SAILBOAT, "CarProxy cant spawn cars on ship spline"},
    {&CarSplineData::yachtOnly, CarType::YACHT, "CarProxy cant spawn cars on ship spline"},
}};

// Trams are absent because SpawnNextCar strikes them from the list before it draws.
bool RefusedOnRoads(CarType type) {
    return type == CarType::TRAIN || type == CarType::SAILBOAT || type == CarType::YACHT;
}

// The step along a lane for the road and boat rules: backwards on a mirror lane, three times as far on a railway.
float LaneStep(const CarProxy& proxy, const CarSplineData& sd, float deltaMovement) {
    const float step =
        sd.trainOnly ? deltaMovement * (proxy.basicMoveSpeed * kTrainLaneFactor) : deltaMovement * proxy.basicMoveSpeed;
    return sd.mirror ? -step : step;
}

}  // namespace

CarProxy& CarProxy::instance() {
    static CarProxy proxy;
    return proxy;
}

void CarProxy::ReadData(int) { Reset(); }

void CarProxy::SaveDataImmediately() { dirty = false; }

void CarProxy::Reset() {
    currentInsideCar = {};
    isPausedCurrentInsdieCar = false;
    serviceCarDistributionOrigin.reset();
    maxRegularCars = 1;
    nextSpawnTick = 0;
    splineDataList = {};
    basicMoveSpeed = 0.2f;
}

void CarProxy::SetupSplines(const std::vector<mw::Ref<mw::BezierSplineComponent>>* splines) {
    splineDataList.clear();
    if (!splines) return;
    for (const auto& spline : *splines) {
        if (!spline) continue;
        const std::string_view name = spline->gameObject().name();
        CarSplineData sd;
        sd.spline = spline;
        sd.splineReq = spline->GetComponent<SplineRequirements>();
        sd.loop = spline->localSpline().Loop();
        sd.mirror = Contains(name, "Mirror");
        sd.tramOnly = Contains(name, "Tram");
        sd.trainOnly = Contains(name, "Train");
        sd.sailboatOnly = Contains(name, "Sailboat");
        sd.yachtOnly = Contains(name, "Yacht");
        // Railways start locked like roads and wait for UnlockClosestSpline; tram and boat lanes
        // are open from the start.
        sd.locked = !(sd.tramOnly || sd.sailboatOnly || sd.yachtOnly);
        splineDataList.push_back(std::move(sd));
    }
}

CarSplineData* CarProxy::GetClosestSpline(mw::Vec3 toPos) {
    CarSplineData* closest = nullptr;
    float closestDistance = 0;
    for (CarSplineData& sd : splineDataList) {
        const auto* spline = sd.spline.TryGet();
        if (!spline) continue;
        // Distance is taken to the spline's points, not to the curve between them. On a tie the
        // earlier lane stays.
        for (const mw::BezierPoint& point : spline->World().Points()) {
            const float distance = glm::distance(point.position, toPos);
            if (closest && distance >= closestDistance) continue;
            closest = &sd;
            closestDistance = distance;
        }
    }
    return closest;
}

bool CarProxy::UnlockClosestSpline(mw::Vec3 toPos) {
    CarSplineData* sd = GetClosestSpline(toPos);
    // Just the nearest lane is considered: if it is already open or its requirements are not met,
    // no lane farther away is tried.
    if (!sd || !sd->locked || !sd->MetAllRequirements()) return false;
    sd->locked = false;
    return true;
}

void CarProxy::SetRegularCarDistribution(float cityBuildingProgress) {
    // With 3 lanes and a progress of 0.5 the lanes allow 6 and the progress 8, so the limit is 6.
    // No progress still allows 1 car, while no lanes allow 0.
    const int byLanes = 2 * static_cast<int>(splineDataList.size());
    const int byProgress = static_cast<int>(cityBuildingProgress * 15 + 1);
    maxRegularCars = std::min(byLanes, byProgress);
}

// The wanted list less, for each type, as many of its first entries as there are vehicles of it on the lanes.
std::vector<CarType> CarProxy::MissingCars() const {
    std::vector<CarType> missing;
    if (!serviceCarDistributionOrigin) return missing;
    std::array<int, kCarTypes> onLanes{};
    for (const CarSplineData& sd : splineDataList)
        for (const auto& car : sd.cars) ++onLanes[TypeIndex(car->carType)];
    for (const CarType type : *serviceCarDistributionOrigin) {
        // A vehicle on a lane covers one wanted entry at most: tram, tram, yacht with one tram
        // present leaves tram, yacht.
        int& present = onLanes[TypeIndex(type)];
        if (present > 0) {
            --present;
        } else {
            missing.push_back(type);
        }
    }
    return missing;
}

int CarProxy::CountCars(CarType type) const {
    int count = 0;
    for (const CarSplineData& sd : splineDataList)
        count += static_cast<int>(std::ranges::count(sd.cars, type, &CarData::carType));
    return count;
}

void CarProxy::SetServiceCarDistribution(std::vector<CarType> newCarDistribution) {
    for (const CarType type : newCarDistribution)
        mw::Log::Debug("CarProxy SetServiceCarDistribution {}", mw::EnumName(type));
    serviceCarDistributionOrigin = std::move(newCarDistribution);
    const std::size_t missing = MissingCars().size();
    // One regular car goes for each missing service vehicle, to make room; the new ones come later
    // through SpawnNextCar.
    for (std::size_t i = 0; i < missing; ++i)
        if (!RemoveNextRegularCar()) break;
}

bool CarProxy::RemoveNextRegularCar() {
    mw::Log::Debug("CarProxy RemoveNextRegularCar ");
    for (CarSplineData& sd : splineDataList) {
        const auto found = std::ranges::find(sd.cars, CarType::REGULAR, &CarData::carType);
        if (found == sd.cars.end()) continue;
        const std::shared_ptr<CarData> car = *found;
        LeaveBeforeRemoval(car);
        sd.cars.erase(found);
        TriggerEvent(EVENT_REMOVE_PARKING_CAR, car);
        return true;
    }
    return false;
}

void CarProxy::LeaveBeforeRemoval(const std::shared_ptr<CarData>& car) {
    if (IsInCar(car->cc.TryGet())) TriggerEvent(EVENT_AUTO_LEAVE_CAR, car);
}

bool CarProxy::SpawnNextCar(CarSplineData& sd, float progress) {
    if (sd.locked) {
        mw::Log::Debug("CarProxy SpawnNextCar1 {} is locked", sd.spline ? sd.spline->gameObject().name() : "");
        return false;
    }
    std::vector<CarType> missing = MissingCars();
    for (const LaneKind& kind : kLaneKinds) {
        if (!(sd.*kind.flag)) continue;
        if (std::ranges::find(missing, kind.wanted) != missing.end()) return AddCar(sd, kind.wanted, progress);
        mw::Log::Debug("{}", kind.refusal);
        return false;
    }
    // Trams run on their own lanes. If nothing but trams is missing, a road lane counts as served
    // and may take a regular car.
    std::erase(missing, CarType::TRAM);
    if (missing.empty()) {
        if (CountCars(CarType::REGULAR) >= maxRegularCars) return false;
        return AddCar(sd, CarType::REGULAR, progress);
    }
    // A type missing twice is in the list twice and so has two chances. A drawn train or boat is
    // not redrawn: this attempt ends without a vehicle.
    const int pick = mw::Random::Shared().Range(0, static_cast<int>(missing.size()));
    const CarType type = missing[static_cast<std::size_t>(pick)];
    if (RefusedOnRoads(type)) {
        mw::Log::Debug("CarProxy cant spawn ships, trains on streets.");
        return false;
    }
    return AddCar(sd, type, progress);
}

bool CarProxy::AddCar(CarSplineData& sd, CarType type, float progress) {
    auto car = std::make_shared<CarData>();
    car->carType = type;
    car->progress = progress;
    car->parkingTickCountdown = TICKS_PARKING_TIME;
    // The record joins the lane before the event, so listeners find it there. It has no figure
    // yet: cc must be set before a movement rule runs, as those turn and place the figure
    // directly.
    sd.cars.push_back(car);
    TriggerEvent(EVENT_SPAWN_CAR, car);
    return true;
}

void CarProxy::BeginCarSpawning() {
    for (std::size_t lane = 0; lane < splineDataList.size(); ++lane) {
        if (splineDataList[lane].locked) continue;
        while (splineDataList[lane].cars.size() < MAX_CAR_PER_SPLINE) {
            CarSplineData& sd = splineDataList[lane];
            // The first vehicle stands at 0, the second at 0.5. A refused spawn ends the whole
            // fill, later lanes included; OnTick goes on from there.
            if (!SpawnNextCar(sd, kSpawnSpacing * static_cast<float>(sd.cars.size()))) return;
        }
    }
}

void CarProxy::OnTick() {
    if (--nextSpawnTick > 0) return;
    nextSpawnTick = kSpawnCycleTicks;
    // By index: the listeners of the events below may reach back into the model.
    for (std::size_t lane = 0; lane < splineDataList.size(); ++lane) {
        if (splineDataList[lane].locked) continue;
        if (splineDataList[lane].cars.size() <= 1) SpawnNextCar(splineDataList[lane], 0);
        RunParkingCycle(lane);
    }
}

void CarProxy::RunParkingCycle(std::size_t lane) {
    for (std::size_t i = 0; i < splineDataList[lane].cars.size(); ++i) {
        const std::shared_ptr<CarData> car = splineDataList[lane].cars[i];
        if (car->userStopped) continue;
        if (car->isParking) {
            if (--car->parkingTickCountdown > 0) continue;
            LeaveBeforeRemoval(car);
            auto& cars = splineDataList[lane].cars;
            // The leave event may have changed the list, so the vehicle is looked up again instead
            // of being erased by its index.
            if (const auto found = std::ranges::find(cars, car); found != cars.end()) cars.erase(found);
            TriggerEvent(EVENT_REMOVE_PARKING_CAR, car);
            return;
        }
        // Cars and boats get here at the end of an open lane. UpdateCarPosition wraps the progress
        // on a loop and UpdateTrainPosition restarts it at 0, so those vehicles do not park.
        if (car->progress > 1) {
            car->parkingTickCountdown = TICKS_PARKING_TIME;
            car->isParking = true;
            LeaveBeforeRemoval(car);
        }
    }
}

void CarProxy::RemoveSpline(const mw::BezierSplineComponent* spline) {
    if (!spline) return;
    const auto found = std::ranges::find_if(splineDataList,
                                            [spline](const CarSplineData& sd) { return sd.spline.TryGet() == spline; });
    if (found == splineDataList.end()) return;
    // Taking the vehicles out first lets the lane be erased before the events, so listeners meet a
    // model without it.
    const std::vector<std::shared_ptr<CarData>> cars = std::move(found->cars);
    splineDataList.erase(found);
    for (const auto& car : cars) {
        LeaveBeforeRemoval(car);
        TriggerEvent(EVENT_REMOVE_PARKING_CAR, car);
    }
}

std::shared_ptr<CarData> CarProxy::GetCarDataByCarObj(const CarClass* cc) const {
    // Without this check a null would match the first vehicle whose figure is not set.
    if (!cc) return nullptr;
    for (const CarSplineData& sd : splineDataList)
        for (const auto& car : sd.cars)
            if (car->cc.TryGet() == cc) return car;
    return nullptr;
}

// The three movement rules run once a frame for every vehicle: they allocate nothing, and a failing move leaves the
// figure where it was.

bool CarProxy::MoveAlongLane(CarData& car, const CarSplineData& sd, float step, mw::Vec3& reached,
                             std::string_view failure) {
    try {
        // MoveAlong also advances car.progress, which is why callers test it for passing 0 or 1
        // afterwards.
        reached = sd.spline->MoveAlong(car.progress, step, kAccuracy);
        return true;
    } catch (const std::exception& e) {
        if (failure.empty()) {
            mw::Log::Error("{} - passed deltaMov {}, progress {}", e.what(), mw::FloatText(step),
                           mw::FloatText(car.progress));
        } else {
            mw::Log::Error("{}{}{}", e.what(), failure, mw::FloatText(car.progress));
        }
        return false;
    }
}

void CarProxy::UpdateCarPosition(CarData& car, const CarSplineData& sd, float deltaMovement) {
    car.progress = Clamp01(car.progress);
    mw::Vec3 reached;
    if (!MoveAlongLane(car, sd, LaneStep(*this, sd, deltaMovement), reached)) return;
    if (sd.loop) {
        // 1.02 becomes 0.02 and -0.02 becomes 0.98, so the car goes round. On an open lane the
        // progress may stay above 1, which RunParkingCycle waits for.
        if (car.progress > 1) car.progress -= 1;
        if (car.progress < 0) car.progress += 1;
    }
    mw::Transform& figure = car.cc->transform();
    // The figure turns before it moves. At the lane's end the look point is clamped to 1, and from
    // that very spot LookAt would have no direction. The half turn makes a car on a mirror lane
    // face backwards along the lane, the way it travels.
    figure.LookAt(sd.spline->GetPoint(Clamp01(car.progress + kLookAhead)));
    if (sd.mirror) figure.Rotate({0, 180, 0});
    figure.SetPosition(reached);
}

void CarProxy::UpdateTrainPosition(CarData& car, const CarSplineData& sd, float deltaMovement) {
    car.progress = Clamp01(car.progress);
    float step = 0;
    if (PlayerProxy::instance().GetCityIndex() == 3) {
        // In this city the calculator gives the whole step; the movement and the mirror sign are
        // applied in the other branch, which also leaves out the railway factor of LaneStep.
        step = Riversidepathcalculator::TrainMove(car, sd);
    } else {
        step = deltaMovement * basicMoveSpeed;
        if (sd.mirror) step = -step;
    }
    mw::Vec3 reached;
    if (!MoveAlongLane(car, sd, step, reached, " - passed deltaMov , progress ")) return;
    if (car.progress > 1) car.progress = 0;
    mw::Transform& figure = car.cc->transform();
    figure.LookAt(sd.spline->GetPoint(Clamp01(car.progress + kTrainLookAhead)));
    figure.SetPosition(reached);
}

void CarProxy::UpdateYachtPosition(CarData& car, const CarSplineData& sd, float deltaMovement) {
    car.progress = Clamp01(car.progress);
    mw::Vec3 reached;
    if (!MoveAlongLane(car, sd, LaneStep(*this, sd, deltaMovement), reached)) return;
    mw::Transform& figure = car.cc->transform();
    const mw::Vec3 look = sd.spline->GetPoint(Clamp01(car.progress + kLookAhead));
    const mw::Vec3 up = look + mw::Vec3(0, kWaterLookUp, 0);
    // Just the heading comes from the look direction; pitch and roll are both the rocking angle,
    // so the boat tilts on two axes at once.
    const float heading = mw::ToEuler(mw::LookRotation(look - figure.position(), up)).y;
    Bob(car);
    figure.SetEulerAngles({car.lastMotionUp, heading, car.lastMotionUp});
    figure.SetPosition(reached);
}

// A boat rocks between about -3 and 4 degrees, quickest when level: each band it is inside adds one more nudge.
void CarProxy::Bob(CarData& car) {
    constexpr float kNudge = 0.03f;
    // Rising from 0 adds 0.09 per call, from 2.5 it adds 0.06 and from 3.5 only 0.03; past 4 the
    // boat turns. Falling goes by 0.09, then by 0.06 below -2, and turns past -3.
    if (car.waterMotionUp) {
        if (car.lastMotionUp < 2) car.lastMotionUp += kNudge;
        if (car.lastMotionUp < 3) car.lastMotionUp += kNudge;
        if (car.lastMotionUp < 4) car.lastMotionUp += kNudge;
        if (car.lastMotionUp > 4) car.waterMotionUp = false;
        return;
    }
    if (car.lastMotionUp > -2) car.lastMotionUp -= kNudge;
    if (car.lastMotionUp > -3) car.lastMotionUp -= kNudge;
    if (car.lastMotionUp > -4) car.lastMotionUp -= kNudge;
    if (car.lastMotionUp < -3) car.waterMotionUp = true;
}

}  // namespace Vornhollow
