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

/// Cable poles along one side of a block, at the kerb, wired to each other; each uid is the pole's quest uid.
struct PlanPoles {
    int line = 0;
    BlockRef block;
    char side = 's';
    std::vector<int> uids;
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
    std::vector<PlanPoles> poles;
};

/// A grid line drawn wider than a road: a boulevard with a planted median, a river between two quays or a fenced
/// railway. `axis` x is a line of constant x (it runs north-south), z one of constant z; `index` counts the lines
/// from the grid's south-west corner, 0 to columns or rows. The line's extra width pushes the blocks beyond it out.
struct PlanLine {
    int line = 0;
    char axis = 'x';
    int index = 0;
    std::string kind;           // "avenue", "river" or "railway"
    std::vector<int> stations;  // railway: the blocks along it with a platform beside each track
};

/// One side of a block ('n', 'e', 's' or 'w') whose road is closed to traffic and paved for people.
struct PlanSide {
    int line = 0;
    BlockRef block;
    char side = 's';
};

/// A block outside the districts laid out as a paved square with a fountain.
struct PlanPlaza {
    int line = 0;
    BlockRef block;
};

/// A road that cuts across blocks outside the districts from one junction of the grid to another, 45 degrees off
/// the grid: `from` and `to` are grid line crossings (column line, row line).
struct PlanDiagonal {
    int line = 0;
    BlockRef from, to;
};

/// Tram tracks in the road of a grid line, along the blocks `from` to `to`.
struct PlanTram {
    int line = 0;
    char axis = 'z';
    int index = 0;
    int from = 0, to = 0;
};

/// A harbour on the city's first shore, from `from` to `to` along it: a quay with jetties and boats.
struct PlanHarbour {
    int line = 0;
    float from = 0, to = 0;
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
    std::vector<PlanLine> lines;
    std::vector<PlanSide> closed;
    std::vector<PlanPlaza> plazas;
    std::vector<PlanDiagonal> diagonals;
    std::vector<PlanTram> trams;
    std::vector<PlanHarbour> harbours;
};

constexpr float BlockPitch = 60;  // road 10, pavements 3, two lots of 22
constexpr float LotSize = 22;

}  // namespace cities
