#include "SceneWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "CityKit.h"
#include "Layout.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"

namespace cities {
namespace {

// The root objects each city's scene holds, under the names the game keeps when it loads the city.
struct Containers {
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
    std::vector<const char*> views;
};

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
    return all[static_cast<size_t>(std::clamp(city, 0, 3))];
}

std::string Num(float v) {
    if (std::fabs(v) < 0.0005f) v = 0;
    std::string text = fmt::format("{:.3f}", v);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Vec(const Vec3f& v) { return Num(v.x) + " " + Num(v.y) + " " + Num(v.z); }

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

std::string TemplateName(std::string_view model) {
    std::string name = "Model_" + std::string(model);
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// One element of the scene with its attributes, written on one line.
class Element {
public:
    explicit Element(std::string tag) : tag_(std::move(tag)) {}
    Element& Set(std::string_view key, const std::string& value) {
        if (!value.empty()) text_ += fmt::format(" {}=\"{}\"", key, value);
        return *this;
    }
    Element& At(const Vec3f& position, float yaw = 0) {
        Set("position", Vec(position));
        if (yaw != 0) Set("rotation", "0 " + Num(yaw) + " 0");
        return *this;
    }
    std::string Open() const { return "<" + tag_ + text_ + ">"; }
    std::string Closed() const { return "<" + tag_ + text_ + "/>"; }
    const std::string& tag() const { return tag_; }

private:
    std::string tag_;
    std::string text_;
};

class Writer {
public:
    explicit Writer(const Plan& plan) : plan_(plan), roots_(ContainersOf(plan.city)) {}

    std::string Run() {
        for (const auto& d : plan_.districts) Collect(d);
        Terrain();
        Roads();
        Pavements();
        BuildingsRoot();
        StreetRoots();
        SupplyRoots();
        Views();
        std::string out = "<Scene>\n";
        for (const auto& model : templates_)
            out += fmt::format("  <Template name=\"{}\"><MeshRenderer mesh=\"{}\"/></Template>\n", TemplateName(model),
                               model);
        for (const auto& [name, body] : rootOrder_)
            out += fmt::format("  <Object name=\"{}\">\n{}  </Object>\n", name, body);
        out += views_;
        out += "</Scene>\n";
        return out;
    }

private:
    struct Placed {
        const PlanDistrict* district;
        const PlanElement* element;
        Placement place;
        KitPiece piece;
    };

    std::string& Root(const char* name) {
        const auto found =
            std::find_if(rootOrder_.begin(), rootOrder_.end(), [&](const auto& r) { return r.first == name; });
        if (found != rootOrder_.end()) return found->second;
        rootOrder_.emplace_back(name, std::string());
        return rootOrder_.back().second;
    }

    void Line(std::string& root, int depth, const std::string& text) {
        root += std::string(static_cast<size_t>(depth) * 2, ' ') + text + "\n";
    }

    void Mesh(std::string& root, int depth, const std::string& name, std::string_view model, Vec3f position, float yaw,
              Vec3f scale = {1, 1, 1}, bool shadows = true) {
        Element e("MeshRenderer");
        e.Set("name", name).At(position, yaw).Set("mesh", std::string(model));
        if (scale.x != 1 || scale.y != 1 || scale.z != 1) e.Set("scale", Vec(scale));
        if (!shadows) e.Set("castShadows", "false");
        Line(root, depth, e.Closed());
    }

    bool OnLand(float x, float z, float margin = 0) const {
        for (const auto& s : plan_.shores) {
            if (s.side == 'n' && z > s.at - margin) return false;
            if (s.side == 's' && z < s.at + margin) return false;
            if (s.side == 'e' && x > s.at - margin) return false;
            if (s.side == 'w' && x < s.at + margin) return false;
        }
        return true;
    }

    Vec3f CityCentre() const {
        return {plan_.gridX + plan_.columns * BlockPitch / 2, 0, plan_.gridZ + plan_.rows * BlockPitch / 2};
    }

    void Collect(const PlanDistrict& d) {
        for (const auto& e : d.elements) {
            const auto place =
                e.lot ? Layout::LotSlot(plan_, e.block, e.lot, e.slot) : Layout::RingSlot(plan_, e.block, e.slot);
            auto piece = e.supply ? CityKit::SupplyPiece(e.kind) : CityKit::StreetPiece(e.kind, plan_.style);
            if (!e.supply && e.kind == "TREE") {
                // One tree in four blossoms; the quarter of cherry trees has more of them.
                static constexpr std::array trees = {"street/Tree_0", "street/Tree_1", "street/Tree_0",
                                                     "street/Tree_2", "street/Tree_1", "street/Tree_0",
                                                     "street/Tree_1", "street/Tree_3"};
                piece->model =
                    plan_.style == 2 && e.uid % 2 == 0 ? "street/Tree_2" : trees[static_cast<size_t>(e.uid % 8)];
            }
            placed_.push_back({&d, &e, *place, *piece});
        }
    }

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
        const Vec3f centre = CityCentre();
        // The land reaches the horizon from every place the camera may stand.
        Mesh(root, depth, "Land", "ground/Lawn", {centre.x, -0.6f, centre.z}, 0, {180, 1, 180}, false);
        for (int x = 0; x < plan_.columns; ++x)
            for (int z = 0; z < plan_.rows; ++z)
                for (char lot : {'a', 'b', 'c', 'd'}) {
                    const Placement p = Layout::Lot(plan_, {x, z}, lot);
                    if (!OnLand(p.position.x, p.position.z, 11)) continue;
                    Mesh(root, depth, "Lot", "ground/Lawn", p.position, p.yaw, {1, 1, 1}, false);
                }
        for (const auto& d : plan_.districts) {
            for (const auto& park : d.parks) Garden(root, depth, Layout::Lot(plan_, park.block, park.lot));
            // A hedge behind every building's lot tells the lots of a block apart before anything stands on them.
            for (const auto& b : d.buildings) {
                const Placement lot = Layout::Lot(plan_, b.block, b.lot);
                const float back = lot.yaw == 0 ? -10.6f : 10.6f;
                for (float along : {-7.f, 0.f, 7.f})
                    Mesh(root, depth, "Hedge", "ground/Hedge", {lot.position.x + along, 0, lot.position.z + back}, 0);
            }
        }
        Line(root, 2, "</Object>");
        std::string& water = plan_.city == 3 ? Root("TerrainWater") : root;
        for (const auto& s : plan_.shores) Shore(water, s);
        Landscape();
    }

    // A park is planted before anything in it is bought: hedges along its edges and flower beds between the places
    // that its elements and statue take.
    void Garden(std::string& root, int depth, const Placement& lot) {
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

    void Shore(std::string& root, const PlanShore& s) {
        const bool alongX = s.side == 'n' || s.side == 's';
        const float toWater = s.side == 'n' || s.side == 'e' ? 1.f : -1.f;
        const float yaw = s.side == 'n' ? 0.f : s.side == 'e' ? 90.f : s.side == 's' ? 180.f : 270.f;
        const Vec3f centre = CityCentre();
        Line(root, 2, fmt::format("<Object name=\"Shore_{}\">", s.side));
        for (int i = -30; i <= 30; ++i) {
            const float along = (alongX ? centre.x : centre.z) + static_cast<float>(i) * 60;
            const float across = s.at + toWater * 22.5f;
            Mesh(root, 3, "Beach", "ground/Shore", alongX ? Vec3f{along, 0, across} : Vec3f{across, 0, along}, yaw,
                 {1, 1, 1}, false);
        }
        const float far = s.at + toWater * (45 + 2000);
        Mesh(root, 3, "Sea", "ground/Water", alongX ? Vec3f{centre.x, 0.02f, far} : Vec3f{far, 0.02f, centre.z}, 0,
             {100, 1, 100}, false);
        Line(root, 2, "</Object>");
    }

    // Trees and hedges on the land around the city, so that no view ends at the edge of a board.
    void Landscape() {
        std::string& root = Root(roots_.vegetation);
        Line(root, 2, "<Object name=\"Landscape\">");
        const Vec3f centre = CityCentre();
        const float halfX = plan_.columns * BlockPitch / 2, halfZ = plan_.rows * BlockPitch / 2;
        std::set<std::pair<int, int>> districtBlocks;
        for (const auto& d : plan_.districts)
            for (int x = d.from.x; x <= d.to.x; ++x)
                for (int z = d.from.z; z <= d.to.z; ++z) districtBlocks.insert({x, z});
        int n = 0;
        // From wherever the camera may go, the view reaches about 300 m past it.
        constexpr float cell = 45, reach = 300;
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
                if (inGrid || !OnLand(x, z, 8)) continue;
                // A fixed scatter: the same scene every build, without a pattern the eye picks up.
                const unsigned h = static_cast<unsigned>(gx * 73856093) ^ static_cast<unsigned>(gz * 19349663);
                const float jx = static_cast<float>(h % 17) - 8, jz = static_cast<float>((h / 17) % 17) - 8;
                static constexpr std::array models = {"street/Tree_0", "street/Tree_1",       "street/Tree_0",
                                                      "street/Tree_2", "street/Vegetation_0", "street/Tree_1",
                                                      "street/Tree_3", "street/Tree_1"};
                Mesh(root, 3, fmt::format("Tree_Land_{}", n++), models[h % models.size()], {x + jx, 0, z + jz},
                     static_cast<float>(h % 360));
            }
        // Blocks outside the districts are small parks.
        for (int x = 0; x < plan_.columns; ++x)
            for (int z = 0; z < plan_.rows; ++z) {
                if (districtBlocks.contains({x, z})) continue;
                for (char lot : {'a', 'b', 'c', 'd'}) {
                    const Placement p = Layout::Lot(plan_, {x, z}, lot);
                    if (!OnLand(p.position.x, p.position.z, 11)) continue;
                    const int pick = (x * 7 + z * 3 + lot) % 4;
                    Mesh(root, 3, "Grove", pick == 0 ? "street/Tree_2" : "street/Tree_0", p.position, 0);
                    Mesh(root, 3, "Grove", pick == 1 ? "street/Tree_3" : "street/Tree_1",
                         {p.position.x - 6, 0, p.position.z + 5}, 40);
                    Mesh(root, 3, "Bushes", "street/Vegetation_0", {p.position.x + 6, 0, p.position.z - 5}, 0);
                }
            }
        Line(root, 2, "</Object>");
    }

    void Roads() {
        std::string& root = Root(roots_.roads);
        int piece = 0;
        for (int i = 0; i <= plan_.columns; ++i)
            for (int j = 0; j <= plan_.rows; ++j) {
                const Vec3f corner = Layout::BlockCorner(plan_, {i, j});
                if (!OnLand(corner.x, corner.z, 5)) continue;
                Mesh(root, 2, fmt::format("Road_Junction_{}_{}", i, j), "ground/Road_Junction", corner, 0, {1, 1, 1},
                     false);
                for (int k = 0; k < 5; ++k) {
                    const float along = 10 + 10 * static_cast<float>(k);
                    const char* model = k == 0 || k == 4 ? "ground/Road_Crossing" : "ground/Road";
                    const float yawNorth = k == 4 ? 180.f : 0.f;
                    if (j < plan_.rows && OnLand(corner.x, corner.z + along, 5))
                        Mesh(root, 2, fmt::format("Road_{}", piece++), model, {corner.x, 0, corner.z + along}, yawNorth,
                             {1, 1, 1}, false);
                    if (i >= plan_.columns || !OnLand(corner.x + along, corner.z, 5)) continue;
                    const auto transit =
                        std::find_if(plan_.transits.begin(), plan_.transits.end(),
                                     [&](const PlanTransit& t) { return k == 2 && t.block.x == i && t.block.z == j; });
                    if (transit == plan_.transits.end()) {
                        Mesh(root, 2, fmt::format("Road_{}", piece++), model, {corner.x + along, 0, corner.z},
                             90 + yawNorth, {1, 1, 1}, false);
                        continue;
                    }
                    // The stop is a road piece that taps: its collider covers the road.
                    Line(root, 2,
                         Element("MeshRenderer")
                             .Set("name", transit->name)
                             .At({corner.x + along, 0, corner.z}, 90)
                             .Set("with", "BoxCollider")
                             .Set("mesh", "ground/Road")
                             .Set("castShadows", "false")
                             .Set("size", "10 1 10")
                             .Set("center", "0 0.5 0")
                             .Closed());
                }
            }
    }

    void Pavements() {
        std::string& root = Root(roots_.pavement);
        for (int x = 0; x < plan_.columns; ++x)
            for (int z = 0; z < plan_.rows; ++z) {
                const Vec3f c = Layout::BlockCorner(plan_, {x, z});
                if (!OnLand(c.x + 30, c.z + 30, 30)) continue;
                const std::string name = fmt::format("Pavement_{}_{}", x, z);
                Line(root, 2, fmt::format("<Object name=\"{}\">", name));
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
                Line(root, 2, "</Object>");
            }
    }

    void BuildingsRoot() {
        std::string& root = Root(roots_.buildings);
        for (const auto& d : plan_.districts) {
            int index = 0;
            for (const auto& b : d.buildings) Building(root, d, b, index++);
        }
    }

    void Building(std::string& root, const PlanDistrict& d, const PlanBuilding& b, int index) {
        const Placement place = Layout::Lot(plan_, b.block, b.lot);
        const std::string model = CityKit::BuildingModel(b.operation, plan_.style, b.variant);
        templates_.insert(model);
        const std::string name = fmt::format("{}{}", CityKit::BuildingName(b.operation, plan_.style), b.uid);
        std::vector<std::string> extensionIds;
        for (size_t i = 0; i < b.extensions.size(); ++i) extensionIds.push_back(fmt::format("#x{}_{}", b.uid, i));
        // The entrance is a local point: the object turns it to face the building's street.
        const Vec3f entrance{0, 0, LotSize / 2 + 1.5f};
        Element e("Object");
        e.Set("name", name).Set("id", fmt::format("b{}", b.uid)).Set("active", "false").At(place.position, place.yaw);
        e.Set("with", "BuildingReferences BuildingClass BoxCollider MeshRenderer").Set("mesh", model);
        e.Set("positionInDistrict", std::to_string(index)).Set("districtLevel", std::to_string(d.level));
        e.Set("districtUid", std::to_string(d.uid)).Set("uid", std::to_string(b.uid));
        e.Set("BuildingReferences.size", Vec(b.size))
            .Set("scaffolding", "Scaffolding")
            .Set("entrancePos", Vec(entrance));
        e.Set("prefab", TemplateName(model)).Set("extensions", Join(extensionIds));
        e.Set("resourceFlags", std::to_string(b.flags))
            .Set("operation", b.operation)
            .Set("floors", std::to_string(b.floors));
        e.Set("BoxCollider.size", Vec(b.size)).Set("BoxCollider.center", Vec({0, b.size.y / 2, 0}));
        Line(root, 2, e.Open());
        Scaffolding(root, b);
        if (b.floors > 4) {
            const auto lights = CityKit::BuildingLights(b.operation, plan_.style, b.variant);
            Line(root, 3,
                 Element(lights ? "MeshRenderer" : "Object")
                     .Set("name", fmt::format("Window_Lights_{}", b.uid))
                     .Set("active", "false")
                     .Set("mesh", lights.value_or(""))
                     .Set("castShadows", lights ? "false" : "")
                     .Closed());
        }
        for (size_t i = 0; i < b.extensions.size(); ++i) Extension(root, b, i);
        Line(root, 2, "</Object>");
    }

    void Scaffolding(std::string& root, const PlanBuilding& b) {
        Line(root, 3, "<Object name=\"Scaffolding\" active=\"false\">");
        Mesh(root, 4, "Frame", "construction/Scaffolding", {0, 0, 0}, 0, {b.size.x / 20, b.size.y / 13, b.size.z / 18});
        Line(root, 4,
             Element("MeshRenderer")
                 .Set("name", "Crane")
                 .At({b.size.x / 2 + 1, 0, -b.size.z / 2})
                 .Set("mesh", "construction/Crane_Mast")
                 .Open());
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

    void Extension(std::string& root, const PlanBuilding& b, size_t i) {
        const std::string& shortName = b.extensions[i];
        const KitPiece piece = *CityKit::ExtensionPiece(shortName);
        const bool onGround = shortName == "Trash_Container" || shortName == "Mailbox_";
        // Roof props share the roof in quarters; street props stand at the front corners of the lot.
        static constexpr std::array<std::array<float, 2>, 4> roof = {
            {{-0.25f, -0.25f}, {0.25f, 0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}}};
        const Vec3f at = onGround ? Vec3f{i % 2 == 0 ? 9.5f : -9.5f, 0, 9.5f}
                                  : Vec3f{roof[i][0] * b.size.x, b.size.y, roof[i][1] * b.size.z};
        Element e("MeshRenderer");
        e.Set("name", fmt::format("{}{}", shortName, b.uid)).Set("id", fmt::format("x{}_{}", b.uid, i));
        e.Set("active", "false").At(at).Set("mesh", std::string(piece.model));
        Line(root, 3, e.Closed());
    }

    std::string ElementName(const Placed& p) const { return fmt::format("{}{}", p.piece.name, p.element->uid); }

    void StreetElement(std::string& root, const Placed& p, const char* type) {
        const PlanElement& e = *p.element;
        const bool turbine = e.kind == "Wind_Turbine_";
        Element out(turbine ? "MeshRenderer" : "Object");
        out.Set("name", ElementName(p)).Set("id", fmt::format("e{}", e.uid)).Set("active", "false");
        out.At(p.place.position, p.place.yaw);
        out.Set("with", turbine ? "StreetElement" : "StreetElement MeshRenderer")
            .Set("mesh", std::string(p.piece.model));
        out.Set("size", Vec(p.piece.size)).Set("elementUID", std::to_string(e.uid)).Set("type", type);
        out.Set("districtLevel", std::to_string(p.district->level)).Set("districtUid", std::to_string(p.district->uid));
        // The element is its own model: the purchase drops a copy of it.
        out.Set("prefab", ".");
        if (!turbine) return Line(root, 2, out.Closed());
        Line(root, 2, out.Open());
        // Turbines turn at slightly different speeds, so that a wind farm never moves in step.
        Line(root, 3,
             Element("MeshRenderer")
                 .Set("name", "Rotor")
                 .At({0, 17, 1.1f})
                 .Set("mesh", "supply/WindTurbine_Rotor")
                 .Set("with", "Spinner")
                 .Set("speed", "0 0 " + std::to_string(50 + e.uid % 5 * 6))
                 .Closed());
        Line(root, 2, "</MeshRenderer>");
    }

    void StreetRoots() {
        for (const auto& p : placed_) {
            if (p.element->supply) continue;
            StreetElement(Root(p.element->kind == "TREE" ? roots_.trees : roots_.props), p, p.element->kind.c_str());
        }
    }

    void SupplyRoots() {
        using Vornhollow::ElementNameUtil;
        using Vornhollow::MapElementType;
        for (const char* name : {roots_.garbage, roots_.water, roots_.electricity}) Root(name);
        for (const auto& p : placed_) {
            if (!p.element->supply) continue;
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

    std::vector<std::string> ElementIds(const PlanDistrict& d, std::string_view kind) const {
        std::vector<std::string> ids;
        for (const auto& p : placed_)
            if (p.district == &d && (kind.empty() || p.element->kind == kind))
                ids.push_back(fmt::format("#e{}", p.element->uid));
        return ids;
    }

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
        const Vec3f low = Layout::BlockCorner(plan_, d.from),
                    high = Layout::BlockCorner(plan_, {d.to.x + 1, d.to.z + 1});
        const Vec3f centre{(low.x + high.x) / 2, 0.08f, (low.z + high.z) / 2};
        const Vec3f size{high.x - low.x - 10, 1, high.z - low.z - 10};
        std::vector<std::string> buildings, extensions, trash;
        for (const auto& b : d.buildings) {
            buildings.push_back(fmt::format("#b{}", b.uid));
            for (size_t i = 0; i < b.extensions.size(); ++i) {
                extensions.push_back(fmt::format("#x{}_{}", b.uid, i));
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
        views_ += "      " + e.Open() + "\n";
        views_ += fmt::format("        <Object name=\"Collider\" with=\"BoxCollider\" size=\"{}\"/>\n",
                              Vec({LotSize, 2, LotSize}));
        views_ += fmt::format("        <Object name=\"Center_{}\"/>\n", d.name);
        views_ += "      </Object>\n";
    }

    // One statue a district, in district order: a saved game refers to them by their place in this list. Each has a
    // camera place of its own for the flight around it.
    void StatueView() {
        views_ += "  <Object name=\"StatueMediator\">\n";
        int index = 0;
        for (const auto& d : plan_.districts) {
            const Placement spot = d.parks.empty() ? Placement{Layout::BlockCorner(plan_, {d.from.x, d.from.z}), 0}
                                                   : Layout::Lot(plan_, d.parks.front().block, d.parks.front().lot);
            views_ += "    " +
                      Element("Object")
                          .Set("name", fmt::format("Statue_{}_{}", index, d.name))
                          .At(spot.position, spot.yaw)
                          .Open() +
                      "\n";
            views_ += fmt::format("      <MeshRenderer name=\"Statue\" active=\"false\" mesh=\"{}\"/>\n",
                                  CityKit::DistrictStatue(index++));
            views_ += "      <Object name=\"StatueCam\" position=\"14 9 14\" rotation=\"25 -135 0\"/>\n    </Object>\n";
        }
        views_ += "  </Object>\n";
    }

    // The quests of the city sit hidden below the quest view's content; the object's name is the quest's saved name.
    void QuestView() {
        views_ += "  <Object name=\"QuestMediator\" with=\"QuestMediator\" content=\"Content\">\n";
        views_ += "    <Object name=\"Content\">\n";
        views_ += "      <Object name=\"Quest_Tutorial_0\" with=\"QuestTutorial1\"/>\n";
        views_ += "    </Object>\n  </Object>\n";
    }

    // Fireworks rise over the middle of the city along a few paths, watched from a camera of their own.
    void FireworksView() {
        const Vec3f c = CityCentre();
        views_ += "  <Object name=\"FireworksMediator\">\n    <Object name=\"Splines\">\n";
        for (int i = 0; i < 4; ++i) {
            const float dx = (i % 2 == 0 ? -1.f : 1.f) * 40, dz = (i < 2 ? -1.f : 1.f) * 40;
            views_ +=
                fmt::format("      <Object name=\"Spline_{}\" position=\"{}\">\n", i, Vec({c.x + dx, 0, c.z + dz}));
            views_ += "        <Object name=\"Point_0\"/>\n";
            views_ +=
                fmt::format("        <Object name=\"Point_1\" position=\"{}\"/>\n", Vec({dx * -0.2f, 60, dz * -0.2f}));
            views_ += "      </Object>\n";
        }
        views_ += "    </Object>\n";
        views_ += fmt::format("    <Object name=\"FireworksCamera\" position=\"{}\" rotation=\"20 -135 0\"/>\n",
                              Vec({c.x + 160, 90, c.z + 160}));
        views_ += "    <Object name=\"Fireworks\"/>\n  </Object>\n";
    }

    const Plan& plan_;
    const Containers& roots_;
    std::vector<std::pair<std::string, std::string>> rootOrder_;
    std::set<std::string> templates_;
    std::vector<Placed> placed_;
    std::string views_;
};

}  // namespace

std::string SceneWriter::Write(const Plan& plan) { return Writer(plan).Run(); }

}  // namespace cities
