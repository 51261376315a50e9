#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// The kind of an object of a city scene. The value names are also icon keys ("Icons/" + name) and translation keys
/// ("Enums/" + name), so renaming one breaks content. UNDEFINED means no kind in lookups and every kind in filters.
enum class MapElementType {
    PARKING_METER = 0,
    PARKING_BUILDING = 1,
    BUILDING = 2,
    BUILDING_EXTENSION = 3,
    DECORATION = 4,
    VEGETATION = 5,
    GRASS = 6,
    ROAD = 7,
    ROAD_DECORATION = 8,
    STREETLIGHT = 9,
    CAR = 10,
    PAVEMENT = 11,
    OTHER = 12,
    STREETSIGN = 13,
    FIREHYDRANT = 14,
    TREE = 15,
    FOUNTAIN = 16,
    ARCH = 17,
    BIKE_STAND = 18,
    STATUE = 19,
    BENCH = 20,
    STANDALONE_BILLBOARD = 21,
    RESOURCE_WATER = 22,
    RESOURCE_ELECTRICITY = 23,
    RESOURCE_GARBAGE = 24,
    UNDEFINED = 25,
    SPORTS = 26,
    UMBRELLA = 27,
    SWING = 28,
};
BOOST_DESCRIBE_ENUM(MapElementType, PARKING_METER, PARKING_BUILDING, BUILDING, BUILDING_EXTENSION, DECORATION,
                    VEGETATION, GRASS, ROAD, ROAD_DECORATION, STREETLIGHT, CAR, PAVEMENT, OTHER, STREETSIGN,
                    FIREHYDRANT, TREE, FOUNTAIN, ARCH, BIKE_STAND, STATUE, BENCH, STANDALONE_BILLBOARD, RESOURCE_WATER,
                    RESOURCE_ELECTRICITY, RESOURCE_GARBAGE, UNDEFINED, SPORTS, UMBRELLA, SWING)

}  // namespace Vornhollow
