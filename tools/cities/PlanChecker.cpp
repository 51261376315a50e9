/*
 * Checks a city plan against the rules a city must keep and throws a PlanError at the first one
 * broken. One Checker walks the plan once: Districts records which district owns each block, the
 * pass over each district claims uids and lots and counts what stands there, and City compares the
 * counts with what a whole city needs. The rules for wide lines, plazas, diagonals, trams and
 * streets run between those two, some of them on the block owners. The lanes come last, laid out
 * from a plan that has passed the rest, and can also be checked on their own.
 */
#include "PlanChecker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "CityKit.h"
#include "Lanes.h"
#include "Layout.h"
#include "PlanReader.h"
#include "Streets.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"

namespace cities {
namespace {

using Vornhollow::ElementNameUtil;
using Vornhollow::MapElementType;
using Vornhollow::ResourceTypeUtil;

// The bits of a building's flags that the game reads, one a utility.
int UtilityBits() {
    int bits = 0;
    for (const auto rt : ResourceTypeUtil::AllResources) bits = ResourceTypeUtil::GetBuildingResourceFlag(bits, rt);
    return bits;
}

// The structures a new city starts with, one for each utility.
constexpr std::array initialNames = {"Deco_WaterTower_", "Deco_Electrical_", "WWarehouse", "EWarehouse", "GGarage"};
// Building allows these operations only in two bands of levels, City wants each of them in both
// bands, and Tutorial keeps them out of the first district.
constexpr std::array departments = {"POLICEDEP", "MEDICAL", "FIREDEP"};
// The short names that the production table of the balancing knows.
constexpr std::array producing = {"Deco_WaterTank",
                                  "Deco_WaterTower_",
                                  "Deco_WaterTowerSmall_",
                                  "Deco_Electrical_",
                                  "Deco_ElectricalCoil_",
                                  "ElectricalSolarpanels",
                                  "EWind",
                                  "Wind_Turbine_",
                                  "EPole",
                                  "ECable",
                                  "ECooling_Tower",
                                  "EWarehouse",
                                  "GContainers",
                                  "GGarage",
                                  "GChimney",
                                  "Chimney",
                                  "GCrane",
                                  "GWarehouse",
                                  "TrashConverter",
                                  "WTank",
                                  "WPipe",
                                  "WChimney",
                                  "WWarehouse",
                                  "WaterPump"};

// Compares whole names, unlike the prefix test that Element makes with `initialNames`.
template <size_t N>
bool In(const std::array<const char*, N>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// The volumes allowed from one level up to the next entry's level, both bounds included.
struct VolumeRange {
    int fromLevel;
    float least, most;
};
// Must stay sorted by level, since Building searches from the back for the first entry that the
// district's level reaches: level 5 passes over 8 and takes the entry of level 4. The entry for
// level 1 makes sure that every district finds one.
constexpr std::array volumes = {VolumeRange{1, 10000, 14000}, VolumeRange{2, 10000, 24000},
                                VolumeRange{4, 14000, 40000}, VolumeRange{8, 16000, 50000}};

// Raises small volumes to 10000 and rounds the others down to whole thousands, so 20 x 37 x 20 =
// 14800 counts as 14000 and 10 x 20 x 10 = 2000 as 10000. The ranges in `volumes` are compared
// with this rounded value, not with the raw product.
float Volume(const Vec3f& size) { return std::floor(std::max(10000.f, size.x * size.y * size.z) / 1000) * 1000; }

// Anything that is not one of the three utilities comes back empty, which Element refuses for a
// supply structure.
std::string UtilityOf(std::string_view shortName) {
    switch (ElementNameUtil::GetMTypeByName(shortName)) {
        case MapElementType::RESOURCE_WATER: return "water";
        case MapElementType::RESOURCE_ELECTRICITY: return "electricity";
        case MapElementType::RESOURCE_GARBAGE: return "garbage";
        default: return {};
    }
}

// Holds one pass over one plan. The sets and counts only grow, so a second Run on the same object
// would find every uid already taken.
class Checker {
public:
    // Keeps a reference, so the plan must outlive the checker.
    explicit Checker(const Plan& plan) : plan_(plan), city_(fmt::format("City_{}", plan.city)) {}

    void Run() {
        if (plan_.city < 0 || plan_.city > 3) Fail(0, "the plan", "the city number is 0 to 3");
        if (plan_.columns <= 0 || plan_.rows <= 0) Fail(0, "the plan", "a grid line gives the blocks");
        // Has to come first: it fills the block owners that the district pass, Squares and
        // Diagonals look up, and proves that the levels run from 1, on which the choice of a
        // volume range relies.
        Districts();
        for (const auto& d : plan_.districts) District(d);
        Transits();
        WideLines();
        Squares();
        Diagonals();
        Trams();
        Roads();
        // Reads the totals that the district pass has counted, so it cannot run before that loop.
        City();
        Traffic(Lanes::Make(plan_));
    }

    // Works from the plan and the lanes it is given and uses none of the counts, which is why
    // CheckTraffic can call it without Run.
    void Traffic(const cities::Traffic& traffic) const {
        const auto& lanes = traffic.lanes;
        std::set<int> opened;
        // Collects the lane that each building opens. Nearest gives a tie to the first lane, so a
        // lane that is only ever as near as an earlier one stays out of the set and fails below if
        // it is a road or a train.
        for (const mw::Vec3& b : Lanes::BuildingPositions(plan_)) opened.insert(Lanes::Nearest(lanes, b));
        for (size_t i = 0; i < lanes.size(); ++i) {
            // Roads and trains each need a building that opens them; the tram and the boats are
            // not held to this rule.
            const bool road = lanes[i].name.starts_with("Spline_Road_");
            if ((road || lanes[i].name.find("Train") != std::string::npos) && !opened.contains(static_cast<int>(i)))
                Fail(0, lanes[i].name, "a building lies nearest to one of its control points, so that it opens");
        }
        bool first = false;
        for (const mw::Vec3& s : Lanes::InitialStructures(plan_)) {
            const int nearest = Lanes::Nearest(lanes, s);
            // Without lanes there is no index to look up; `first` then stays false and the rule
            // below fails.
            if (nearest < 0) continue;
            const auto& lane = lanes[static_cast<size_t>(nearest)];
            // One such structure is enough: the others may lie nearest to a lane of another kind
            // or to one that waits for buildings.
            first = first || (lane.name.starts_with("Spline_Road_") && lane.needs.empty());
        }
        if (!first)
            Fail(0, "the plan",
                 "a road that waits for nothing lies nearest to an initial supply structure, so that a "
                 "new city has traffic");
        Trains(lanes);
        Helipads(traffic.flights);
    }

    // Looks at the first railway of the plan and passes a plan that has none. Both ends of each
    // stop's window are tried on the lane's spline, and each must stand beside some platform; the
    // points between them are not sampled.
    void Trains(const std::vector<TrafficPath>& lanes) const {
        const auto railway =
            std::find_if(plan_.lines.begin(), plan_.lines.end(), [](const PlanLine& l) { return l.kind == "railway"; });
        if (railway == plan_.lines.end()) return;
        const std::string object = fmt::format("railway {} {}", railway->axis, railway->index);
        const auto platforms = Lanes::Platforms(plan_);
        for (const char* name : {"Spline10_Train", "Spline11_Train"}) {
            const auto lane =
                std::find_if(lanes.begin(), lanes.end(), [&](const TrafficPath& l) { return l.name == name; });
            // Fail does not return, so the lane can be used freely after this line.
            if (lane == lanes.end()) Fail(railway->line, object, fmt::format("a building beside it opens {}", name));
            for (const TrainStop& stop : Lanes::StopsOf(name))
                for (const float t : {stop.from, stop.to}) {
                    const mw::Vec3 p = lane->spline.GetPoint(t);
                    const bool beside =
                        std::any_of(platforms.begin(), platforms.end(), [&](const Platform& f) { return f.Beside(p); });
                    if (!beside)
                        Fail(railway->line, object,
                             fmt::format("the timetable of {} stops it at {} by a platform, not at {:.0f} {:.0f}", name,
                                         t, p.x, p.z));
                }
        }
    }

    void Helipads(const std::vector<TrafficPath>& flights) const {
        std::set<int> used;
        for (const Helipad& pad : Lanes::Helipads(plan_)) {
            const int flight = Lanes::NearestFlight(flights, pad.pad);
            // The distance from the pad to the nearer end of the flight, the same measure by which
            // NearestFlight chooses.
            const auto ends = [&](const TrafficPath& f) {
                const auto& points = f.spline.Points();
                return std::min(glm::length(points.front().position - pad.pad),
                                glm::length(points.back().position - pad.pad));
            };
            // The order matters: the index is tested before it is used, and a flight is marked as
            // used only once it is known to be near enough. A second pad that gets the same flight
            // fails on the insert.
            if (flight < 0 || ends(flights[static_cast<size_t>(flight)]) > 3 || !used.insert(flight).second)
                Fail(0, fmt::format("building {}", pad.building),
                     "its helipad has a flight of its own that takes off from it and lands on it");
        }
    }

private:
    [[noreturn]] void Fail(int line, std::string_view object, std::string_view rule) const {
        throw PlanError(fmt::format("{} ({}:{}): {}: {}", city_, plan_.file, line, object, rule));
    }

    // One set serves districts, buildings, elements and cable poles, so a pole cannot share its
    // uid with a building either.
    void Uid(int line, std::string_view object, int uid) {
        if (uid <= 0) Fail(line, object, "uids are positive");
        if (!uids_.insert(uid).second) Fail(line, object, "uids are distinct across districts, buildings and elements");
    }

    void Districts() {
        // Besides being a rule of its own, this keeps `levels` from being empty where its first
        // and last entries are read below.
        if (plan_.districts.size() < 11) Fail(0, "the plan", "a city has at least 11 districts");
        std::set<int> levels;
        std::set<std::string> names;
        for (const auto& d : plan_.districts) {
            const std::string object = fmt::format("district {}", d.uid);
            Uid(d.line, object, d.uid);
            if (!levels.insert(d.level).second) Fail(d.line, object, "one district a level");
            if (!names.insert(d.name).second) Fail(d.line, object, "each district has its own name");
            // Must come before the loops over the blocks, which would run zero times for swapped
            // corners and leave the district without any block.
            if (d.from.x > d.to.x || d.from.z > d.to.z)
                Fail(d.line, object, "its first block is its south-west corner");
            if (d.from.x < 0 || d.from.z < 0 || d.to.x >= plan_.columns || d.to.z >= plan_.rows)
                Fail(d.line, object, "its blocks lie on the grid");
            InsideBounds(d, object);
            for (int x = d.from.x; x <= d.to.x; ++x)
                for (int z = d.from.z; z <= d.to.z; ++z)
                    if (!blockOwner_.emplace(std::pair{x, z}, &d).second)
                        Fail(d.line, object, fmt::format("block {} {} belongs to another district", x, z));
        }
        // The levels are distinct, so a lowest of 1 and a highest equal to their number leave no
        // gap: 1, 2, 4 has three entries but a highest of 4 and fails.
        if (*levels.begin() != 1 || *levels.rbegin() != static_cast<int>(levels.size()))
            Fail(0, "the plan", "district levels run from 1 without a gap");
        // Needs the check above, since it uses the district of level 1 without testing that there
        // is one.
        StartView();
    }

    // The names that the tap handling takes for a transit road or station.
    void Transits() const {
        static constexpr std::array names = {"Road_1S", "Road_3S", "StreetBigITramStation", "Train_Station_1B",
                                             "Train_Station_2A"};
        if (plan_.transits.empty()) Fail(0, "the plan", "every city has a road piece with a transit name");
        for (const auto& t : plan_.transits) {
            // The transit name may stand anywhere in the piece's name, with other text before or
            // after it.
            if (std::none_of(names.begin(), names.end(),
                             [&](const char* n) { return t.name.find(n) != std::string::npos; }))
                Fail(t.line, t.name, "a transit road piece's name holds a transit name");
            if (t.block.x < 0 || t.block.z < 0 || t.block.x >= plan_.columns || t.block.z >= plan_.rows)
                Fail(t.line, t.name, "its block lies on the grid");
        }
    }

    bool OnGrid(BlockRef b) const { return b.x >= 0 && b.z >= 0 && b.x < plan_.columns && b.z < plan_.rows; }

    void WideLines() const {
        std::set<std::pair<char, int>> seen;
        for (const auto& l : plan_.lines) {
            const std::string object = fmt::format("{} {} {}", l.kind, l.axis, l.index);
            const int last = l.axis == 'x' ? plan_.columns : plan_.rows;
            if (l.index < 0 || l.index > last) Fail(l.line, object, fmt::format("its grid line is 0 to {}", last));
            // Layout::Along adds the width of every entry it finds, so a line given twice would
            // push the blocks beyond it out twice.
            if (!seen.insert({l.axis, l.index}).second) Fail(l.line, object, "a grid line is widened once");
            // A line of constant x runs past one block for each row, so its stations are counted
            // in rows, and those of a z line in columns.
            const int blocks = l.axis == 'x' ? plan_.rows : plan_.columns;
            for (int station : l.stations)
                if (station < 0 || station >= blocks)
                    Fail(l.line, object, fmt::format("a station stands beside a block 0 to {}", blocks - 1));
        }
        if (!plan_.harbours.empty() && plan_.shores.empty())
            Fail(plan_.harbours.front().line, "the harbour", "a harbour lies on a shore");
    }

    void Squares() const {
        for (const auto& p : plan_.plazas) {
            const std::string object = fmt::format("plaza {} {}", p.block.x, p.block.z);
            if (!OnGrid(p.block)) Fail(p.line, object, "its block lies on the grid");
            // Relies on the owners that Districts has recorded; a block without an entry belongs
            // to no district.
            if (blockOwner_.contains({p.block.x, p.block.z}))
                Fail(p.line, object, "a plaza lies outside the districts");
        }
    }

    void Diagonals() const {
        for (const auto& d : plan_.diagonals) {
            const std::string object = fmt::format("diagonal {} {} {} {}", d.from.x, d.from.z, d.to.x, d.to.z);
            const int dx = d.to.x - d.from.x, dz = d.to.z - d.from.z;
            // Layout::DiagonalBlocks counts its steps along x alone, so the equal distances have
            // to be proven before it is called. A diagonal whose two ends are the same crossing
            // fails here too, on dx = 0.
            if (dx == 0 || std::abs(dx) != std::abs(dz))
                Fail(d.line, object, "a diagonal runs at 45 degrees to the grid");
            for (const BlockRef end : {d.from, d.to})
                if (end.x < 0 || end.z < 0 || end.x > plan_.columns || end.z > plan_.rows)
                    Fail(d.line, object, "its ends are crossings of the grid");
            // These are the blocks the road cuts through, not those that it only touches at a
            // corner.
            for (const BlockRef b : Layout::DiagonalBlocks(d)) {
                if (blockOwner_.contains({b.x, b.z}))
                    Fail(d.line, object,
                         fmt::format("a diagonal crosses no district, but block {} {} is one's", b.x, b.z));
                if (std::any_of(plan_.plazas.begin(), plan_.plazas.end(),
                                [&](const PlanPlaza& p) { return p.block == b; }))
                    Fail(d.line, object, fmt::format("a diagonal crosses no plaza, but block {} {} is one", b.x, b.z));
            }
            for (int x = std::min(d.from.x, d.to.x); x <= std::max(d.from.x, d.to.x); ++x)
                if (Layout::Extra(plan_, 'x', x) > 0) Fail(d.line, object, "a diagonal crosses no wide line");
            for (int z = std::min(d.from.z, d.to.z); z <= std::max(d.from.z, d.to.z); ++z)
                if (Layout::Extra(plan_, 'z', z) > 0) Fail(d.line, object, "a diagonal crosses no wide line");
        }
    }

    void Trams() const {
        for (const auto& t : plan_.trams) {
            const std::string object = fmt::format("tram {} {}", t.axis, t.index);
            const int last = t.axis == 'x' ? plan_.columns : plan_.rows,
                      blocks = t.axis == 'x' ? plan_.rows : plan_.columns;
            // `index` is a grid line and may equal the number of columns or rows, while `from` and
            // `to` are blocks and must stay below their number. Equal ends are allowed and give
            // tracks along one block.
            if (t.index < 0 || t.index > last || t.from < 0 || t.from > t.to || t.to >= blocks)
                Fail(t.line, object, "its tracks lie on the grid");
        }
    }

    // Cars reach every junction, and every entrance, stop and closed street meets the streets.
    void Roads() const {
        const Streets streets(plan_);
        const std::vector<bool> reached = streets.Reached();
        for (const auto& p : streets.pieces()) {
            // A closed street carries no cars, so it asks nothing of its own two junctions; they
            // are still tested if an open piece meets them.
            if (p.closed) continue;
            for (int j : {p.from, p.to})
                if (!reached[static_cast<size_t>(j)]) {
                    const Vec3f at = streets.junctions()[static_cast<size_t>(j)];
                    Fail(0, fmt::format("the junction at {:.0f} {:.0f}", at.x, at.z), "the roads form one network");
                }
        }
        for (const auto& side : plan_.closed) {
            const std::string object = fmt::format("closed street {} {} {}", side.block.x, side.block.z, side.side);
            if (!OnGrid(side.block)) Fail(side.line, object, "its block lies on the grid");
            // Finds the street by the middle of the block's side; no piece there means that the
            // plan has no road at that place.
            const RoadPiece* piece = streets.PieceAt(Layout::SideMiddle(plan_, side.block, side.side));
            if (!piece) Fail(side.line, object, "a closed street is a road on land");
            if (piece->transit || piece->tram) Fail(side.line, object, "a closed street holds no stop and no tram");
        }
        for (const auto& t : plan_.transits) {
            // The stop lies on the south side, the front of its block. Transits has already shown
            // that the block is on the grid.
            const RoadPiece* piece = streets.PieceAt(Layout::SideMiddle(plan_, t.block, 's'));
            if (!piece) Fail(t.line, t.name, "its road lies on land");
            // Only names that hold "Tram", such as StreetBigITramStation, need tracks; a stop on
            // an ordinary road passes with any piece.
            if (t.name.find("Tram") != std::string::npos && !piece->tram)
                Fail(t.line, t.name, "a tram stop lies on the tram line");
        }
        for (const auto& d : plan_.districts)
            for (const auto& b : d.buildings)
                if (!streets.PieceAt(Layout::SideMiddle(plan_, b.block, Layout::LotSide(b.lot))))
                    Fail(b.line, fmt::format("building {}", b.uid), "its entrance meets a road or a paved street");
    }

    void InsideBounds(const PlanDistrict& d, std::string_view object) const {
        const Vec3f low = Layout::BlockCorner(plan_, d.from);
        const Vec3f high = Layout::BlockCorner(plan_, {d.to.x + 1, d.to.z + 1});
        if (low.x < plan_.boundsMin[0] || low.z < plan_.boundsMin[1] || high.x > plan_.boundsMax[0] ||
            high.z > plan_.boundsMax[1])
            Fail(d.line, object, "the city lies inside the camera bounds");
    }

    // The start view looks down at district 1: the ground point on the camera's axis lies inside it.
    void StartView() const {
        const auto first = std::find_if(plan_.districts.begin(), plan_.districts.end(),
                                        [](const PlanDistrict& d) { return d.level == 1; });
        const float pitch = plan_.cameraRotation.x * 3.14159265f / 180,
                    yaw = plan_.cameraRotation.y * 3.14159265f / 180;
        // Has to precede the division by the tangent: a level camera would divide by zero, and one
        // that looks up has no ground point ahead of it.
        if (pitch <= 0) Fail(0, "the camera", "the start view looks down");
        // The distance over the ground to where the view's axis meets height 0. From a height of
        // 100 at a pitch of 45 degrees it is 100; a yaw of 0 then moves the point 100 along +z, a
        // yaw of 90 the same distance along +x.
        const float reach = plan_.cameraPosition.y / std::tan(pitch);
        const float x = plan_.cameraPosition.x + std::sin(yaw) * reach,
                    z = plan_.cameraPosition.z + std::cos(yaw) * reach;
        const Vec3f low = Layout::BlockCorner(plan_, first->from);
        const Vec3f high = Layout::BlockCorner(plan_, {first->to.x + 1, first->to.z + 1});
        if (x < low.x || x > high.x || z < low.z || z > high.z)
            Fail(first->line, fmt::format("district {}", first->uid),
                 fmt::format("district 1 lies under the start view, at {:.0f} {:.0f}", x, z));
    }

    // Compares addresses, so `d` must be the district inside the plan itself and not a copy of it.
    bool Owns(const PlanDistrict& d, BlockRef block) const {
        const auto found = blockOwner_.find({block.x, block.z});
        return found != blockOwner_.end() && found->second == &d;
    }

    // Buildings, parks and supply lots claim their lots in the same set, so no two of them can
    // share one, whatever their kinds.
    void TakeLot(const PlanDistrict& d, int line, std::string_view object, BlockRef block, char lot) {
        if (!Owns(d, block)) Fail(line, object, fmt::format("block {} {} belongs to its district", block.x, block.z));
        if (!lots_.insert({block.x, block.z, lot}).second)
            Fail(line, object, fmt::format("lot {} {} {} holds one thing", block.x, block.z, lot));
    }

    void District(const PlanDistrict& d) {
        for (const auto& b : d.buildings) Building(d, b);
        for (const auto& lot : d.parks) TakeLot(d, lot.line, "a park", lot.block, lot.lot);
        for (const auto& lot : d.supplies) TakeLot(d, lot.line, "a supply lot", lot.block, lot.lot);
        for (const auto& e : d.elements) Element(d, e);
        for (const auto& p : d.poles) Poles(d, p);
        // The first city's first district has rules of its own on top of the general ones.
        if (plan_.city == 0 && d.level == 1) Tutorial(d);
    }

    void Building(const PlanDistrict& d, const PlanBuilding& b) {
        const std::string object = fmt::format("building {}", b.uid);
        Uid(b.line, object, b.uid);
        TakeLot(d, b.line, object, b.block, b.lot);
        const int variants = CityKit::BuildingVariants(b.operation);
        // A count of zero variants means that the kit does not know the operation; SANTA is
        // refused by name.
        if (variants == 0 || b.operation == "SANTA")
            Fail(b.line, object, fmt::format("'{}' is no operation a city holds", b.operation));
        if (b.variant < 0 || b.variant >= variants)
            Fail(b.line, object, fmt::format("{} has the model variants 0 to {}", b.operation, variants - 1));
        if (b.floors < 1) Fail(b.line, object, "a building has floors");
        // Only width and depth are held to the lot. The height is limited by the volume below.
        if (b.size.x <= 0 || b.size.y <= 0 || b.size.z <= 0 || b.size.x > LotSize || b.size.z > LotSize)
            Fail(b.line, object, "its size fits its 22 m lot");
        // Searches from the highest level down and finds an entry for every level from 1, so
        // `range` needs no test against the end.
        const auto range = std::find_if(volumes.rbegin(), volumes.rend(),
                                        [&](const VolumeRange& r) { return d.level >= r.fromLevel; });
        const float volume = Volume(b.size);
        if (volume < range->least || volume > range->most)
            Fail(b.line, object,
                 fmt::format("a volume of {:.0f} at level {} is not within {:.0f} to {:.0f}", volume, d.level,
                             range->least, range->most));
        // At least one utility and no other bit. With the bits that the message names, 12 is
        // electricity and water and passes, while 13 fails for its extra 1.
        if (b.flags == 0 || (b.flags & ~UtilityBits()) != 0)
            Fail(b.line, object,
                 fmt::format("its utility flags {} are made of the bits 4 electricity, 8 water and 16 garbage",
                             b.flags));
        // Counts for each utility the buildings that use it; one building may count for several.
        for (size_t i = 0; i < users_.size(); ++i)
            users_[i] += ResourceTypeUtil::HasBuildingResourceFlag(b.flags, ResourceTypeUtil::AllResources[i]) ? 1 : 0;
        if (b.extensions.size() > 4) Fail(b.line, object, "a building has at most 4 extensions");
        std::set<std::string> seen;
        for (const auto& e : b.extensions) {
            // The extension must be a piece of the kit, be recognised as an extension by its name,
            // and come back unchanged when its short name is taken, so that the plan and the name
            // lookup mean the same thing.
            if (!CityKit::ExtensionPiece(e) ||
                ElementNameUtil::GetMTypeByName(e) != MapElementType::BUILDING_EXTENSION ||
                ElementNameUtil::GetShortNameByFullObjectName(e) != e)
                Fail(b.line, object, fmt::format("'{}' is no extension of the kit", e));
            if (!seen.insert(e).second) Fail(b.line, object, fmt::format("extension '{}' stands twice", e));
            ++extensions_[e];
        }
        const std::string name = fmt::format("{}{}", CityKit::BuildingName(b.operation, plan_.style), b.uid);
        // Tries the full object name, with style and uid, because the type is read back from that
        // name.
        if (ElementNameUtil::GetMTypeByName(name) != MapElementType::BUILDING)
            Fail(b.line, object, fmt::format("its object name {} is a building's", name));
        ++operations_[b.operation];
        flags_.insert(b.flags);
        buildings_ += 1;
        lit_ += b.floors > 4 ? 1 : 0;
        if (b.operation == "OFFICE" && b.floors > 15) ++tallOffices_;
        if (In(departments, b.operation)) {
            // Levels 3 to 5 are band 0 and 6 to 8 band 1; a department at level 2 or 9 gets -1 and
            // fails.
            const int band = d.level >= 3 && d.level <= 5 ? 0 : d.level >= 6 && d.level <= 8 ? 1 : -1;
            if (band < 0) Fail(b.line, object, "departments stand at levels 3 to 5 and 6 to 8");
            // Allows at most one of each department in a band. City later asks for at least one,
            // so the two together make it exactly one, six departments in a city.
            if (++services_[{b.operation, band}] > 1)
                Fail(b.line, object, fmt::format("one {} at levels {}", b.operation, band == 0 ? "3 to 5" : "6 to 8"));
        }
    }

    void Element(const PlanDistrict& d, const PlanElement& e) {
        const std::string object = fmt::format("element {} {}", e.uid, e.kind);
        Uid(e.line, object, e.uid);
        if (!Owns(d, e.block))
            Fail(e.line, object, fmt::format("block {} {} belongs to its district", e.block.x, e.block.z));
        // Only whether the place exists matters here; the position itself is dropped. The slot
        // must be 0 to 4 inside a lot and 0 to 27 on the pavement.
        const bool placed = e.lot ? Layout::LotSlot(plan_, e.block, e.lot, e.slot).has_value()
                                  : Layout::RingSlot(plan_, e.block, e.slot).has_value();
        if (!placed)
            Fail(e.line, object,
                 e.lot ? "a lot holds at most 5 elements" : "a block's pavement holds at most 28 elements");
        // Counts street elements and supply structures alike, since City looks for hydrants and
        // wind turbines in the same map.
        ++kinds_[e.kind];
        if (!e.supply) {
            if (!CityKit::StreetPiece(e.kind, plan_.style))
                Fail(e.line, object, "street elements are of the kinds in the street menu");
            return;
        }
        const std::string utility = UtilityOf(e.kind);
        // The last test builds the object's name from kind and uid and takes the kind back out of
        // it, so a kind whose name cannot be recovered from the object is refused.
        if (!CityKit::SupplyPiece(e.kind) || utility.empty() || !In(producing, e.kind) ||
            ElementNameUtil::GetShortNameByFullObjectName(e.kind + std::to_string(e.uid)) != e.kind)
            Fail(e.line, object, "a supply structure is named after its kind and is in the production table");
        // A prefix test, in which the closing underscore matters: "Deco_WaterTowerSmall_" does not
        // start with "Deco_WaterTower_" and so may stand in any district.
        if (std::any_of(initialNames.begin(), initialNames.end(),
                        [&](const char* n) { return e.kind.starts_with(n); })) {
            if (d.level != 1) Fail(e.line, object, "the free initial structures stand in district 1");
            // Keyed by the utility, not the kind, so two different initial structures for the same
            // utility cannot both stand.
            if (!initial_.insert(utility).second)
                Fail(e.line, object, fmt::format("one free initial structure for {}", utility));
        }
    }

    void Poles(const PlanDistrict& d, const PlanPoles& p) {
        const std::string object = fmt::format("cable poles {} {} {}", p.block.x, p.block.z, p.side);
        for (int uid : p.uids) Uid(p.line, object, uid);
        if (!Owns(d, p.block))
            Fail(p.line, object, fmt::format("block {} {} belongs to its district", p.block.x, p.block.z));
        // The limit is for one side; the other sides of the block may have poles of their own.
        if (p.uids.size() > 2) Fail(p.line, object, "a block's side holds at most 2 cable poles");
        if (!poleSides_.insert({p.block.x, p.block.z, p.side}).second)
            Fail(p.line, object, "a block's side has one line of cable poles");
        // Adds the poles, not the lines of them, for the total that City asks for.
        poles_ += static_cast<int>(p.uids.size());
    }

    void Tutorial(const PlanDistrict& d) const {
        const std::string object = fmt::format("district {}", d.uid);
        if (d.buildings.size() != 6) Fail(d.line, object, "the first district of the first city has 6 buildings");
        if (std::none_of(d.buildings.begin(), d.buildings.end(),
                         [](const PlanBuilding& b) { return b.operation == "RESIDENTS"; }))
            Fail(d.line, object, "the first district of the first city has a RESIDENTS building");
        if (std::any_of(d.buildings.begin(), d.buildings.end(),
                        [](const PlanBuilding& b) { return In(departments, b.operation); }))
            Fail(d.line, object, "the first district of the first city has no department");
        const auto benches =
            std::count_if(d.elements.begin(), d.elements.end(), [](const PlanElement& e) { return e.kind == "BENCH"; });
        // Counts the benches of this district alone, with 3 and 6 both allowed.
        if (benches < 3 || benches > 6) Fail(d.line, object, "the first district of the first city has 3 to 6 benches");
    }

    // Reads a missing key as zero without adding it, which the const map would not allow through
    // its index operator.
    int Count(const std::map<std::string, int>& counts, const std::string& key) const {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }

    void City() const {
        if (buildings_ < 110) Fail(0, "the plan", "a city has at least 110 buildings");
        const int residents = Count(operations_, "RESIDENTS");
        // Stays in whole numbers: between 40 and 60 percent, both included. With 110 buildings, 44
        // to 66 of them may be RESIDENTS.
        if (residents * 10 < buildings_ * 4 || residents * 10 > buildings_ * 6)
            Fail(0, "the plan",
                 fmt::format("about half the buildings are RESIDENTS, not {} of {}", residents, buildings_));
        if (flags_.size() < 3) Fail(0, "the plan", "the buildings' utility flags vary");
        // Names the entries of `users_` for the message, so it must keep the order of AllResources
        // and have a name for each.
        constexpr std::array utilities = {"electricity", "water", "garbage"};
        for (size_t i = 0; i < users_.size(); ++i)
            if (users_[i] * 3 < buildings_)
                Fail(0, "the plan",
                     fmt::format("at least a third of the buildings use {}, not {} of {}", utilities[i], users_[i],
                                 buildings_));
        if (lit_ <= 10) Fail(0, "the plan", "more than 10 buildings have over 4 floors and window lights");
        for (const char* service : departments)
            for (int band = 0; band < 2; ++band)
                if (!services_.contains({service, band}))
                    Fail(0, "the plan", fmt::format("a {} at levels {}", service, band == 0 ? "3 to 5" : "6 to 8"));
        for (const char* needed : {"PARKING", "BARBER", "ICECREAM"})
            if (Count(operations_, needed) == 0)
                Fail(0, "the plan", fmt::format("every city has a {} building", needed));
        if (tallOffices_ == 0) Fail(0, "the plan", "every city has an OFFICE of more than 15 floors");
        for (const char* needed : {"Antenna_", "Solar_Panels_", "Helipad_"})
            if (Count(extensions_, needed) == 0)
                Fail(0, "the plan", fmt::format("every city has a {} extension", needed));
        for (const char* utility : {"water", "electricity", "garbage"})
            if (!initial_.contains(utility))
                Fail(0, "the plan", fmt::format("one free initial structure for {}", utility));
        // The rules from here on hold for cities 0 and 1 only.
        if (plan_.city > 1) return;
        if (Count(extensions_, "Trash_Container") < 21) Fail(0, "the plan", "at least 21 trash containers");
        if (Count(kinds_, "FIREHYDRANT") == 0) Fail(0, "the plan", "the city has fire hydrants");
        if (Count(kinds_, "Wind_Turbine_") == 0) Fail(0, "the plan", "the city has wind turbines");
        if (poles_ < 4) Fail(0, "the plan", "the city has at least 4 cable poles");
        // The street quests look for a sparking pole and a leaking hydrant in every district from level 4.
        for (const auto& d : plan_.districts) {
            // The levels run from 1 to at least 11, so at least eight districts have to meet the
            // two rules below.
            if (d.level < 4) continue;
            if (d.poles.empty()) Fail(d.line, d.name, "a district from level 4 has cable poles");
            if (std::ranges::none_of(d.elements, [](const PlanElement& e) { return e.kind == "FIREHYDRANT"; }))
                Fail(d.line, d.name, "a district from level 4 has a fire hydrant");
        }
    }

    const Plan& plan_;
    std::string city_;
    std::set<int> uids_;
    // From a block's x and z to its district; blocks outside the districts have no entry.
    std::map<std::pair<int, int>, const PlanDistrict*> blockOwner_;
    // Both are keyed by the block's x and z and a letter: the lot in the first, the side in the
    // second.
    std::set<std::tuple<int, int, char>> lots_, poleSides_;
    std::map<std::string, int> operations_, extensions_, kinds_;
    // From a department and its band, 0 or 1, to how many stand there.
    std::map<std::pair<std::string, int>, int> services_;
    std::set<int> flags_;
    // The utilities that already have their free initial structure.
    std::set<std::string> initial_;
    std::array<int, ResourceTypeUtil::TotalResources> users_{};  // in the order of AllResources
    int buildings_ = 0, lit_ = 0, tallOffices_ = 0, poles_ = 0;
};

}  // namespace

// A fresh Checker for each call, so no uid or count carries over from one plan to the next.
void PlanChecker::Check(const Plan& plan) { Checker(plan).Run(); }

// Tests the lanes it is handed instead of laying them out, and leaves the plan's own rules to
// Check.
void PlanChecker::CheckTraffic(const Plan& plan, const Traffic& traffic) { Checker(plan).Traffic(traffic); }

}  // namespace cities
