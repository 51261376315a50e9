#pragma once

#include <string>
#include <vector>

namespace cities {

/// A city plan as written: the city is a grid of square blocks with roads on the grid lines; each block holds four
/// lots (a, b at the back, c, d at the front) inside a ring of pavement. Everything a saved game refers to carries the
/// uid the plan gives it.
struct Vec3f {
    float x = 0, y = 0, z = 0;
};

struct BlockRef {
    int x = 0, z = 0;
    bool operator==(const BlockRef&) const = default;
};

struct PlanBuilding {
    int line = 0;
    int uid = 0;
    std::string operation;
    int variant = 0;
    int floors = 0;
    Vec3f size;
    int flags = 0;
    std::vector<std::string> extensions;  // short names, such as "Antenna_"
    BlockRef block;
    char lot = 'a';
};

/// A street element or supply structure: `kind` is a MapElementType name for street elements and a short name of the
/// supply table ("Deco_WaterTower_") for structures.
struct PlanElement {
    int line = 0;
    int uid = 0;
    std::string kind;
    bool supply = false;
    BlockRef block;
    char lot = 0;  // 0: on the pavement ring of the block, at the next free place
    int slot = 0;  // place on the ring or inside the lot
};

struct PlanLot {
    int line = 0;
    BlockRef block;
    char lot = 'a';
};

struct PlanDistrict {
    int line = 0;
    int uid = 0;
    int level = 0;
    std::string name;
    BlockRef from, to;  // inclusive corners
    std::vector<PlanBuilding> buildings;
    std::vector<PlanElement> elements;
    std::vector<PlanLot> parks;     // lots given over to lawn, trees and what the park lines put there
    std::vector<PlanLot> supplies;  // lots that hold supply structures
};

struct PlanShore {
    int line = 0;
    char side = 'n';  // the side of the city where the water is
    float at = 0;     // the water's edge: z for n and s, x for e and w
};

/// A road piece that opens the public transport when tapped: the middle of the road along a block's front.
struct PlanTransit {
    int line = 0;
    BlockRef block;
    std::string name;
};

struct Plan {
    std::string file;
    int city = -1;
    int style = 0;
    Vec3f cameraPosition, cameraRotation;
    float boundsMin[2] = {0, 0}, boundsMax[2] = {0, 0};
    Vec3f sun{0.54f, 0.76f, -0.36f};
    float gridX = 0, gridZ = 0;  // south-west corner of block 0 0
    int columns = 0, rows = 0;
    std::vector<PlanShore> shores;
    std::vector<PlanTransit> transits;
    std::vector<PlanDistrict> districts;
};

constexpr float BlockPitch = 60;  // road 10, pavements 3, two lots of 22
constexpr float LotSize = 22;

}  // namespace cities
