#pragma once

#include <string>

#include "Plan.h"

namespace cities {

/// Turns a checked plan into the text of its city scene: the ground, roads and pavements of the grid, shores and
/// landscape out to the horizon, every building with its scaffolding, lights and extensions, the street elements and
/// supply structures, the districts that hold them, and the views the game keeps. The same plan gives the same bytes.
class SceneWriter {
public:
    static std::string Write(const Plan& plan);
};

}  // namespace cities
