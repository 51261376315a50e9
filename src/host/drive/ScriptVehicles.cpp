// The moving vehicles and aircraft as a script reaches them: a tap on the figure of one of a kind, as a player taps
// a car going by, and the way out of a ride.

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Probe.h"
#include "host/drive/ScriptPlayer.h"

namespace mw {
namespace {

using Vornhollow::CarProxy;
using Vornhollow::HeliProxy;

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
    return std::nullopt;
}

}  // namespace

std::vector<ScriptPlayer::WorldPlace> ScriptPlayer::MovingFigures(std::string_view kind) {
    std::vector<WorldPlace> found;
    std::vector<std::string> paths;
    for (const BoxCollider* collider : Physics::Colliders()) {
        const GameObject& object = collider->gameObject();
        std::string path = object.Path();
        // Objects sharing a path are told apart by their order, as the camera reveals them.
        int nth = 0;
        for (const auto& earlier : paths) nth += earlier == path ? 1 : 0;
        paths.push_back(path);
        if (!object.activeInHierarchy()) continue;
        const auto figure = FigureOf(object);
        if (!figure || !figure->moving || !OfKind(*figure, kind)) continue;
        found.push_back({std::move(path), nth});
    }
    return found;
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
    // A popup over the ride has its own way out.
    if (!Riding() || Vornhollow::DefaultPopup::modalPopup.TryGet()) return;
    if (!RideWayOut()) throw ScriptStepFailed("a ride shows no way back to the city");
}

void ScriptPlayer::TapVehicle(const ScriptStep& step) {
    RequireRunning("tap-vehicle");
    const auto figures = MovingFigures(step.text);
    if (figures.empty()) throw ScriptStepFailed(fmt::format("no {} is on its way", step.text));
    PressAt(Reveal(step, figures.front().path, figures.front().nth));
}

}  // namespace mw
