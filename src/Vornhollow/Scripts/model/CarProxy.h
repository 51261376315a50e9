#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/CarData.h"
#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "engine/core/Math.h"

namespace mw {
class BezierSplineComponent;
}

namespace Vornhollow {

class CarClass;

/// The road, rail and water traffic of the loaded city: its lanes, the vehicles on each, the special vehicles the
/// city should show (service cars, bought transit, the ice-cream and TV vans) and the cap on ordinary cars. The tick
/// adds, parks and removes vehicles; the vehicle view moves them. It also knows which vehicle the player rides.
/// Nothing of it is saved.
class CarProxy : public DefaultProxy {
public:
    static CarProxy& instance();
    void Renew() override { *this = CarProxy(); }

    static constexpr int MAX_CAR_PER_SPLINE = 2;
    static constexpr int TICKS_PARKING_TIME = 5;

    /// Carries the ridden mw::Ref<CarClass>.
    static inline const std::string EVENT_ENTER_INSIDE_CAR = "EVENT_ENTER_INSIDE_CAR";
    static inline const std::string EVENT_LEAVE_INSIDE_CAR = "EVENT_LEAVE_INSIDE_CAR";
    static inline const std::string EVENT_ENTER_INSIDE_TRAIN = "EVENT_ENTER_INSIDE_TRAIN";
    static inline const std::string EVENT_LEAVE_INSIDE_TRAIN = "EVENT_LEAVE_INSIDE_TRAIN";
    static inline const std::string EVENT_ENTER_INSIDE_SHIP = "EVENT_ENTER_INSIDE_SHIP";
    static inline const std::string EVENT_LEAVE_INSIDE_SHIP = "EVENT_LEAVE_INSIDE_SHIP";
    /// Both carry the ridden mw::Ref<CarClass>.
    static inline const std::string EVENT_PAUSE_CAR = "EVENT_PAUSE_CAR";
    static inline const std::string EVENT_RESUME_CAR = "EVENT_RESUME_CAR";
    /// These carry the std::shared_ptr<CarData>.
    static inline const std::string EVENT_AUTO_LEAVE_CAR = "EVENT_AUTO_LEAVE_CAR";
    static inline const std::string EVENT_REMOVE_PARKING_CAR = "EVENT_REMOVE_PARKING_CAR";
    static inline const std::string EVENT_SPAWN_CAR = "EVENT_SPAWN_CAR";

    mw::Ref<CarClass> currentInsideCar;
    bool isPausedCurrentInsdieCar = false;
    std::vector<CarSplineData> splineDataList;
    float basicMoveSpeed = 0.2f;
    /// The special vehicles wanted, one entry a vehicle; none until the first mix update.
    std::optional<std::vector<CarType>> serviceCarDistributionOrigin;
    int maxRegularCars = 1;
    int nextSpawnTick = 0;

    void ReadData(int cityIndex);
    void SaveDataImmediately() override;
    void Reset();

    // Lanes and the mix.
    void SetupSplines(const std::vector<mw::Ref<mw::BezierSplineComponent>>* splines);
    CarSplineData* GetClosestSpline(mw::Vec3 toPos);
    bool UnlockClosestSpline(mw::Vec3 toPos);
    void SetRegularCarDistribution(float cityBuildingProgress);
    void SetServiceCarDistribution(std::vector<CarType> newCarDistribution);
    /// Takes the first ordinary car off its lane; false when there is none.
    bool RemoveNextRegularCar();
    void RemoveSpline(const mw::BezierSplineComponent* spline);

    // Spawning and the tick.
    void OnTick();
    void BeginCarSpawning();
    bool SpawnNextCar(CarSplineData& sd, float progress);

    // Movement, once a frame, by the vehicle view.
    void UpdateCarPosition(CarData& car, const CarSplineData& sd, float deltaMovement);
    void UpdateTrainPosition(CarData& car, const CarSplineData& sd, float deltaMovement);
    void UpdateYachtPosition(CarData& car, const CarSplineData& sd, float deltaMovement);

    std::shared_ptr<CarData> GetCarDataByCarObj(const CarClass* cc) const;
    std::shared_ptr<CarData> GetCurrentCarData() const;

    // Riding along.
    bool IsInCar() const;
    bool IsInCar(const CarClass* cc) const;
    bool IsPaused() const;
    bool EnterInsideCar(const mw::Ref<CarClass>& cc);
    bool LeaveInsideCar();
    void PauseCar(const mw::Ref<CarClass>& cc);
    void ResumeCar(const mw::Ref<CarClass>& cc);

private:
    CarProxy() = default;

    /// The wanted special vehicles less one entry for each vehicle of its type on any lane.
    std::vector<CarType> MissingCars() const;
    int CountCars(CarType type) const;
    bool AddCar(CarSplineData& sd, CarType type, float progress);
    void RunParkingCycle(std::size_t lane);
    /// Ends the ride first when the player rides the vehicle about to go.
    void LeaveBeforeRemoval(const std::shared_ptr<CarData>& car);
    /// Moves the vehicle `step` metres along its lane into `reached`; on a failure, logs it and gives false. An empty
    /// `failure` writes the step into the line.
    static bool MoveAlongLane(CarData& car, const CarSplineData& sd, float step, mw::Vec3& reached,
                              std::string_view failure = {});
    static void Bob(CarData& car);
};

}  // namespace Vornhollow
