#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/SplineRequirements.h"
#include "engine/core/EnumNames.h"
#include "engine/paths/BezierSplineComponent.h"

namespace Vornhollow {

/// A tiny city with lanes built in code: each lane a straight line of evenly spaced anchors, so that the lane's
/// parameter grows with the distance travelled. The vehicle model starts empty.
class TrafficTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        cars().ReadData(0);
    }

    static CarProxy& cars() { return CarProxy::instance(); }

    /// A lane from `from` to `to` in `segments` straight pieces; a loop comes back to `from` in one more.
    mw::BezierSplineComponent& AddLane(const std::string& name, mw::Vec3 from, mw::Vec3 to, int segments = 1,
                                       bool loop = false) {
        std::vector<mw::BezierPoint> anchors;
        const mw::Vec3 piece = (to - from) / static_cast<float>(segments);
        for (int i = 0; i <= segments; ++i) {
            const mw::Vec3 at = from + piece * static_cast<float>(i);
            anchors.push_back({at, at - piece / 3.0f, at + piece / 3.0f});
        }
        if (loop) {
            // The closing piece runs straight back, so both ends' handles point along it.
            anchors.back().handleOut = to + (from - to) / 3.0f;
            anchors.front().handleIn = from + (to - from) / 3.0f;
        }
        mw::GameObject& object = mw::GameObject::Create(name);
        auto& spline = object.AddComponent<mw::BezierSplineComponent>();
        spline.SetLocalSpline(mw::BezierSpline(std::move(anchors), loop));
        lanes.emplace_back(&spline);
        return spline;
    }
    /// Hands the lanes made so far to the model, in order.
    void SetupLanes() { cars().SetupSplines(&lanes); }

    CarSplineData& Lane(std::size_t index) { return cars().splineDataList.at(index); }
    static void Open(CarSplineData& sd) { sd.locked = false; }

    /// A figure for a vehicle, as the vehicle view makes one.
    CarClass& GiveFigure(CarData& car) {
        mw::GameObject& object = mw::GameObject::Create(std::string(mw::EnumName(car.carType)));
        auto& figure = object.AddComponent<CarClass>();
        figure.type = car.carType;
        car.cc = figure;
        return figure;
    }

    /// A vehicle with a figure at `progress` of a lane, open or not.
    std::shared_ptr<CarData> Put(std::size_t lane, CarType type, float progress = 0) {
        auto car = std::make_shared<CarData>();
        car->carType = type;
        car->progress = progress;
        GiveFigure(*car);
        Lane(lane).cars.push_back(car);
        return car;
    }

    /// `count` open roads, listed in order, with room for `cap` ordinary cars and nothing special wanted.
    void OpenRoads(int count, int cap) {
        for (int i = 1; i <= count; ++i) AddLane("Road_" + std::to_string(i), {0, 0, 0}, {10, 0, 0});
        SetupLanes();
        for (CarSplineData& sd : cars().splineDataList) Open(sd);
        cars().maxRegularCars = cap;
        cars().SetServiceCarDistribution({});
    }

    static std::vector<CarType> Types(const CarSplineData& sd) {
        std::vector<CarType> types;
        for (const auto& car : sd.cars) types.push_back(car->carType);
        return types;
    }

    /// Ticks until the model has run `count` more spawn cycles: one every 5 ticks, the first at the first tick.
    static void Cycles(int count) {
        for (int i = 0; i < count * 5; ++i) cars().OnTick();
    }

    std::vector<mw::Ref<mw::BezierSplineComponent>> lanes;
};

}  // namespace Vornhollow
