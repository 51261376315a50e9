#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Model.h"

namespace mw::models {

/// Makes the buildings: one shape for each building operation, in the four city styles (0 brownstones and towers,
/// 1 art deco, 2 the East Asian quarter, 3 the riverside) and several variants of size, floors and palette. Every
/// model stands on a 22 m lot with its origin at the lot's centre on the ground and its front towards +z.
class BuildingMaker {
public:
    /// The operations that have buildings, by their names in the game.
    static const std::vector<std::string>& Operations();
    /// How many variants an operation has in each city.
    static int Variants(std::string_view operation);
    /// The model of `operation` in `city` (0 to 3), variant `variant`.
    static Model Make(std::string_view operation, int city, int variant);
    /// The lit windows of a building: its window panes in warm light, a hair in front of them, to lay over it.
    static Model Lights(const Model& building);
};

}  // namespace mw::models
