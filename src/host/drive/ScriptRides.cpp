// The moving vehicles and aircraft as a script reaches them: a tap on the figure of one of a kind, as a player taps
// a car going by, and the way out of a ride.

#include <cmath>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Probe.h"
#include "engine/scene/TouchCamera.h"
#include "engine/scene/TouchInputController.h"
#include "host/drive/ScriptPlayer.h"

namespace mw {
namespace {

using Vornhollow::CarProxy;
using Vornhollow::HeliProxy;

// Longer than the fade to black and back that leads into a ride.
constexpr double kFadeSeconds = 2.5;

// The kind an object's figure shows, by its type's name, and whether it is on its way; none for other objects.
struct Figure {
    std::string_view kind;
    bool aircraft = false;
    bool moving = false;
};

bool OfKind(const Figure& figure, std::string_view kind) {
    return kind == "any" || (kind == "aircraft" && figure.aircraft) || figure.kind == kind;
}

std::optional<Figure> FigureOf(const GameObject& object) {
    if (const auto* car = object.GetComponent<Vornhollow::CarClass>()) {
        const auto data = CarProxy::instance().GetCarDataByCarObj(car);
        return Figure{EnumName(car->type), false, data && !data->isParking && !data->userStopped};
    }
    if (const auto* heli = object.GetComponent<Vornhollow::HeliClass>()) {
        const auto data = HeliProxy::instance().GetDataByHeli(heli);
        return Figure{EnumName(heli->type), true, data && !data->isParking && !data->userStopped};
    }
    // A person on the pavement, while registered: walking or standing, a player may tap it.
    if (const auto* person = object.GetComponent<Vornhollow::PeoplePresentation>()) {
        const bool walking = person->data && Vornhollow::PeopleProxy::instance().GetPeopleData(person->GetPeopleUid());
        return Figure{EnumName(person->GetPeopleType()), false, walking};
    }
    return std::nullopt;
}

}  // namespace

std::vector<GameObject*> ScriptPlayer::MovingFigures(std::string_view kind) {
    std::vector<GameObject*> found;
    for (const BoxCollider* collider : Physics::Colliders()) {
        GameObject& object = collider->gameObject();
        if (!object.activeInHierarchy()) continue;
        const auto figure = FigureOf(object);
        if (figure && figure->moving && OfKind(*figure, kind)) found.push_back(&object);
    }
    return found;
}

// An aircraft flies high over the point below it: the camera is moved along its own line of sight through the figure,
// so that the figure, not the ground under it, comes to the middle of the view.
std::optional<Vec2> ScriptPlayer::RevealFigure(GameObject& figure) {
    auto& screen = Vornhollow::ScreenProxy::instance();
    auto* map = screen.mtc.TryGet();
    auto* view = screen.mainCamera.TryGet();
    auto* collider = figure.GetComponent<BoxCollider>();
    if (!map || !view || !collider) return std::nullopt;
    const Vec3 forward = map->transform().forward();
    if (forward.y > -1e-3f) return std::nullopt;
    const Vec3 centre = collider->bounds().Center();
    map->CenterOn(centre + forward * ((map->groundHeight - centre.y) / forward.y));
    // The figure moves on while the camera settles, and may be gone after it.
    const Ref settled(collider);
    Frame();
    collider = settled.TryGet();
    if (!collider) return std::nullopt;
    const Vec3 place = view->WorldToScreenPoint(collider->bounds().Center());
    const auto& over = TouchInputController::IsOverInterface();
    if (place.z <= 0 || !OnScreen(Vec2(place)) || (over && over(Vec2(place)))) return std::nullopt;
    return Vec2(place);
}

bool ScriptPlayer::Riding() { return CarProxy::instance().IsInCar() || HeliProxy::instance().IsInHeli(); }

std::optional<Vec2> ScriptPlayer::RideWayOut() {
    for (const auto& item : Probe::pressables())
        if (!item.covered && item.path.starts_with("RideCanvas/") && item.path.ends_with("/Leave") &&
            OnScreen(item.area.Center()))
            return item.area.Center();
    return std::nullopt;
}

void ScriptPlayer::CheckRideCanBeLeft() {
    // A popup over the ride has its own way out, and the black of the fade into a seat lifts after a while.
    const auto stuck = [] { return Riding() && !Vornhollow::DefaultPopup::modalPopup.TryGet() && !RideWayOut(); };
    if (!stuck()) return;
    Frames(static_cast<std::int64_t>(std::llround(kFadeSeconds / DriveClock::kFrameSeconds)));
    if (stuck()) throw ScriptStepFailed("a ride shows no way back to the city");
}

void ScriptPlayer::TapVehicle(const ScriptStep& step) {
    RequireRunning("tap-vehicle");
    const auto figures = MovingFigures(step.text);
    if (figures.empty()) throw ScriptStepFailed(fmt::format("no {} is on its way", step.text));
    // The first that the camera can bring into view, as a player would pick one within reach.
    for (GameObject* figure : figures)
        if (const auto place = RevealFigure(*figure)) return PressAt(*place);
    throw ScriptStepFailed(
        fmt::format("none of the {} {} on their way can be brought clear of the interface", figures.size(), step.text));
}

}  // namespace mw
