/*
 * Turns one checked city plan into the full text of its scene: templates first, then the root
 * objects, then the views. A Writer first resolves the plan's street and supply elements into
 * placed pieces, and then each step appends indented lines to the body of a named root or to the
 * views' text. Roots come out in the order in which they are first asked for, so the order of the
 * steps in Run is part of the output. Buildings register their models while they are written,
 * which is why the final string is put together last. Objects and the lists that refer to them are
 * tied by ids built from a letter and a number, so both ends must spell an id alike.
 */
#include "SceneWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "CityKit.h"
#include "Fleet.h"
#include "Lanes.h"
#include "Layout.h"
#include "QuestBuildings.h"
#include "QuestPropsAnimals.h"
#include "QuestPropsStreet.h"
#include "QuestRunners.h"
#include "QuestTornadoScene.h"
#include "Roofs.h"
#include "SceneText.h"
#include "Streets.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"

namespace cities {
namespace {

// The writer takes checked plans: a piece or a place that the checker refuses is the caller's fault.
template <class T>
T Checked(std::optional<T> value, std::string_view what) {
    // The exception is not caught in this file, so one bad piece or slot ends the whole write and
    // no partial scene comes back. The optional is taken by value, so moving out of it touches
    // this function's own copy.
    if (!value) throw std::logic_error(fmt::format("{} is not in the kit or the grid: check the plan first", what));
    return std::move(*value);
}

// How far out from the shore line the sand of a shore piece begins at its nearest wave.
constexpr float kBeachStart = 17.6f;

// Each city tints its ground its own way: the art kit's lawns, hedges and paving, multiplied by these.
struct GroundTint {
    // Mesh compares the whole name, so a row for "ground/Pavement" does not cover
    // "ground/Pavement_Corner"; a model that needs a tint needs a row of its own.
    std::string_view model;
    std::array<const char*, 4> byStyle;  // modern, art deco, East Asian quarter, riverside; empty keeps the kit's
};
// The pavement, its corner and the paving carry the same four colours, so pieces that lie side by
// side match. Change the three rows together.
constexpr std::array groundTints = {
    GroundTint{"ground/Lawn", {"", "#F6E08C", "#C4E6B4", "#D0FAF4"}},
    GroundTint{"ground/Hedge", {"", "#E8D080", "#B8D8A8", "#C8F0E8"}},
    GroundTint{"ground/Pavement", {"", "#FFF4DE", "#F2C8B4", "#D4D2E2"}},
    GroundTint{"ground/Pavement_Corner", {"", "#FFF4DE", "#F2C8B4", "#D4D2E2"}},
    GroundTint{"ground/Paving", {"", "#FFF4DE", "#F2C8B4", "#D4D2E2"}},
};

// The trees, taken in turn, and the lamp that line each style's streets; every style keeps the kit's bench.
struct Furniture {
    // A repeated name gives that tree a larger share: the first style has Tree_0 twice, so half of
    // its turns are Tree_0. StreetFurniture takes the remainder by a literal 4, so the length of
    // this list is fixed.
    std::array<const char*, 4> trees;  // taken in turn
    const char* lamp;
};
constexpr std::array<Furniture, 4> furnitureByStyle = {{
    {{"street/Tree_0", "street/Tree_1", "street/Tree_0", "street/Tree_2"}, "street/Streetlight"},
    {{"street/Tree_1", "street/Tree_3", "street/Tree_1", "street/Tree_3"}, "street/Streetlight"},
    {{"street/Tree_2", "street/Tree_2", "street/Tree_0", "street/Tree_2"}, "street/Lantern"},
    {{"street/Tree_0", "street/Tree_1", "street/Tree_1", "street/Tree_3"}, "street/Streetlight"},
}};

// The root objects each city's scene holds, under the names the game keeps when it loads the city.
struct Containers {
    // Two members may hold the same name. The third city uses "Dressing" for props, trees and
    // vegetation, and since Root looks bodies up by name, all three then share one object.
    const char* terrain;
    const char* roads;
    const char* pavement;
    const char* buildings;
    const char* props;
    const char* trees;
    const char* vegetation;
    const char* garbage;
    const char* water;
    const char* electricity;
    // The views are written in this order, and Views picks the code for each by its name. The last
    // two cities do not list QuestMediator, so no quests are written for them.
    std::vector<const char*> views;
};

// The table is static, so the reference handed out stays valid for as long as a Writer keeps it.
const Containers& ContainersOf(int city) {
    static const std::array<Containers, 4> all = {{
        {"Terrain",
         "CommonRoads",
         "Pavement",
         "Buildings",
         "Props",
         "Trees",
         "Vegetation",
         "Garbage",
         "Water",
         "Electricity",
         {"DistrictMediator", "HeliMediator", "CarMediator", "StatueMediator", "QuestMediator", "FireworksMediator",
          "CityLight", "Occlusion Area", "HatOfferMediator"}},
        {"Terrain",
         "CommonRoads",
         "Pavement",
         "Buildings Deco",
         "Props",
         "Trees",
         "Vegetation",
         "Deco Garbage",
         "Deco Water",
         "Deco Electricity",
         {"DistrictMediator", "HeliMediator", "CarMediator", "StatueMediator", "QuestMediator", "CityLight",
          "FireworksMediator"}},
        {"Terrain",
         "Streets",
         "Pathway",
         "BuildingsChina",
         "Dressing",
         "Dressing",
         "Dressing",
         "China Garbage",
         "China Water",
         "China Electricity",
         {"DistrictMediator", "HeliMediator", "CarMediator", "StatueMediator", "CityLight", "FireworksMediator"}},
        {"Terrain_x0_y0",
         "CommonRoads",
         "Pavement",
         "Buildings",
         "Props",
         "Tree",
         "Vegetation",
         "Garbage",
         "Water",
         "Electricity",
         {"DistrictMediator", "HeliMediator", "CarMediator", "StatueMediator", "CityLight", "FireworksMediator"}},
    }};
    // A city outside 0 to 3 takes the nearest entry: 7 reads the fourth, -1 the first.
    return all[static_cast<size_t>(std::clamp(city, 0, 3))];
}

// Slashes become underscores, so "a/b" gives "Model_a_b". Run names the templates with this
// function and Building names its prefab with it, so the two agree as long as both keep calling
// it.
std::string TemplateName(std::string_view model) {
    std::string name = "Model_" + std::string(model);
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// Builds the scene of one plan and is meant for a single Run. The steps add to the members and
// nothing clears them, so a second Run on the same object would write everything twice.
class Writer {
public:
    // The plan is kept by reference and the placed elements point into it, so it must outlive the
    // writer and stay unchanged. The traffic is worked out once here, so that the cars, the
    // helicopters and the marathon all read the same lanes.
    explicit Writer(const Plan& plan) : plan_(plan), roots_(ContainersOf(plan.city)), traffic_(Lanes::Make(plan)) {}

    // Collect has to come first, because StreetRoots, SupplyRoots and the id lists in Views read
    // what it gathers. The steps between Collect and Views may be reordered without breaking a
    // reference, but that moves the roots in the output.
    std::string Run() {
        for (const auto& d : plan_.districts) Collect(d);
        Terrain();
        Roads();
        WideLines();
        Pavements();
        Plazas();
        BuildingsRoot();
        StreetRoots();
        CablePoles();
        SupplyRoots();
        Views();
        std::string out = "<Scene>\n";
        // The templates are printed only now because BuildingsRoot has filled the set by this
        // point. Being a set, it yields each model once and in sorted order, however many
        // buildings share it.
        for (const auto& model : templates_)
            out += fmt::format("  <Template name=\"{}\"><MeshRenderer mesh=\"{}\"/></Template>\n", TemplateName(model),
                               model);
        // The bodies already carry their own indentation from depth 2 on; this loop adds the tags
        // around them at depth 1.
        for (const auto& [name, body] : rootOrder_)
            out += fmt::format("  <Object name=\"{}\">\n{}  </Object>\n", name, body);
        out += views_;
        out += "</Scene>\n";
        return out;
    }

private:
    // A plan element with its place and kit piece resolved. The two pointers lead into the plan,
    // and ElementIds tells districts apart by comparing the address, so a copy of a district would
    // not match.
    struct Placed {
        const PlanDistrict* district;
        const PlanElement* element;
        Placement place;
        KitPiece piece;
    };

    // Finds the body of a root object by name, or starts an empty one at the end of the list. The
    // reference points into a vector: asking for a name that is not there yet may move the bodies
    // and leave earlier references dangling. Finish writing to one root before asking for another
    // that may be new.
    std::string& Root(const char* name) {
        const auto found =
            std::find_if(rootOrder_.begin(), rootOrder_.end(), [&](const auto& r) { return r.first == name; });
        if (found != rootOrder_.end()) return found->second;
        rootOrder_.emplace_back(name, std::string());
        return rootOrder_.back().second;
    }

    // Each depth is two spaces. Run writes the root objects at depth 1, so whatever goes into a
    // root's body starts at depth 2.
    void Line(std::string& root, int depth, const std::string& text) {
        root += std::string(static_cast<size_t>(depth) * 2, ' ') + text + "\n";
    }

    // Writes one model as a closed element. Position and scale are relative to whatever object is
    // open at that depth: Scaffolding passes points measured from its building, while the ground
    // steps pass city coordinates. A scale of one and cast shadows are the defaults and are left
    // out, and a model listed in groundTints gets its colour here, so callers do not pass one.
    void Mesh(std::string& root, int depth, const std::string& name, std::string_view model, Vec3f position, float yaw,
              Vec3f scale = {1, 1, 1}, bool shadows = true) {
        Element e("MeshRenderer");
        e.Set("name", name).At(position, yaw).Set("mesh", std::string(model));
        if (scale.x != 1 || scale.y != 1 || scale.z != 1) e.Set("scale", Vec(scale));
        const auto tint =
            std::find_if(groundTints.begin(), groundTints.end(), [&](const GroundTint& t) { return t.model == model; });
        if (tint != groundTints.end()) e.Set("color", tint->byStyle[Style()]);
        if (!shadows) e.Set("castShadows", "false");
        Line(root, depth, e.Closed());
    }

    // The clamp keeps the result a valid index into the four-entry style tables for any number in
    // the plan.
    size_t Style() const { return static_cast<size_t>(std::clamp(plan_.style, 0, 3)); }
    const Furniture& Furnishing() const { return furnitureByStyle[Style()]; }

    bool OnLand(float x, float z, float margin = 0) const { return Layout::OnLand(plan_, x, z, margin); }

    // The far corner of the grid: the north-east corner of its last block's roads.
    Vec3f FarCorner() const { return Layout::BlockCorner(plan_, {plan_.columns, plan_.rows}); }
    // The middle of the grid, with HalfX and HalfZ as the distances from it to the edges. With
    // gridX at -180 and the far corner at 240, the centre is 30 and HalfX is 210, so the edges lie
    // at 30 - 210 and 30 + 210. The sum includes the extra width of wide lines, since it starts
    // from real corners and not from a block count.
    Vec3f CityCentre() const {
        const Vec3f far = FarCorner();
        return {(plan_.gridX + far.x) / 2, 0, (plan_.gridZ + far.z) / 2};
    }
    float HalfX() const { return (FarCorner().x - plan_.gridX) / 2; }
    float HalfZ() const { return (FarCorner().z - plan_.gridZ) / 2; }

    bool IsPlaza(int x, int z) const {
        return std::any_of(plan_.plazas.begin(), plan_.plazas.end(),
                           [&](const PlanPlaza& p) { return p.block.x == x && p.block.z == z; });
    }

    // Whether a point lies on a river or railway, or on their way out to the horizon.
    bool OnStrip(float x, float z, float margin) const {
        // Only the coordinate across the line is tested, so a strip counts along its whole length,
        // beyond the city too. With the high road at 140, an extra width of 60 and a margin of 4,
        // a point is on the strip between 76 and 144.
        for (const auto& l : plan_.lines) {
            // An avenue's median ends with the grid, so it blocks nothing out in the country.
            if (l.kind == "avenue") continue;
            const float high = Layout::Along(plan_, l.axis, l.index),
                        low = high - Layout::Extra(plan_, l.axis, l.index);
            const float v = l.axis == 'x' ? x : z;
            if (v > low - margin && v < high + margin) return true;
        }
        return false;
    }

    // Resolves each element of a district to a place and a model, in plan order; the id lists keep
    // that order. An element with a lot letter stands in a slot of that lot, and one without takes
    // a slot on the ring around its block. Either lookup throws through Checked if it finds
    // nothing.
    void Collect(const PlanDistrict& d) {
        for (const auto& e : d.elements) {
            const Placement place = Checked(
                e.lot ? Layout::LotSlot(plan_, e.block, e.lot, e.slot) : Layout::RingSlot(plan_, e.block, e.slot),
                fmt::format("the slot of element {}", e.uid));
            KitPiece piece =
                Checked(e.supply ? CityKit::SupplyPiece(e.kind) : CityKit::StreetPiece(e.kind, plan_.style), e.kind);
            if (!e.supply && e.kind == "TREE") {
                // One tree in four blossoms; the quarter of cherry trees has more of them.
                static constexpr std::array trees = {"street/Tree_0", "street/Tree_1", "street/Tree_0",
                                                     "street/Tree_2", "street/Tree_1", "street/Tree_0",
                                                     "street/Tree_1", "street/Tree_3"};
                // The uid picks the model, so a tree keeps its look when others are added or
                // removed; uids must not be negative, as the remainder is an index. In style 2 the
                // even uids take Tree_2, and so does remainder 3 from the list, which makes five
                // in eight. In the other styles it is one in eight.
                piece.model =
                    plan_.style == 2 && e.uid % 2 == 0 ? "street/Tree_2" : trees[static_cast<size_t>(e.uid % 8)];
            }
            placed_.push_back({&d, &e, place, piece});
        }
    }

    // Writes the ground object in full, then the shores, the harbours and the landscape. As the
    // first step after Collect it also fixes the first places in the root order: the terrain, the
    // fourth city's TerrainWater if it has a shore to hold, and the vegetation.
    void Terrain() {
        std::string& root = Root(roots_.terrain);
        int depth = 2;
        if (plan_.city == 3) {
            Line(root, 2, "<Object name=\"Terrain\">");
            depth = 3;
        } else {
            Line(root, 2, "<Object name=\"Ground\">");
            depth = 3;
        }
        // The land's origin lies 0.6 below the height 0 at which roads and pavements are placed,
        // so that the one huge sheet does not share a plane with them.
        const Vec3f centre = CityCentre();
        // The land reaches the horizon from every place the camera may stand.
        Mesh(root, depth, "Land", "ground/Lawn", {centre.x, -0.6f, centre.z}, 0, {180, 1, 180}, false);
        for (int x = 0; x < plan_.columns; ++x)
            for (int z = 0; z < plan_.rows; ++z)
                for (char lot : {'a', 'b', 'c', 'd'}) {
                    // The margin of 11 reaches just past the hedges and fences at 10.6, so a lot
                    // gets a lawn only where all of it is on land. Plazas are paved by Plazas and
                    // diagonal blocks are filled by the road and its copses, so neither gets lot
                    // lawns.
                    const Placement p = Layout::Lot(plan_, {x, z}, lot);
                    if (!OnLand(p.position.x, p.position.z, 11) || IsPlaza(x, z) || Layout::OnDiagonal(plan_, {x, z}))
                        continue;
                    Mesh(root, depth, "Lot", "ground/Lawn", p.position, p.yaw, {1, 1, 1}, false);
                }
        for (const auto& d : plan_.districts) {
            for (const auto& park : d.parks) Garden(root, depth, Layout::Lot(plan_, park.block, park.lot));
            for (const auto& yard : d.supplies) Yard(root, depth, Layout::Lot(plan_, yard.block, yard.lot));
            // A hedge behind every building's lot tells the lots of a block apart before anything stands on them.
            for (const auto& b : d.buildings) {
                const Placement lot = Layout::Lot(plan_, b.block, b.lot);
                // Two facings are known here: yaw 0 looks towards +z, so the back is at -10.6, and
                // any other yaw is taken as looking towards -z. Yard makes the same assumption, so
                // a lot turned by 90 degrees would need both changed.
                const float back = lot.yaw == 0 ? -10.6f : 10.6f;
                for (float along : {-7.f, 0.f, 7.f})
                    Mesh(root, depth, "Hedge", "ground/Hedge", {lot.position.x + along, 0, lot.position.z + back}, 0);
                // Until it is built the lot is a little garden, small enough for the building to hide it.
                const float front = -back / 10.6f;
                // With front as +1 or -1, the tree stands 2 m behind the middle of the lot and the
                // flowers 2 m before it, whichever way the lot faces. The fence at back * 1.01
                // lies 10.706 m out on the front side.
                const auto& trees = Furnishing().trees;
                Mesh(root, depth, "Tree", trees[static_cast<size_t>(b.uid) % trees.size()],
                     {lot.position.x - 4, 0, lot.position.z - 2 * front}, static_cast<float>(b.uid % 360));
                Mesh(root, depth, "Flowers", "street/Vegetation_1",
                     {lot.position.x + 3.5f, 0, lot.position.z + 2 * front}, lot.yaw);
                // A picket fence along the front, open in the middle where the entrance will be.
                for (float along : {-7.8f, 7.8f})
                    Mesh(root, depth, "Fence", "ground/Fence",
                         {lot.position.x + along, 0, lot.position.z - back * 1.01f}, 0, {1, 1, 1}, false);
            }
        }
        Line(root, 2, "</Object>");
        // The ground object is closed before this call on purpose. For the fourth city a new root
        // may be created here, which can move the bodies, so the earlier reference must not be
        // written to after it.
        std::string& water = plan_.city == 3 ? Root("TerrainWater") : root;
        for (const auto& s : plan_.shores) Shore(water, s);
        Harbours();
        Landscape();
    }

    // A park is planted before anything in it is bought: hedges along its edges and flower beds between the places
    // that its elements and statue take.
    void Garden(std::string& root, int depth, const Placement& lot) {
        // The lot's yaw is not used: hedges run along all four sides, three to a side at -7, 0 and
        // 7, so the garden has no front.
        const Vec3f c = lot.position;
        for (float along : {-7.f, 0.f, 7.f}) {
            Mesh(root, depth, "Hedge", "ground/Hedge", {c.x + along, 0, c.z - 10.2f}, 0);
            Mesh(root, depth, "Hedge", "ground/Hedge", {c.x + along, 0, c.z + 10.2f}, 0);
            Mesh(root, depth, "Hedge", "ground/Hedge", {c.x - 10.2f, 0, c.z + along}, 90);
            Mesh(root, depth, "Hedge", "ground/Hedge", {c.x + 10.2f, 0, c.z + along}, 90);
        }
        Mesh(root, depth, "Flowers", "street/Vegetation_1", {c.x, 0, c.z - 6.5f}, 0);
        Mesh(root, depth, "Flowers", "street/Vegetation_1", {c.x, 0, c.z + 6.5f}, 180);
        Mesh(root, depth, "Bushes", "street/Vegetation_0", {c.x - 6.5f, 0, c.z}, 90);
        Mesh(root, depth, "Bushes", "street/Vegetation_0", {c.x + 6.5f, 0, c.z}, 270);
    }

    // A supply lot is a fenced yard, open at the front, before and after its structures stand in it.
    void Yard(std::string& root, int depth, const Placement& lot) {
        const Vec3f c = lot.position;
        // The sign is the opposite of back in Terrain: here yaw 0 gives +10.6, the open side. The
        // back and the two sides get two long fences each, and the front gets two short ones at
        // 7.4 either side of the middle, which leaves the way in between them.
        const float front = lot.yaw == 0 ? 10.6f : -10.6f;
        for (const float along : {-5.3f, 5.3f}) {
            Mesh(root, depth, "Fence", "ground/Fence", {c.x + along, 0, c.z - front}, 0, {1.75f, 1, 1}, false);
            Mesh(root, depth, "Fence", "ground/Fence", {c.x - 10.6f, 0, c.z + along}, 90, {1.75f, 1, 1}, false);
            Mesh(root, depth, "Fence", "ground/Fence", {c.x + 10.6f, 0, c.z + along}, 90, {1.75f, 1, 1}, false);
        }
        for (const float side : {-7.4f, 7.4f})
            Mesh(root, depth, "Fence", "ground/Fence", {c.x + side, 0, c.z + front}, 0, {0.65f, 1, 1}, false);
    }

    // The side letter gives three things: whether the shore runs along x, which way the water
    // lies, and how the piece is turned. For 'w' the shore runs along z, the water is towards -x
    // and the yaw is 270. Harbours derives the same three values, and the two must agree or the
    // quays would face the wrong way.
    void Shore(std::string& root, const PlanShore& s) {
        const bool alongX = s.side == 'n' || s.side == 's';
        const float toWater = s.side == 'n' || s.side == 'e' ? 1.f : -1.f;
        const float yaw = s.side == 'n' ? 0.f : s.side == 'e' ? 90.f : s.side == 's' ? 180.f : 270.f;
        const Vec3f centre = CityCentre();
        Line(root, 2, fmt::format("<Object name=\"Shore_{}\">", s.side));
        // Sixty-one pieces, 60 m apart, centred on the city: the middles reach 1800 m to either
        // side, so the ends of the beach are far outside the town.
        for (int i = -30; i <= 30; ++i) {
            const float along = (alongX ? centre.x : centre.z) + static_cast<float>(i) * 60;
            const float across = s.at + toWater * 22.5f;
            Mesh(root, 3, "Beach", "ground/Shore", alongX ? Vec3f{along, 0, across} : Vec3f{across, 0, along}, yaw,
                 {1, 1, 1}, false);
        }
        // The open sea begins where the shore's deep band ends, a little under it, so that the two never fight
        // over the same pixels far away.
        const float far = s.at + toWater * (61 + 2000);
        // The sea's middle lies 2061 m out from the shore line, so a north shore at 200 puts it at
        // z 2261. The 2000 in that distance goes with the scale of 100: change one without the
        // other and the near edge no longer falls at the end of the 61 m band.
        Mesh(root, 3, "Sea", "ground/Water", alongX ? Vec3f{centre.x, -0.08f, far} : Vec3f{far, -0.08f, centre.z}, 0,
             {100, 1, 100}, false);
        Line(root, 2, "</Object>");
    }

    // Trees and hedges on the land around the city, so that no view ends at the edge of a board.
    void Landscape() {
        // Scatters trees over a grid of 45 m cells outside the city, then fills the blocks inside
        // it that belong to no district. Both parts go into the vegetation root, under one
        // Landscape object.
        std::string& root = Root(roots_.vegetation);
        Line(root, 2, "<Object name=\"Landscape\">");
        const Vec3f centre = CityCentre();
        const float halfX = HalfX(), halfZ = HalfZ();
        std::set<std::pair<int, int>> districtBlocks;
        for (const auto& d : plan_.districts)
            for (int x = d.from.x; x <= d.to.x; ++x)
                for (int z = d.from.z; z <= d.to.z; ++z) districtBlocks.insert({x, z});
        int n = 0;
        // From wherever the camera may go, the view reaches about 300 m past it.
        constexpr float cell = 45, reach = 300;
        // The cell range covers both the grid and the camera's bounds, whichever reaches further,
        // plus 300 m. With the centre at 30, the grid's edge at -180 and the bound at -250, the
        // sum is -250 - 300 - 30 = -580, and -580 / 45 rounds down to cell -13. Rounding outwards
        // at both ends keeps the rim covered.
        const auto lowX =
            static_cast<int>(std::floor((std::min(plan_.boundsMin[0], centre.x - halfX) - reach - centre.x) / cell));
        const auto highX =
            static_cast<int>(std::ceil((std::max(plan_.boundsMax[0], centre.x + halfX) + reach - centre.x) / cell));
        const auto lowZ =
            static_cast<int>(std::floor((std::min(plan_.boundsMin[1], centre.z - halfZ) - reach - centre.z) / cell));
        const auto highZ =
            static_cast<int>(std::ceil((std::max(plan_.boundsMax[1], centre.z + halfZ) + reach - centre.z) / cell));
        for (int gx = lowX; gx < highX; ++gx)
            for (int gz = lowZ; gz < highZ; ++gz) {
                const float x = centre.x + (static_cast<float>(gx) + 0.5f) * cell,
                            z = centre.z + (static_cast<float>(gz) + 0.5f) * cell;
                const bool inGrid = std::fabs(x - centre.x) < halfX + 10 && std::fabs(z - centre.z) < halfZ + 10;
                // Both margins allow for the shift below, which moves a tree by up to 8 m: the 8 m
                // on land keeps it off the beach, and the 10 m around the grid keeps it out of the
                // streets.
                if (inGrid || !OnLand(x, z, 8)) continue;
                // A fixed scatter: the same scene every build, without a pattern the eye picks up.
                const unsigned h = static_cast<unsigned>(gx * 73856093) ^ static_cast<unsigned>(gz * 19349663);
                // Two remainders of the same hash shift the tree by -8 to 8 m on each axis. A hash
                // of 100 gives 15 - 8 = 7 along x and 5 - 8 = -3 along z. Neighbouring cells stay
                // at least 29 m apart.
                const float jx = static_cast<float>(h % 17) - 8, jz = static_cast<float>((h / 17) % 17) - 8;
                // The strip is tested at the shifted place, since the shift could carry a tree
                // into a river or onto a railway.
                if (OnStrip(x + jx, z + jz, 4)) continue;
                static constexpr std::array models = {"street/Tree_0", "street/Tree_1",       "street/Tree_0",
                                                      "street/Tree_2", "street/Vegetation_0", "street/Tree_1",
                                                      "street/Tree_3", "street/Tree_1"};
                Mesh(root, 3, fmt::format("Tree_Land_{}", n++), models[h % models.size()], {x + jx, 0, z + jz},
                     static_cast<float>(h % 360));
                // Every other cell grows a copse of two more trees, so the country reads as wooded, not mown.
                if ((h >> 8) % 2 == 0) continue;
                // The two extra trees stand at (-2.5, 3) and (2, -3) from the first. Those steps
                // are shorter than the 4 m margin of the strip test above, so they need no test of
                // their own. Raising them past 4 would.
                for (const float k : {1.f, 2.f})
                    Mesh(root, 3, fmt::format("Tree_Land_{}", n++),
                         models[(h / (7 * static_cast<unsigned>(k))) % models.size()],
                         {x + jx + 4.5f * k - 7, 0, z + jz + 3.f * (k == 1 ? 1.f : -1.f)},
                         static_cast<float>((h / 3) % 360));
            }
        // Blocks outside the districts are small parks.
        for (int x = 0; x < plan_.columns; ++x)
            for (int z = 0; z < plan_.rows; ++z) {
                // Districts are marked as rectangles with both end blocks included, and this skips
                // them together with the plazas, which have their own planting.
                if (districtBlocks.contains({x, z}) || IsPlaza(x, z)) continue;
                if (Layout::OnDiagonal(plan_, {x, z})) {
                    DiagonalGreens(root, {x, z});
                    continue;
                }
                for (char lot : {'a', 'b', 'c', 'd'}) {
                    const Placement p = Layout::Lot(plan_, {x, z}, lot);
                    if (!OnLand(p.position.x, p.position.z, 11)) continue;
                    // The letters 'a' to 'd' are consecutive, so the four lots of a block give
                    // each remainder once. In block (0, 0), 'a' is 97 and gives 1, then come 2, 3
                    // and 0. On a block wholly on land, one lot therefore gets Tree_2 and another
                    // gets Tree_3.
                    const int pick = (x * 7 + z * 3 + lot) % 4;
                    Mesh(root, 3, "Grove", pick == 0 ? "street/Tree_2" : "street/Tree_0", p.position, 0);
                    Mesh(root, 3, "Grove", pick == 1 ? "street/Tree_3" : "street/Tree_1",
                         {p.position.x - 6, 0, p.position.z + 5}, 40);
                    Mesh(root, 3, "Bushes", "street/Vegetation_0", {p.position.x + 6, 0, p.position.z - 5}, 0);
                }
            }
        Line(root, 2, "</Object>");
    }

    // The two halves of a block that a diagonal road cuts are copses.
    void DiagonalGreens(std::string& root, BlockRef block) {
        const Vec3f c = Layout::BlockCorner(plan_, block);
        bool rising = true;  // the road runs from the south-west corner to the north-east one
        // A diagonal rises when x and z change in the same direction. From (1, 4) to (3, 2) the
        // product is 2 * -2 = -4, so that road falls, and the spots are then mirrored in x. If two
        // diagonals shared a block, the later one in the plan would decide.
        for (const auto& d : plan_.diagonals)
            for (const BlockRef b : Layout::DiagonalBlocks(d))
                if (b == block) rising = (d.to.x - d.from.x) * (d.to.z - d.from.z) > 0;
        // Each spot has its first number larger than the second, which puts it on one side of a
        // rising road; swapping the two gives its twin on the other side, so (40, 20) becomes (20,
        // 40). A spot with equal numbers would stand in the middle of the road.
        static constexpr std::array<std::array<float, 2>, 4> spots = {{{40, 20}, {48, 11}, {50, 30}, {33, 12}}};
        int n = block.x * 3 + block.z;
        for (const auto& spot : spots)
            for (const bool mirror : {false, true}) {
                const float u = mirror ? spot[1] : spot[0], v = mirror ? spot[0] : spot[1];
                const float x = rising ? u : BlockPitch - u;
                // TreeModel divides its seed by ten, so 10 * n steps through its list one at a
                // time. The fourth turn goes to bushes instead, which leaves Tree_0, Tree_1 and
                // Tree_0 for the copse.
                const char* model = n % 4 == 3 ? "street/Vegetation_0" : TreeModel(10 * n);
                Mesh(root, 3, "Copse", model, {c.x + x, 0, c.z + v}, static_cast<float>(n * 47 % 360));
                ++n;
            }
    }

    void Roads() {
        std::string& root = Root(roots_.roads);
        const Streets streets(plan_);
        // A junction gets its mesh only if some piece of road starts or ends there. The ones no
        // road touches, which the street net still lists, would otherwise lie as loose squares.
        std::vector<bool> used(streets.junctions().size(), false);
        for (const auto& p : streets.pieces())
            used[static_cast<size_t>(p.from)] = used[static_cast<size_t>(p.to)] = true;
        for (size_t j = 0; j < used.size(); ++j) {
            if (!used[j]) continue;
            const Vec3f at = streets.junctions()[j];
            Mesh(root, 2, fmt::format("Road_Junction_{}", j), "ground/Road_Junction", at, 0, {1, 1, 1}, false);
        }
        // One counter runs through all the pieces and is passed by reference, so names built from
        // it do not repeat a number between stretches.
        int piece = 0;
        for (const auto& p : streets.pieces()) RoadStretch(root, p, piece);
    }

    // One piece of road between two junctions: five lengths of street with crossings at both ends, or the way
    // across a median, a river or a railway.
    void RoadStretch(std::string& root, const RoadPiece& p, int& piece) {
        // The road models run along z, so a road along x is turned by 90 degrees. The divisors
        // below are the lengths the models stand for: a 30 m median crossing is one 10 m road
        // piece stretched by 3, and a bridge is measured against 40 m.
        const float yaw = p.alongX ? 90.f : 0.f;
        const auto at = [&](float along) {
            return p.alongX ? Vec3f{p.middle.x + along, 0, p.middle.z} : Vec3f{p.middle.x, 0, p.middle.z + along};
        };
        switch (p.kind) {
            case RoadPiece::Kind::Median:
            case RoadPiece::Kind::Rails:
                Mesh(root, 2, fmt::format("Road_{}", piece++), "ground/Road", p.middle, yaw, {1, 1, p.length / 10},
                     false);
                return;
            case RoadPiece::Kind::Bridge:
                Mesh(root, 2, fmt::format("Bridge_{}", piece++), "ground/Bridge", p.middle, yaw, {1, 1, p.length / 40});
                return;
            case RoadPiece::Kind::Diagonal: return DiagonalRoad(root, p, piece);
            case RoadPiece::Kind::Street: break;
        }
        // A closed street leaves here, before the stops and the tram tracks, so neither is written
        // on a promenade.
        if (p.closed) return Promenade(root, p, piece);
        // The five pieces have their middles at -20, -10, 0, 10 and 20, which covers 50 m. The
        // first and the last are crossings, and the last is turned round so that both face their
        // junctions alike.
        for (int k = 0; k < 5; ++k) {
            const float along = -20 + 10 * static_cast<float>(k);
            const char* model = k == 0 || k == 4 ? "ground/Road_Crossing" : "ground/Road";
            const float turn = k == 4 ? 180.f : 0.f;
            // The stop replaces the middle piece, at 0, and takes its name from the plan instead
            // of a running number. It is written by hand because Mesh has no way to add a
            // collider.
            if (k == 2 && p.transit) {
                // The stop is a road piece that taps: its collider covers the road.
                Line(root, 2,
                     Element("MeshRenderer")
                         .Set("name", p.transit->name)
                         .At(at(along), yaw)
                         .Set("with", "BoxCollider")
                         .Set("mesh", "ground/Road")
                         .Set("castShadows", "false")
                         .Set("size", "10 1 10")
                         .Set("center", "0 0.5 0")
                         .Closed());
            } else {
                Mesh(root, 2, fmt::format("Road_{}", piece++), model, at(along), yaw + turn, {1, 1, 1}, false);
            }
            if (p.tram)
                Mesh(root, 2, fmt::format("Tram_Track_{}", piece++), "ground/Tram_Track", at(along), yaw, {1, 1, 1},
                     false);
        }
        // The tracks run on through the junctions at both ends.
        if (p.tram)
            for (const float end : {-30.f, 30.f})
                Mesh(root, 2, fmt::format("Tram_Track_{}", piece++), "ground/Tram_Track", at(end), yaw, {1, 1, 1},
                     false);
        if (p.transit && p.tram) {
            // The shelter stands on the pavement of the block beside the stop, facing the tracks.
            const Vec3f side =
                p.alongX ? Vec3f{p.middle.x, 0, p.middle.z + 6.5f} : Vec3f{p.middle.x + 6.5f, 0, p.middle.z};
            // The shelter is always 6.5 m to the positive side of the road, at greater z or
            // greater x, so yaw 180 or 270 turns it back towards the tracks.
            Mesh(root, 2, "Tram_Stop", "ground/Tram_Stop", side, p.alongX ? 180.f : 270.f);
        }
    }

    // A road across a block from corner to corner, with a widened mouth at each junction and pavements along it.
    void DiagonalRoad(std::string& root, const RoadPiece& p, int& piece) {
        const float turn = p.yaw * 3.14159265f / 180;
        // From the yaw come a unit vector along the road and one square to it, so places can be
        // given as along and across. At 45 degrees they are (0.707, 0.707) and (0.707, -0.707).
        const Vec3f dir{std::sin(turn), 0, std::cos(turn)}, side{dir.z, 0, -dir.x};
        const auto at = [&](float along, float across) {
            return Vec3f{p.middle.x + dir.x * along + side.x * across, 0, p.middle.z + dir.z * along + side.z * across};
        };
        const float half = p.length / 2 + 7;
        constexpr int pieces = 7;
        // Seven pieces are stretched to fill the length exactly. For 70 m each is 10 m long at
        // scale 1 and the first has its middle at -30.
        const float step = p.length / pieces;
        for (int k = 0; k < pieces; ++k)
            Mesh(root, 2, fmt::format("Road_{}", piece++), "ground/Road",
                 at(-p.length / 2 + step * (static_cast<float>(k) + 0.5f), 0), p.yaw, {1, 1, step / 10}, false);
        // The 7 added to half is taken off again here, so the widened mouths sit exactly at the
        // two ends of the road, at plus and minus half its length.
        for (const float end : {-half + 7, half - 7})
            Mesh(root, 2, fmt::format("Road_Junction_{}", piece++), "ground/Road_Junction", at(end, 0), p.yaw,
                 {1, 1, 1}, false);
        // The pavements start where they are clear of the roads of the grid.
        const float walk = 2 * (half - 15.5f);
        // The paved length works out as the road's length minus 17, so the pavement stops 8.5 m
        // short of each end. A 67 m road leaves 50 m, or five slabs of 10 m at scale 1.
        constexpr int slabs = 5;
        for (const float across : {-6.5f, 6.5f})
            for (int k = 0; k < slabs; ++k)
                Mesh(root, 2, "Pavement", "ground/Pavement",
                     at(-walk / 2 + walk / slabs * (static_cast<float>(k) + 0.5f), across), p.yaw,
                     {1, 1, walk / slabs / 10}, false);
    }

    // A street closed to cars: paved from kerb to kerb, with trees and benches down its middle.
    void Promenade(std::string& root, const RoadPiece& p, int& piece) {
        const float yaw = p.alongX ? 90.f : 0.f;
        for (int k = -2; k <= 2; ++k) {
            const float along = 10 * static_cast<float>(k);
            const Vec3f at =
                p.alongX ? Vec3f{p.middle.x + along, 0, p.middle.z} : Vec3f{p.middle.x, 0, p.middle.z + along};
            Mesh(root, 2, fmt::format("Paving_{}", piece++), "ground/Paving", at, 0, {1, 1, 1}, false);
            // The flower bed is at the middle of the street; the even places, -2 and 2, get Tree_2
            // and the odd ones Tree_0. Each tree is turned 30 degrees further than the one before,
            // so equal models do not look alike.
            if (k == 0)
                Mesh(root, 2, "Flowers", "street/Vegetation_1", at, yaw);
            else
                Mesh(root, 2, "Tree", k % 2 == 0 ? "street/Tree_2" : "street/Tree_0", at,
                     yaw + 30.f * static_cast<float>(k));
        }
    }

    // What runs between the two roads of a wide line: a median with trees, a river between quays, or a fenced
    // railway; rivers and railways run on out to the horizon.
    void WideLines() {
        for (const auto& l : plan_.lines) {
            // The riverside city keeps a root of its own for its railway.
            std::string& root = Root(plan_.city == 3 && l.kind == "railway" ? "Train" : roots_.roads);
            const float high = Layout::Along(plan_, l.axis, l.index),
                        low = high - Layout::Extra(plan_, l.axis, l.index);
            const float mid = (high + low) / 2;
            const bool alongX = l.axis == 'z';  // a line of constant z runs along x
            const float start = alongX ? plan_.gridX : plan_.gridZ, end = alongX ? FarCorner().x : FarCorner().z;
            // Rivers and railways go 700 m past both ends of the grid, while an avenue stops with
            // it. The loop steps by 10 m from 5 m in, so pieces 10 m long meet end to end.
            const float reach = l.kind == "avenue" ? 0.f : 700.f;
            const auto at = [&](float along, float across) {
                return alongX ? Vec3f{along, 0, mid + across} : Vec3f{mid + across, 0, along};
            };
            const float yaw = alongX ? 90.f : 0.f;
            Line(root, 2, fmt::format("<Object name=\"{}_{}_{}\">", l.kind, l.axis, l.index));
            for (float along = start - reach + 5; along < end + reach; along += 10) {
                const Vec3f c = at(along, 0);
                // The negative margin lets a river run on up to 40 m past the shore line, under
                // the beach; avenues and railways stop 5 m before it.
                if (!OnLand(c.x, c.z, l.kind == "river" ? -40.f : 5.f)) continue;
                // Between two junctions of the crossing roads, or out in the country.
                const bool crossing = CrossesRoad(!alongX, along);
                if (l.kind == "avenue") {
                    if (crossing) continue;
                    Mesh(root, 3, "Median", "ground/Median", c, yaw, {1, 1, 1}, false);
                    // Every second piece gets a tree, 20 m apart. Rounding down matters left of
                    // zero: -5 gives -1 and 5 gives 0, where plain truncation would give 0 for
                    // both and put two trees side by side.
                    if (static_cast<int>(std::floor(along / 10)) % 2 == 0)
                        Mesh(root, 3, "Tree", TreeModel(static_cast<int>(along)), at(along, 0), along);
                } else if (l.kind == "river") {
                    // Out where the beach begins the river runs on under the shore's bands, sunk well below them;
                    // on land it lies higher, clear of the ground.
                    const bool underBeach = !OnLand(c.x, c.z, -(kBeachStart + 5));
                    Mesh(root, 3, "River", "ground/River", {c.x, underBeach ? -0.3f : 0.f, c.z}, yaw, {1, 1, 1}, false);
                    // The water itself goes on under a road, but the quays stop there, as they
                    // would stand in the way of the bridge.
                    if (crossing) continue;
                    Mesh(root, 3, "Quay", "ground/Quay", at(along, -20), alongX ? 180.f : 270.f, {1, 1, 1}, false);
                    Mesh(root, 3, "Quay", "ground/Quay", at(along, 20), alongX ? 0.f : 90.f, {1, 1, 1}, false);
                } else {
                    // Where a road crosses, the rails lie flush in it, as a tram's do.
                    if (crossing)
                        Mesh(root, 3, "Rails", "ground/Tram_Track", c, yaw, {1, 1, 1}, false);
                    else
                        for (float track : {-2.4f, 2.4f})
                            Mesh(root, 3, "Rails", "ground/Rail_Track", at(along, track), yaw, {1, 1, 1}, false);
                    // The railway is fenced only within the grid and not where roads cross.
                    if (crossing || along < start || along > end) continue;
                    // Every third place is left open: pieces at 5 and 35 have no fence, those at
                    // 15 and 25 do.
                    if (static_cast<int>(std::floor(along / 10)) % 3 == 0) continue;
                    for (float fence : {-14.f, 14.f})
                        Mesh(root, 3, "Fence", "ground/Fence", at(along, fence), alongX ? 0.f : 90.f, {1.6f, 1, 1});
                }
            }
            // A station number is the index of a crossing line, and the station's middle lies 30 m
            // past that line's road. Each gets two platforms on either side of the tracks, 10.5 m
            // before and after the middle, with the two sides facing each other.
            for (int station : l.stations) {
                const float along =
                    (alongX ? Layout::Along(plan_, 'x', station) : Layout::Along(plan_, 'z', station)) + 30;
                Mesh(root, 3, "Platform", "ground/Platform", at(along - 10.5f, -8), yaw + 180);
                Mesh(root, 3, "Platform", "ground/Platform", at(along + 10.5f, -8), yaw + 180);
                Mesh(root, 3, "Platform", "ground/Platform", at(along - 10.5f, 8), yaw);
                Mesh(root, 3, "Platform", "ground/Platform", at(along + 10.5f, 8), yaw);
            }
            Line(root, 2, "</Object>");
        }
    }

    // Whether the 10 m piece at `along` lies where a road crosses: `crossX` when the crossing lines are x lines.
    bool CrossesRoad(bool crossX, float along) const {
        // A grid of N blocks has N + 1 lines, so the loop includes the last index. A wide line
        // counts from its low road to its high one: with the road at 140 and an extra width of 20,
        // everything between 114.5 and 145.5 is a crossing. A plain line at 140 covers 134.5 to
        // 145.5.
        const char axis = crossX ? 'x' : 'z';
        const int lines = crossX ? plan_.columns : plan_.rows;
        for (int i = 0; i <= lines; ++i) {
            const float road = Layout::Along(plan_, axis, i), extra = Layout::Extra(plan_, axis, i);
            if (std::fabs(along - road) < 5.5f || (extra > 0 && along > road - extra - 5.5f && along < road + 5.5f))
                return true;
        }
        return false;
    }

    // Takes a position in metres or ten times a counter, so the model changes every 10 units of
    // the seed. The sign is dropped before the remainder is taken, because places west or south of
    // zero give negative seeds.
    static const char* TreeModel(int seed) {
        static constexpr std::array trees = {"street/Tree_0", "street/Tree_1", "street/Tree_0", "street/Tree_2"};
        return trees[static_cast<size_t>(std::abs(seed / 10)) % trees.size()];
    }

    // Blocks outside the districts that are squares: paved, a fountain in the middle, trees and benches around it.
    void Plazas() {
        std::string& root = Root(roots_.pavement);
        for (const auto& p : plan_.plazas) {
            const Vec3f c = Layout::BlockCorner(plan_, p.block);
            Line(root, 2, fmt::format("<Object name=\"Plaza_{}_{}\">", p.block.x, p.block.z));
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j)
                    Mesh(root, 3, "Paving", "ground/Paving",
                         {c.x + 10 + 10 * static_cast<float>(i), 0, c.z + 10 + 10 * static_cast<float>(j)}, 0,
                         {1, 1, 1}, false);
            // The fountain, trees and benches are raised by 0.12 to stand on the paving and not in
            // it.
            Mesh(root, 3, "Fountain", "street/Fountain", {c.x + 30, 0.12f, c.z + 30}, 0);
            static constexpr std::array<std::array<float, 2>, 4> corners = {{{15, 15}, {45, 15}, {15, 45}, {45, 45}}};
            int n = 0;
            // Each bench stands halfway between its corner tree and the fountain: the tree at (15,
            // 15) has its bench at (22.5, 22.5).
            for (const auto& k : corners) {
                Mesh(root, 3, "Tree", n % 2 == 0 ? "street/Tree_2" : "street/Tree_1", {c.x + k[0], 0.12f, c.z + k[1]},
                     45.f * static_cast<float>(n));
                Mesh(root, 3, "Bench", "street/Bench", {c.x + (k[0] + 30) / 2, 0.12f, c.z + (k[1] + 30) / 2},
                     45.f + 90.f * static_cast<float>(n));
                ++n;
            }
            Line(root, 2, "</Object>");
        }
    }

    // A harbour on the first shore: a quay over the beach, jetties out into the water and boats moored at them.
    void Harbours() {
        // All harbours of the plan lie on its first shore, so without a shore there is nothing to
        // place them on. Reordering the shores in the plan moves the harbours.
        if (plan_.shores.empty()) return;
        const PlanShore& s = plan_.shores.front();
        // The same root that Terrain gives the shores, so the harbour and its beach stay in one
        // object for each city.
        std::string& root = Root(plan_.city == 3 ? "TerrainWater" : roots_.terrain);
        const bool alongX = s.side == 'n' || s.side == 's';
        const float toWater = s.side == 'n' || s.side == 'e' ? 1.f : -1.f;
        const float yaw = s.side == 'n' ? 0.f : s.side == 'e' ? 90.f : s.side == 's' ? 180.f : 270.f;
        for (const auto& h : plan_.harbours) {
            Line(root, 2, "<Object name=\"Harbour\">");
            const auto at = [&](float along, float out) {
                return alongX ? Vec3f{along, 0, s.at + toWater * out} : Vec3f{s.at + toWater * out, 0, along};
            };
            int n = 0;
            for (float along = h.from + 5; along < h.to; along += 10, ++n) {
                // Four rows of 10 m paving cover from 1 to 41 m out, and the quay's edge stands at
                // 41, where they end. Adding a row means moving the quay and the piers with it.
                for (float out : {6.f, 16.f, 26.f, 36.f})
                    Mesh(root, 3, "Paving", "ground/Paving", at(along, out), 0, {1, 1, 1}, false);
                Mesh(root, 3, "Quay", "ground/Quay", at(along, 41), yaw, {1, 1, 1}, false);
                if (n % 3 == 0) {
                    Mesh(root, 3, "Lamp", "street/Streetlight", at(along, 30), yaw);
                    Mesh(root, 3, "Bench", "street/Bench", at(along + 4, 29), yaw);
                }
                // The quay repeats every 30 m: a lamp and a bench, then a pier with a boat, then a
                // bare piece. A harbour from 0 to 40 has lamps at 5 and 35 and one pier at 15. The
                // pier numbers are 1, 4, 7 and so on, so motor boats and sailing boats alternate.
                if (n % 3 != 1) continue;
                Mesh(root, 3, "Pier", "ground/Pier", at(along, 41), yaw);
                Mesh(root, 3, "Boat", n % 2 == 0 ? "vehicles/Boat_Sail" : "vehicles/Boat_Motor", at(along + 6, 57),
                     yaw + 180);
            }
            Line(root, 2, "</Object>");
        }
    }

    void Pavements() {
        std::string& root = Root(roots_.pavement);
        for (int x = 0; x < plan_.columns; ++x)
            for (int z = 0; z < plan_.rows; ++z) {
                const Vec3f c = Layout::BlockCorner(plan_, {x, z});
                // The test is made at the block's middle with a margin of 30, so a block is paved
                // only if it is on land from side to side. Blocks with a diagonal get their
                // pavements from DiagonalRoad instead.
                if (!OnLand(c.x + 30, c.z + 30, 30) || Layout::OnDiagonal(plan_, {x, z})) continue;
                const std::string name = fmt::format("Pavement_{}_{}", x, z);
                Line(root, 2, fmt::format("<Object name=\"{}\">", name));
                // The sides and corners share the inset of 6.5, so they form one ring around the
                // block. Each side is a 10 m pavement stretched to 44 m, which leaves the ends to
                // the corner pieces.
                constexpr float near = 6.5f, far = BlockPitch - 6.5f, mid = BlockPitch / 2;
                const Vec3f stretch{1, 1, 4.4f};
                Mesh(root, 3, "West", "ground/Pavement", {c.x + near, 0, c.z + mid}, 0, stretch, false);
                Mesh(root, 3, "East", "ground/Pavement", {c.x + far, 0, c.z + mid}, 180, stretch, false);
                Mesh(root, 3, "South", "ground/Pavement", {c.x + mid, 0, c.z + near}, 90, stretch, false);
                Mesh(root, 3, "North", "ground/Pavement", {c.x + mid, 0, c.z + far}, 270, stretch, false);
                Mesh(root, 3, "Corner", "ground/Pavement_Corner", {c.x + near, 0, c.z + near}, 0, {1, 1, 1}, false);
                Mesh(root, 3, "Corner", "ground/Pavement_Corner", {c.x + far, 0, c.z + near}, 270, {1, 1, 1}, false);
                Mesh(root, 3, "Corner", "ground/Pavement_Corner", {c.x + far, 0, c.z + far}, 180, {1, 1, 1}, false);
                Mesh(root, 3, "Corner", "ground/Pavement_Corner", {c.x + near, 0, c.z + far}, 90, {1, 1, 1}, false);
                StreetFurniture(root, {x, z});
                Line(root, 2, "</Object>");
            }
    }

    // Every side of a block is lined at its kerb with a tree, a lamp and a bench, in the city's own designs, in
    // the gaps between the places of the street elements and clear of the lots' entrances.
    void StreetFurniture(std::string& root, BlockRef block) {
        const Furniture& kind = Furnishing();
        const Vec3f c = Layout::BlockCorner(plan_, block);
        constexpr float kerb = 5.8f, seat = 7.4f;
        struct Side {
            char name;
            float yaw;  // the lamp's arm and the bench's seat face the road
        };
        static constexpr std::array<Side, 4> sides = {{{'s', 180}, {'e', 90}, {'n', 0}, {'w', 270}}};
        // The start depends on the block, so neighbouring blocks do not repeat the same trees. For
        // block (1, 2) it is 11.
        int n = block.x * 5 + block.z * 3;
        for (const Side& side : sides) {
            const bool alongX = side.name == 's' || side.name == 'n';
            const bool high = side.name == 'n' || side.name == 'e';
            // Places are measured from the side's own kerb: the north and east sides count inwards
            // from the far edge, the south and west sides from the near one. One set of distances
            // then serves all four.
            const auto at = [&](float along, float in) {
                const float across = high ? BlockPitch - in : in;
                return alongX ? Vec3f{c.x + along, 0, c.z + across} : Vec3f{c.x + across, 0, c.z + along};
            };
            if (!OnLand(at(30, kerb).x, at(30, kerb).z, 2)) continue;
            // One tree a side, at alternate ends: two a side would take the fully built view past a phone's budget.
            const char* tree = kind.trees[static_cast<size_t>(n % 4)];
            // An odd number puts the tree at 48.5 and an even one at 11.5, and the number grows by
            // one a side. Block (1, 2) has its south tree at 48.5 and its east tree, number 12, at
            // 11.5.
            Mesh(root, 3, "Tree", tree, at(n % 2 == 0 ? 11.5f : 48.5f, kerb), static_cast<float>(n * 53 % 360));
            ++n;
            Mesh(root, 3, "Lamp", kind.lamp, at(27.5f, kerb), side.yaw);
            Mesh(root, 3, "Bench", "street/Bench", at(32.5f, seat), side.yaw);
        }
    }

    void BuildingsRoot() {
        std::string& root = Root(roots_.buildings);
        for (const auto& d : plan_.districts) {
            // The index starts again in each district and is written as positionInDistrict.
            // District lists the same buildings in the same order, so the plan's order must not be
            // changed lightly.
            int index = 0;
            for (const auto& b : d.buildings) Building(root, d, b, index++);
        }
    }

    // Writes one building, inactive at the start, with its scaffolding, lights and extensions
    // nested inside it. Places inside it are measured from the middle of the lot and turn with the
    // building.
    void Building(std::string& root, const PlanDistrict& d, const PlanBuilding& b, int index) {
        const Placement place = Layout::Lot(plan_, b.block, b.lot);
        const std::string model = CityKit::BuildingModel(b.operation, plan_.style, b.variant);
        // Registering the model here is what makes Run print the template that the prefab
        // attribute names below.
        templates_.insert(model);
        const std::string name = fmt::format("{}{}", CityKit::BuildingName(b.operation, plan_.style), b.uid);
        std::vector<std::string> extensionIds;
        extensionIds.reserve(b.extensions.size());
        // These references must be spelled as Extension spells its ids: the building's uid, then
        // the position in the list.
        for (size_t i = 0; i < b.extensions.size(); ++i) extensionIds.push_back(fmt::format("#x{}_{}", b.uid, i));
        // The entrance is a local point: the object turns it to face the building's street.
        const Vec3f entrance{0, 0, LotSize / 2 + 1.5f};
        Element e("Object");
        e.Set("name", name).Set("id", fmt::format("b{}", b.uid)).Set("active", "false").At(place.position, place.yaw);
        e.Set("with", "BuildingReferences BuildingClass BoxCollider MeshRenderer").Set("mesh", model);
        e.Set("positionInDistrict", std::to_string(index)).Set("districtLevel", std::to_string(d.level));
        e.Set("districtUid", std::to_string(d.uid)).Set("uid", std::to_string(b.uid));
        // The building's references and its collider both have a size, so each is written with its
        // component's name in front.
        e.Set("BuildingReferences.size", Vec(b.size))
            .Set("scaffolding", "Scaffolding")
            .Set("entrancePos", Vec(entrance));
        e.Set("prefab", TemplateName(model)).Set("extensions", Join(extensionIds));
        e.Set("resourceFlags", std::to_string(b.flags))
            .Set("operation", b.operation)
            .Set("floors", std::to_string(b.floors));
        // The box is centred at half its height, so that it stands on the ground: a building 30 m
        // high has its collider's centre at 15.
        e.Set("BoxCollider.size", Vec(b.size)).Set("BoxCollider.center", Vec({0, b.size.y / 2, 0}));
        Line(root, 2, e.Open());
        Scaffolding(root, b);
        // Tall buildings leave their lights on until the lights quest has the player switch them off.
        if (b.floors > 4) {
            // This applies from five floors up. The object is written even if the kit has no
            // lights for the model, then as a plain Object, so its name is there for every tall
            // building.
            const auto lights = CityKit::BuildingLights(b.operation, plan_.style, b.variant);
            Line(root, 3,
                 Element(lights ? "MeshRenderer" : "Object")
                     .Set("name", fmt::format("Window_Lights_{}", b.uid))
                     .Set("mesh", lights.value_or(""))
                     .Set("castShadows", lights ? "false" : "")
                     .Closed());
        }
        for (size_t i = 0; i < b.extensions.size(); ++i) Extension(root, b, i);
        Line(root, 2, "</Object>");
    }

    void Scaffolding(std::string& root, const PlanBuilding& b) {
        Line(root, 3, "<Object name=\"Scaffolding\" active=\"false\">");
        // The divisors are the building size that the frame fits unscaled. A building of 30 by 26
        // by 18 gets a frame scaled by 1.5, 2 and 1.
        Mesh(root, 4, "Frame", "construction/Scaffolding", {0, 0, 0}, 0, {b.size.x / 20, b.size.y / 13, b.size.z / 18});
        // The crane stands 1 m outside a back corner, since the front is towards +z. It is opened
        // by hand because the jib must be nested in it, and the closing tag below has to match.
        Line(root, 4,
             Element("MeshRenderer")
                 .Set("name", "Crane")
                 .At({b.size.x / 2 + 1, 0, -b.size.z / 2})
                 .Set("mesh", "construction/Crane_Mast")
                 .Open());
        // The jib sits 24 m up the mast, and its first angle comes from the uid: 10 gives 10
        // degrees and 11 gives 47. Cranes on neighbouring sites therefore do not start in line.
        Line(root, 5,
             Element("MeshRenderer")
                 .Set("name", "Jib")
                 .At({0, 24, 0}, static_cast<float>(b.uid * 37 % 360))
                 .Set("mesh", "construction/Crane_Jib")
                 .Set("with", "Spinner")
                 .Set("speed", "0 9 0")
                 .Closed());
        Line(root, 4, "</MeshRenderer>");
        Line(root, 3, "</Object>");
    }

    // Writes one extension of a building, inactive at the start. Its place in the list is part of
    // its id, so reordering a building's extensions renames them.
    void Extension(std::string& root, const PlanBuilding& b, size_t i) {
        const std::string& shortName = b.extensions[i];
        const KitPiece piece = Checked(CityKit::ExtensionPiece(shortName), shortName);
        const bool onGround = shortName == "Trash_Container" || shortName == "Mailbox_";
        // Street props stand at the front corners of the lot.
        const Vec3f at = onGround ? Vec3f{i % 2 == 0 ? 9.5f : -9.5f, 0, 9.5f} : Roofs::PropSpot(b, plan_.style, i);
        Element e("MeshRenderer");
        e.Set("name", fmt::format("{}{}", shortName, b.uid)).Set("id", fmt::format("x{}_{}", b.uid, i));
        e.Set("active", "false").At(at);
        // The container's text is built from this element by the quest code and appended whole, so
        // the mesh is not set here.
        if (shortName == "Trash_Container") return void(root += QuestPropsStreet::TrashContainer(e, b.uid, i, 3));
        Line(root, 3, e.Set("mesh", std::string(piece.model)).Closed());
    }

    std::string ElementName(const Placed& p) const { return fmt::format("{}{}", p.piece.name, p.element->uid); }

    // Serves both street and supply elements; the caller chooses the root and the type. Most are
    // an Object with the mesh as a component, and a turbine is itself a MeshRenderer that stays
    // open for its rotor.
    void StreetElement(std::string& root, const Placed& p, const char* type) {
        const PlanElement& e = *p.element;
        const bool turbine = e.kind == "Wind_Turbine_";
        Element out(turbine ? "MeshRenderer" : "Object");
        out.Set("name", ElementName(p)).Set("id", fmt::format("e{}", e.uid)).Set("active", "false");
        out.At(p.place.position, p.place.yaw);
        std::string with = turbine ? "StreetElement" : "StreetElement MeshRenderer";
        // A built supply structure answers a tap with its utility's popup.
        if (e.supply) with += " BoxCollider";
        out.Set("with", with).Set("mesh", std::string(p.piece.model));
        out.Set("StreetElement.size", Vec(p.piece.size)).Set("elementUID", std::to_string(e.uid)).Set("type", type);
        if (e.supply)
            out.Set("BoxCollider.size", Vec(p.piece.size)).Set("BoxCollider.center", Vec({0, p.piece.size.y / 2, 0}));
        out.Set("districtLevel", std::to_string(p.district->level)).Set("districtUid", std::to_string(p.district->uid));
        // The element is its own model: the purchase drops a copy of it.
        out.Set("prefab", ".");
        if (!turbine) return Line(root, 2, out.Closed());
        // The speed takes five values by uid: remainders 0 to 4 give 1.667 to 2.467 in steps of
        // 0.2. Turbines whose uids differ by a multiple of five turn at the same speed.
        Line(root, 2, out.Open());
        // Turbines turn at slightly different speeds, so that a wind farm never moves in step. The rotor's turning is
        // the game's own, per frame: the turbine quest stops and starts it.
        Line(root, 3,
             Element("MeshRenderer")
                 .Set("name", "Rotor")
                 .At({0, 17, 1.1f})
                 .Set("mesh", "supply/WindTurbine_Rotor")
                 .Set("with", "RotatingScript")
                 .Set("zRotation", "1")
                 .Set("SpeedRotation", Num(static_cast<float>(50 + e.uid % 5 * 6) / 30))
                 .Closed());
        Line(root, 2, "</MeshRenderer>");
    }

    // Cable poles at the kerb of a block's side, wired one to the next; the quests look for them by district.
    void CablePoles() {
        std::string& root = Root(roots_.props);
        for (const auto& d : plan_.districts)
            for (const auto& line : d.poles) {
                const Vec3f c = Layout::BlockCorner(plan_, line.block);
                const bool alongX = line.side == 'n' || line.side == 's';
                constexpr float kerb = 7.6f;
                const float across = line.side == 's' || line.side == 'w' ? kerb : BlockPitch - kerb;
                const auto at = [&](float along) {
                    return alongX ? Vec3f{c.x + along, 0, c.z + across} : Vec3f{c.x + across, 0, c.z + along};
                };
                const float yaw = alongX ? 90.f : 0.f;
                // A single pole stands at the middle of the side, at 30. Two stand at 19.5 and
                // 40.5, which is even about the same middle.
                const float first = line.uids.size() == 1 ? 30.f : 19.5f, step = 21;
                for (size_t i = 0; i < line.uids.size(); ++i) {
                    const float along = first + step * static_cast<float>(i);
                    Element pole("MeshRenderer");
                    pole.Set("name", fmt::format("CablePole_{}", line.uids[i]))
                        .Set("id", fmt::format("p{}", line.uids[i]))
                        .At(at(along), yaw)
                        .Set("mesh", "street/Cable_Pole");
                    Line(root, 2, QuestPropsStreet::CablePole(pole, line.uids[i]).Closed());
                    // Each pole but the last carries a cable to the next, stretched from 10 m to
                    // the 21 m between them, so a single pole has none.
                    if (i + 1 < line.uids.size())
                        Mesh(root, 2, "Cable", "street/Cable", at(along), yaw, {1, 1, step / 10});
                }
            }
    }

    void StreetRoots() {
        // Supplies are left to SupplyRoots, so each placed element is written once. The plan's
        // kind is passed on unchanged as the type.
        for (const auto& p : placed_) {
            if (p.element->supply) continue;
            StreetElement(Root(p.element->kind == "TREE" ? roots_.trees : roots_.props), p, p.element->kind.c_str());
        }
    }

    void SupplyRoots() {
        using Vornhollow::ElementNameUtil;
        using Vornhollow::MapElementType;
        // Asking for the three roots creates them, so they are in the scene, in this order, even
        // when the plan has no supplies.
        for (const char* name : {roots_.garbage, roots_.water, roots_.electricity}) Root(name);
        for (const auto& p : placed_) {
            if (!p.element->supply) continue;
            // The type follows from the kind's name and decides both the root and the written
            // type. Whatever is neither water nor electricity falls to garbage, so a new sort of
            // supply needs a branch in both choices below.
            const MapElementType type = ElementNameUtil::GetMTypeByName(p.element->kind);
            const char* root = type == MapElementType::RESOURCE_WATER         ? roots_.water
                               : type == MapElementType::RESOURCE_ELECTRICITY ? roots_.electricity
                                                                              : roots_.garbage;
            const char* typeName = type == MapElementType::RESOURCE_WATER         ? "RESOURCE_WATER"
                                   : type == MapElementType::RESOURCE_ELECTRICITY ? "RESOURCE_ELECTRICITY"
                                                                                  : "RESOURCE_GARBAGE";
            StreetElement(Root(root), p, typeName);
        }
    }

    // The references of one district's elements of a given kind, in plan order; an empty kind
    // takes them all. A kind the district lacks gives an empty list.
    std::vector<std::string> ElementIds(const PlanDistrict& d, std::string_view kind) const {
        std::vector<std::string> ids;
        for (const auto& p : placed_)
            if (p.district == &d && (kind.empty() || p.element->kind == kind))
                ids.push_back(fmt::format("#e{}", p.element->uid));
        return ids;
    }

    // Writes the views in the order of the city's list. The references are gathered first from the
    // whole plan, and DistrictView receives them beside each district's own. A name without a
    // branch gets an empty object, so that the game still finds it.
    void Views() {
        std::vector<std::string> allBuildings, allElements;
        for (const auto& d : plan_.districts)
            for (const auto& b : d.buildings) allBuildings.push_back(fmt::format("#b{}", b.uid));
        for (const auto& p : placed_) allElements.push_back(fmt::format("#e{}", p.element->uid));
        for (const char* view : roots_.views) {
            const std::string name = view;
            if (name == "DistrictMediator")
                DistrictView(allBuildings, allElements);
            else if (name == "StatueMediator")
                StatueView();
            else if (name == "FireworksMediator")
                FireworksView();
            else if (name == "QuestMediator")
                QuestView();
            else if (name == "CarMediator")
                views_ += Fleet::CarView(plan_, Lanes::SceneObjects(traffic_, name));
            else if (name == "HeliMediator")
                views_ += Fleet::HeliView(Lanes::SceneObjects(traffic_, name));
            else if (name == "CityLight") {
                views_ +=
                    fmt::format("  <Object name=\"CityLight\" with=\"Light\" sunDirection=\"{}\"/>\n", Vec(plan_.sun));
            } else
                views_ += fmt::format("  <Object name=\"{}\"/>\n", name);
        }
    }

    void DistrictView(const std::vector<std::string>& allBuildings, const std::vector<std::string>& allElements) {
        views_ += Element("Object")
                      .Set("name", "DistrictMediator")
                      .Set("with", "DistrictMediator")
                      .Set("content", "Content")
                      .Set("AllBuildings", Join(allBuildings))
                      .Set("AllStreetElements", Join(allElements))
                      .Open() +
                  "\n";
        views_ += "    <Object name=\"Content\">\n";
        for (const auto& d : plan_.districts) District(d);
        views_ += "    </Object>\n  </Object>\n";
    }

    void District(const PlanDistrict& d) {
        // The last block is included, so the far corner is taken from the block after it on both
        // axes.
        const Vec3f low = Layout::BlockCorner(plan_, d.from),
                    high = Layout::BlockCorner(plan_, {d.to.x + 1, d.to.z + 1});
        const Vec3f centre{(low.x + high.x) / 2, 0.08f, (low.z + high.z) / 2};
        // The 10 taken off leaves a rim of 5 m on every side: corners 120 m apart give a size of
        // 110. The scale below divides by the lot's size, which is what the lawn model covers
        // unscaled.
        const Vec3f size{high.x - low.x - 10, 1, high.z - low.z - 10};
        std::vector<std::string> buildings, extensions, trash;
        for (const auto& b : d.buildings) {
            buildings.push_back(fmt::format("#b{}", b.uid));
            for (size_t i = 0; i < b.extensions.size(); ++i) {
                extensions.push_back(fmt::format("#x{}_{}", b.uid, i));
                // The container is listed twice, among all the extensions and for the trash quest,
                // under the same reference.
                if (b.extensions[i] == "Trash_Container") trash.push_back(extensions.back());
            }
        }
        Element e("Object");
        e.Set("name", d.name).At(centre).Set("scale", Vec({size.x / LotSize, 1, size.z / LotSize}));
        e.Set("with", "District MeshRenderer")
            .Set("mesh", "ground/Lawn")
            .Set("rampBlend", "0.8")
            .Set("castShadows", "false");
        e.Set("districtLevel", std::to_string(d.level)).Set("uid", std::to_string(d.uid));
        e.Set("buildings", Join(buildings))
            .Set("streetElements", Join(ElementIds(d, "")))
            .Set("extensions", Join(extensions));
        e.Set("questTrashContainer", Join(trash)).Set("questFireHydrants", Join(ElementIds(d, "FIREHYDRANT")));
        e.Set("questBikeStands", Join(ElementIds(d, "BIKE_STAND")))
            .Set("questTrafficSigns", Join(ElementIds(d, "STREETSIGN")));
        e.Set("questTrees", Join(ElementIds(d, "TREE"))).Set("questWindTurbines", Join(ElementIds(d, "Wind_Turbine_")));
        std::vector<std::string> poles;
        for (const auto& line : d.poles)
            for (int uid : line.uids) poles.push_back(fmt::format("#p{}", uid));
        e.Set("questCablePoles", Join(poles));
        views_ += "      " + e.Open() + "\n";
        // The collider is given the size of one lot because it inherits the district's scale,
        // which stretches it over the same ground as the lawn.
        views_ += fmt::format("        <Object name=\"Collider\" with=\"BoxCollider\" size=\"{}\"/>\n",
                              Vec({LotSize, 2, LotSize}));
        views_ += fmt::format("        <Object name=\"Center_{}\"/>\n", d.name);
        views_ += "      </Object>\n";
    }

    // One statue a district, in district order: a saved game refers to them by their place in this list. Each has a
    // camera of its own, off until the flight around the statue.
    void StatueView() {
        std::vector<std::string> statues;
        statues.reserve(plan_.districts.size());
        // These numbers count the districts just as index does below; the two must stay in step
        // for the references to hit.
        for (size_t i = 0; i < plan_.districts.size(); ++i) statues.push_back(fmt::format("#s{}", i));
        views_ += Element("Object")
                      .Set("name", "StatueMediator")
                      .Set("with", "StatueMediator")
                      .Set("content", "Content")
                      .Set("statues", Join(statues))
                      .Open() +
                  "\n    <Object name=\"Content\">\n";
        int index = 0;
        for (const auto& d : plan_.districts) {
            // The statue takes the lot of the district's first park. A district without parks has
            // it at the corner of its first block, unturned.
            const Placement spot = d.parks.empty() ? Placement{Layout::BlockCorner(plan_, {d.from.x, d.from.z}), 0}
                                                   : Layout::Lot(plan_, d.parks.front().block, d.parks.front().lot);
            views_ += "      " +
                      Element("Object")
                          .Set("name", fmt::format("Statue_{}_{}", index, d.name))
                          .Set("id", fmt::format("s{}", index))
                          .At(spot.position, spot.yaw)
                          .Set("with", "StatuePresentation")
                          .Set("districtUid", std::to_string(d.uid))
                          .Set("cam", "StatueCam")
                          .Set("statue", "Statue")
                          .Open() +
                      "\n";
            // The index moves on only here, after the name and the id have used it, so all three
            // belong to the same statue.
            views_ += fmt::format("        <MeshRenderer name=\"Statue\" active=\"false\" mesh=\"{}\"/>\n",
                                  CityKit::DistrictStatue(index++));
            // The camera's place is measured from the statue, so the same numbers frame each of
            // them: 24 m out on both axes and 20 m up, turned by -135 degrees to look back.
            views_ +=
                "        <Camera name=\"StatueCam\" active=\"false\" position=\"24 20 24\" rotation=\"21 -135 0\" "
                "fieldOfView=\"49\" farClipPlane=\"2000\" backgroundColor=\"#DDF1F4\" skyColor=\"#86C8EC\"/>\n"
                "      </Object>\n";
        }
        views_ += "    </Object>\n  </Object>\n";
    }

    // The quests of the city sit hidden below the quest view's content; the object's name is the quest's saved name.
    void QuestView() {
        // Written only for a city whose list of views has QuestMediator. Most quests take the
        // plan, while the marathon uses the writer's traffic and the city's centre, so that it
        // follows the lanes the cars use.
        views_ += "  <Object name=\"QuestMediator\" with=\"QuestMediator\" content=\"Content\">\n";
        views_ += "    <Object name=\"Content\">\n";
        views_ += "      <Object name=\"Quest_Tutorial_0\" with=\"QuestTutorial1\"/>\n";
        views_ += QuestAnimalsProps(plan_);
        views_ += QuestDogsProps(plan_);
        views_ += QuestHatsProps(plan_);
        views_ += QuestZombieProps(plan_);
        views_ += QuestPropsStreet::Quests();
        views_ += QuestRunners::Marathon(traffic_, CityCentre());
        views_ += QuestRunners::RunningMan(plan_);
        views_ += QuestRunners::RunningMan2(plan_);
        views_ += QuestTornadoScene::Tornado(plan_);
        views_ += QuestTornadoScene::Bandit(plan_);
        views_ += QuestTornadoScene::WorkerRooftop(plan_);
        views_ += QuestBuildings::RotateWindturbine(plan_);
        views_ += QuestBuildings::Extension(plan_);
        views_ += QuestBuildings::FindBuilderJob(plan_);
        views_ += QuestBuildings::LevelUpBuilding(plan_);
        views_ += QuestBuildings::Lights(plan_);
        views_ += QuestBuildings::Petition1(plan_);
        views_ += QuestBuildings::PushNotificationRequest(plan_);
        views_ += "    </Object>\n  </Object>\n";
    }

    // The end screen of a finished city: a camera of its own flies low across the city along a few paths, one after
    // the other, while the fireworks play. Each path runs from one side of the centre to the other.
    void FireworksView() {
        const Vec3f c = CityCentre();
        constexpr int kPaths = 3;
        constexpr float kReach = 220, kHeight = 55;
        std::vector<std::string> names;
        std::string paths;
        for (int i = 0; i < kPaths; ++i) {
            const float angle = static_cast<float>(i) * 2.0944f;  // a third of a turn apart
            const Vec3f from{c.x + std::cos(angle) * kReach, kHeight, c.z + std::sin(angle) * kReach};
            // The end lies a quarter turn on from the start and 15 m lower. With the centre at
            // zero, the first path goes from (220, 55, 0) to (0, 40, 220).
            const Vec3f to{c.x - std::sin(angle) * kReach, kHeight - 15, c.z + std::cos(angle) * kReach};
            // The middle point is pulled 60 per cent of the way to the centre, so the path bends
            // in over the city. For the first path the plain midpoint (110, 110) becomes (44, 44),
            // at height 50.
            const Vec3f mid{(from.x + to.x) / 2 + (c.x - (from.x + to.x) / 2) * 0.6f, kHeight - 5,
                            (from.z + to.z) / 2 + (c.z - (from.z + to.z) / 2) * 0.6f};
            auto lerp = [](const Vec3f& a, const Vec3f& b, float t) {
                return Vec3f{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
            };
            // Nine points in threes: a place on the path, then its handle backwards and its handle
            // forwards. Where there is no neighbour, at the start and the end, the place itself is
            // repeated. The first path leaves its start towards (132, 52.5, 22), halfway to the
            // middle point.
            const std::string points = Vec(from) + ", " + Vec(from) + ", " + Vec(lerp(from, mid, 0.5f)) + ",  " +
                                       Vec(mid) + ", " + Vec(lerp(mid, from, 0.5f)) + ", " + Vec(lerp(mid, to, 0.5f)) +
                                       ",  " + Vec(to) + ", " + Vec(lerp(to, mid, 0.5f)) + ", " + Vec(to);
            paths += fmt::format("      <Object name=\"Path_{}\" with=\"BezierSplineComponent\" points=\"{}\"/>\n", i,
                                 points);
            names.push_back(fmt::format("Paths/Path_{}", i));
        }
        // The three speeds are written out by hand, one for each path, so a change to kPaths needs
        // a change here too.
        views_ += fmt::format(
            "  <Object name=\"FireworksMediator\" with=\"FireworksMediator\" splines=\"{}\" camSpeeds=\"0.09, 0.09, "
            "0.09\" cam=\"FireworksCamera\" fireworks=\"Fireworks\" content=\"\">\n",
            Join(names));
        views_ += "    <Object name=\"Paths\">\n" + paths + "    </Object>\n";
        views_ += fmt::format(
            "    <Camera name=\"FireworksCamera\" position=\"{}\" fieldOfView=\"55\" farClipPlane=\"2000\" depth=\"1\" "
            "backgroundColor=\"#1B1838\"/>\n",
            Vec({c.x, kHeight, c.z}));
        views_ += "    <Object name=\"Fireworks\" active=\"false\"/>\n  </Object>\n";
    }

    const Plan& plan_;
    const Containers& roots_;
    // Set once when the writer is built and const from then on, so each view that uses it sees the
    // same traffic.
    const Traffic traffic_;
    // A list of pairs and not a map, because the order in which the roots were first asked for is
    // the order in the scene.
    std::vector<std::pair<std::string, std::string>> rootOrder_;
    std::set<std::string> templates_;
    std::vector<Placed> placed_;
    // Holds finished text from depth 1 down, outer tags included, unlike the bodies of the roots,
    // which Run still has to wrap.
    std::string views_;
};

}  // namespace

// Each call builds a new Writer, so nothing carries over from one plan to the next. A plan that
// was not checked can make it throw std::logic_error.
std::string SceneWriter::Write(const Plan& plan) { return Writer(plan).Run(); }

}  // namespace cities
