/*
 * Gives the vehicles of CarProxy their figures and moves them every frame. Once the proxies are
 * set up, the splines found in the scene go to CarProxy; starting the mediator then subscribes to
 * its events and begins the spawning. Each spawn event gets a figure copied from a random template
 * of its type, and the car data keeps a reference to it in cc. Update walks the cars of each
 * spline and lets the movement rule of their type advance them.
 */
#include "Vornhollow/Scripts/view/traffic/CarMediator.h"

#include <array>

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CarMediator);

namespace {

// Frame time, game speed and this give a vehicle's distance for the frame.
constexpr float kFrameDistance = 50;

using MoveRule = void (CarProxy::*)(CarData&, const CarSplineData&, float);

// Pairs a vehicle type with the CarProxy method that moves it and a factor on the distance.
struct Movement {
    CarType type;
    MoveRule rule;
    float factor;
};
// Every other type takes the road rule at the common speed.
constexpr std::array<Movement, 4> kMovements{{
    {CarType::TRAM, &CarProxy::UpdateCarPosition, 0.8f},
    {CarType::TRAIN, &CarProxy::UpdateTrainPosition, 1.6f},
    {CarType::SAILBOAT, &CarProxy::UpdateYachtPosition, 0.4f},
    {CarType::YACHT, &CarProxy::UpdateYachtPosition, 0.4f},
}};
constexpr Movement kRoadMovement{CarType::REGULAR, &CarProxy::UpdateCarPosition, 1};

const Movement& MovementOf(CarType type) {
    for (const Movement& movement : kMovements)
        if (movement.type == type) return movement;
    return kRoadMovement;
}

// Without settings the cars count as hidden.
bool CarsShown() {
    const SettingsData* settings = PlayerProxy::instance().GetSettings();
    return settings && settings->settingCars;
}

}  // namespace

void CarMediator::Start() {
    auto& player = PlayerProxy::instance();
    player.StartListening(PlayerProxy::EVENT_PROXIES_DID_SETUP, {this, &CarMediator::OnProxyDidSetup});
    // The proxies may have been ready before this object started, in which case the event would be
    // missed.
    if (player.allProxiesSetup) OnProxyDidSetup(EventData::EMPTY());
}

void CarMediator::OnDestroy() {
    PlayerProxy::instance().StopListening(PlayerProxy::EVENT_PROXIES_DID_SETUP, {this, &CarMediator::OnProxyDidSetup});
    // Destruction can come without a stop, so the model events are dropped here as well.
    ListenToModels(false);
}

void CarMediator::ListenToModels(bool start) {
    PlayerProxy::instance().Listen(start, PlayerProxy::EVENT_SETTINGS_UPDATED, {this, &CarMediator::OnSettings});
    auto& cars = CarProxy::instance();
    cars.Listen(start, CarProxy::EVENT_SPAWN_CAR, {this, &CarMediator::OnSpawnCar});
    cars.Listen(start, CarProxy::EVENT_REMOVE_PARKING_CAR, {this, &CarMediator::OnRemoveCar});
}

void CarMediator::OnProxyDidSetup(const EventData&) {
    // Cleared first, so that a second setup event does not list the splines twice.
    splines.clear();
    for (auto* spline : gameObject().GetComponentsInChildren<mw::BezierSplineComponent>()) splines.emplace_back(spline);
    // The content object is searched only when this object and its children hold no spline.
    if (splines.empty() && content) {
        for (auto* spline : content->GetComponentsInChildren<mw::BezierSplineComponent>()) splines.emplace_back(spline);
    }
    CarProxy::instance().SetupSplines(&splines);
}

void CarMediator::OnStartUpMediator(bool start) {
    ListenToModels(start);
    if (start) {
        // Visibility is settled before spawning begins, so new figures appear under a parent
        // already in the right state.
        ShowBySetting();
        CarProxy::instance().BeginCarSpawning();
        return;
    }
    auto* shown = content.TryGet();
    if (!shown) return;
    shown->SetActive(false);
    // Stopping clears all figures under the content object; the car data itself is not touched
    // here.
    for (const auto& figure : shown->children()) mw::GameObject::Destroy(*figure);
}

void CarMediator::OnSettings(const EventData&) { ShowBySetting(); }

void CarMediator::ShowBySetting() {
    if (auto* shown = content.TryGet()) shown->SetActive(CarsShown());
}

void CarMediator::OnSpawnCar(const EventData& ed) {
    const auto& car = ed.DataRecord<CarData>();
    const CarClass* original = GetCarTemplateByType(car->carType);
    // Without a template or a parent no figure is made, and MoveCars passes over a car whose cc is
    // empty.
    if (!original || !content) return;
    const mw::GameObject& source = original->gameObject();
    mw::GameObject& figure = mw::GameObject::Instantiate(source, content.TryGet());
    figure.SetName(std::string(mw::EnumName(car->carType)));
    // The figure starts at the template's own place in the world, whatever the parent's transform
    // is, until a movement rule places it.
    figure.transform().SetPosition(source.transform().position());
    figure.transform().SetRotation(source.transform().rotation());
    figure.SetActive(true);
    // This reference is how MoveCars and OnRemoveCar find the figure again.
    car->cc = figure.GetComponent<CarClass>();
}

CarClass* CarMediator::GetCarTemplateByType(CarType ct) const {
    const auto matches = [ct](const mw::Ref<CarClass>& t) { return t && t->type == ct; };
    const auto count = std::ranges::count_if(carTemplates, matches);
    if (count == 0) {
        mw::Log::Error("CarMediator no car template for type {}", mw::EnumName(ct));
        return nullptr;
    }
    // The pick counts down over matching templates only. With three matches and a pick of 1, the
    // first match lowers it to 0 and the second is returned.
    auto pick = mw::Random::Shared().Range(0, static_cast<int>(count));
    for (const auto& t : carTemplates)
        if (matches(t) && pick-- == 0) return t.TryGet();
    return nullptr;
}

void CarMediator::OnRemoveCar(const EventData& ed) {
    const auto& car = ed.DataRecord<CarData>();
    // The figure may already be gone, for instance after a stop of the mediator.
    if (auto* figure = car->cc.TryGet()) mw::GameObject::Destroy(figure->gameObject());
}

void CarMediator::Update() { MoveCars(mw::Time::deltaTime()); }

void CarMediator::MoveCars(float dt) {
    auto& player = PlayerProxy::instance();
    // While cars are hidden they do not advance, so they carry on from the same place when shown
    // again.
    if (!player.allProxiesSetup || !CarsShown()) return;
    // A frame of 0.02 seconds at game speed 1 gives a distance of 1; a train then covers 1.6 and a
    // sailboat 0.4.
    const float delta = dt * static_cast<float>(player.GetSpeed()) * kFrameDistance;
    auto& cars = CarProxy::instance();
    for (const CarSplineData& sd : cars.splineDataList) {
        for (const auto& car : sd.cars) {
            // Cars without a figure, stopped by the user or parked keep their place but stay in
            // the list.
            if (!car->cc || car->userStopped || car->isParking) continue;
            const Movement& movement = MovementOf(car->carType);
            (cars.*movement.rule)(*car, sd, delta * movement.factor);
        }
    }
}

}  // namespace Vornhollow
