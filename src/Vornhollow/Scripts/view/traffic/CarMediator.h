#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class BezierSplineComponent;
}

// Shows the traffic of the city: hands its lanes to the vehicle model, makes and removes the vehicle figures as the
// model adds and removes vehicles, and moves every figure along its lane once a frame.
namespace Vornhollow {

class CarClass;

class CarMediator : public DefaultMediator {
public:
    /// The vehicles the figures are copied from, several for a kind where the city has several looks.
    std::vector<mw::Ref<CarClass>> carTemplates;
    /// The lanes handed to the model, in the scene's order.
    std::vector<mw::Ref<mw::BezierSplineComponent>> splines;

    std::string_view TypeName() const override { return "CarMediator"; }

    void OnProxyDidSetup(const EventData& ed);
    void OnStartUpMediator(bool start) override;
    void OnSettings(const EventData& ed);
    void OnSpawnCar(const EventData& ed);
    void OnRemoveCar(const EventData& ed);
    /// One of the templates of that kind, at random; none, with an error line, when the scene has none.
    CarClass* GetCarTemplateByType(CarType ct) const;
    /// Moves every vehicle on its lane by `dt` seconds of this frame.
    void MoveCars(float dt);

    BOOST_DESCRIBE_CLASS(CarMediator, (DefaultMediator), (carTemplates), (), ())

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ListenToModels(bool start);
    void ShowBySetting();
};

}  // namespace Vornhollow
