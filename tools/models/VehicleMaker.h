#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace mw::models {

class Catalogue;
class MeshKit;

/// A part of a vehicle that turns on its own: a wheel, a rotor or a propeller. Its mesh is centred on its own origin,
/// which sits at `pivot` in the vehicle's space, and it turns about `axis` (a local axis).
struct TurningPart {
    std::string mesh;
    Vec3 pivot{0};
    Vec3 axis{1, 0, 0};
    /// Radius of a wheel, so that it can be turned as fast as it rolls; 0 for rotors and propellers.
    float radius = 0;
};

/// One vehicle the traffic can show: its body and turning parts, each its own model file, and where the rider's eye
/// is. `kind` is the name of the vehicle's type as the game knows it (`TAXI`, `NEWS`, ...).
struct VehicleLook {
    std::string kind;
    std::string body;
    std::vector<TurningPart> parts;
    /// The driver's or pilot's eye in the vehicle's space, looking along +z.
    Vec3 eye{0};
};

/// Cars, vans, buses, the tram, the train, boats and aircraft, each on the ground (boats on the water line) at its
/// origin, driving towards +z. Bodies and their wheels or rotors are separate files so that the scene can turn them.
class VehicleMaker {
public:
    static void AddTo(Catalogue& catalogue);

    /// Every road, rail and water vehicle of a city style (0 to 3), several looks of a kind where the style has them.
    static std::vector<VehicleLook> Fleet(int style);
    /// The aircraft: the news and service helicopters and the zeppelin.
    static std::vector<VehicleLook> Aircraft();
    /// The faces of a body, as its file holds them.
    static void Body(const std::string& body, MeshKit& kit);
};

}  // namespace mw::models
