/*
 * Builds the mesh of a building from an operation name, a city index and a variant number, and
 * derives a mesh of lit panes from a finished one. Make finds the operation's recipe and runs it
 * on a fresh Builder, trying again with less detail while the mesh is over budget. A recipe sets
 * the footprint and any special colours, calls Storeys for the walls, then places a roof and props
 * at the height Storeys returned. The shapes collect in the Builder's kit, which Finish moves into
 * the Model. In rectangles a Vec2's y is world z, so max.y is the street front.
 */
#include "BuildingMaker.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

#include "Architecture.h"
#include "Palette.h"
#include "Random.h"

namespace mw::models {
namespace {

// Height of an ordinary storey. Window heights, balconies and office glass are all placed against
// it, so changing it moves every wall top and the roofs above.
constexpr float kFloor = 3.9f;
// A shop floor replaces no ordinary floor but is added to them: a shop with one floor above it is
// 6.4 + 3.9 = 10.3 high.
constexpr float kShopFloor = 6.4f;
constexpr float kPi = 3.14159265f;
// This is a goal and not a hard limit: Make returns the pass at detail 0 whatever its triangle
// count.
constexpr std::size_t kTriangleBudget = 1500;

// Gabled has its ridge along x, and FrontGable is the same roof turned a quarter. Hipped and Flat
// are no city's default and appear where a recipe asks for them.
enum class RoofKind { Gabled, FrontGable, Hipped, Pagoda, Flat, Deco };

/// Walls and roofs each city chooses from, in the order variants walk through them.
struct CityLook {
    // Neither list may be empty, because colours are picked modulo the list's size. The roofs need
    // at least two different colours for the accent to stand apart from the roof.
    std::vector<Color> walls;
    std::vector<Color> roofs;
    Color frame;
    RoofKind pitched;
};

// Returns a reference into a table that lives until the program ends, so a Builder can keep it
// without owning a copy.
const CityLook& LookOf(int city) {
    static const CityLook looks[4] = {
        {{Color::Hex(0xDB7B5A), Color::Hex(0xFFB78C), Color::Hex(0xFFD970), Color::Hex(0xF9A3A8), Color::Hex(0xFFF0D2),
          Color::Hex(0x9CCFF2)},
         {Color::Hex(0xE8683F), Color::Hex(0x2FA6A0), Color::Hex(0xCF4B57), Color::Hex(0x5878BE)},
         Palette::kTrim,
         RoofKind::Gabled},
        // Art deco: cream, pale mint, salmon and pale gold walls under gold, jade and coral trim.
        {{Color::Hex(0xFFF0D2), Color::Hex(0xC4EBD3), Color::Hex(0xFBBBA0), Color::Hex(0xF4D88E), Color::Hex(0xFBE0C6)},
         {Color::Hex(0xE0A93C), Color::Hex(0x3E9E86), Color::Hex(0xE0735C), Color::Hex(0xC99036)},
         Color::Hex(0xFFF4D8),
         RoofKind::Deco},
        {{Color::Hex(0xFFF0D2), Color::Hex(0xF9A3A8), Color::Hex(0xFFD970), Color::Hex(0xA5E0C2), Color::Hex(0xFFB78C)},
         {Color::Hex(0x2FA6A0), Color::Hex(0xCF4B57), Color::Hex(0x5878BE), Color::Hex(0xE8683F)},
         Color::Hex(0xC8453C),
         RoofKind::Pagoda},
        {{Color::Hex(0xFFB78C), Color::Hex(0x9CCFF2), Color::Hex(0xDB7B5A), Color::Hex(0xFFF0D2), Color::Hex(0xA5E0C2),
          Color::Hex(0xFFD970)},
         {Color::Hex(0xCF4B57), Color::Hex(0xE8683F), Color::Hex(0xF2A23C), Color::Hex(0x5878BE)},
         Palette::kTrim,
         RoofKind::FrontGable},
    };
    // The clamp keeps the index inside the table: city -1 gets the first look and city 9 the last.
    return looks[std::clamp(city, 0, 3)];
}

// Folds each character in by xor and multiply, then mixes in the city and variant. Detail is left
// out on purpose of stability: every pass of Make gets the same seed, so a simpler pass keeps the
// same colours.
std::uint64_t Seed(std::string_view text, int city, int variant) {
    std::uint64_t seed = 1469598103934665603ull;
    // Without the cast to unsigned char, a character above 127 would be sign-extended on platforms
    // where char is signed, and the seed would differ between them.
    for (const char c : text) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // The factor 97 keeps city and variant pairs apart as long as variants stay from 0 to 96: city
    // 1 with variant 0 adds 97, while city 0 with variant 1 adds 1.
    return Random::Hash(seed + static_cast<std::uint64_t>(city * 97 + variant));
}

/// One building being made: its palette, how much small detail it can afford, and the shapes every operation uses.
class Builder {
public:
    Builder(std::string_view operation, int city, int variant, int detail)
        : city(city), variant(variant), detail(detail), seed(Seed(operation, city, variant)), look(LookOf(city)) {
        // The offset gives wall, roof and accent separate draws from one seed, and the modulo
        // keeps the index inside the list. A draw of 40 with variant 2 and six colours gives 42 %
        // 6 = 0, the first one.
        const auto pick = [&](const std::vector<Color>& from, int offset) {
            return from[static_cast<std::size_t>(Random::Below(seed + static_cast<std::uint64_t>(offset), 97) +
                                                 variant) %
                        from.size()];
        };
        wall = pick(look.walls, 0);
        roof = pick(look.roofs, 1);
        accent = pick(look.roofs, 2);
        // Takes the next roof colour when both draws agree, wrapping at the end: with the roof at
        // index 3 of 4 the accent becomes (3 + 1) % 4 = 0. The roof came from this same list, so
        // the search finds it.
        if (accent == roof)
            accent = look.roofs[(std::find(look.roofs.begin(), look.roofs.end(), roof) - look.roofs.begin() + 1) %
                                look.roofs.size()];
    }

    // Here the detail level takes effect on windows. Side 0 is the front and keeps its bars and
    // sills at every level; the other sides lose their bars at detail 1 and their sills too at
    // detail 0.
    WindowLook Window(int side) const {
        WindowLook w{.frame = look.frame, .bars = detail >= 2 || side == 0, .sill = detail >= 1 || side == 0};
        // Sides 0 and 1 are the front and the right wall in the order that WallsOf returns them.
        w.shutters = city == 3 && side < 2 && detail >= 1;
        w.shutter = Palette::Shade(accent, 0.9f);
        w.flowers = city == 0 && side == 0 && variant % 2 == 1;
        return w;
    }

    // Both sizes have to fit a storey of 3.9. Beside a door the window starts 0.9 up, so the
    // taller one ends at 0.9 + 2.5 = 3.4.
    Vec2 WindowSize() const { return city == 1 ? Vec2(1.3f, 2.5f) : Vec2(1.5f, 2.1f); }

    /// Window columns for a wall; a building short of triangles spaces them wider.
    int Columns(float width, float spacing = 3.6f) const {
        // A wall 14 wide gets round(14 / 3.6) = 4 columns, or round(14 / 4.86) = 3 at detail 0.
        // The result is at least 1, which callers rely on when they divide by it.
        return std::max(1, static_cast<int>(std::round(width / (detail == 0 ? spacing * 1.35f : spacing))));
    }
    /// Roof tiles; one that is short of triangles lays tiles twice as wide.
    float Tile() const { return detail == 0 ? 3.4f : 1.7f; }

    /// A block of floors over the rectangle, with windows on all four walls, a door or a shop front on the front,
    /// and a trim band over the shop floor. Returns the height of its top.
    float Storeys(Vec2 min, Vec2 max, float base, int floors, bool shop, bool door = true) {
        // The shop floor is not counted in floors, while a ground floor with a door is. With a
        // shop and no floors the top is base + 6.4. The shop front, awning and door are given no
        // base, so they need a base of 0; Bank starts at 0.8 and passes false for both.
        const float top = base + (shop ? kShopFloor : 0) + static_cast<float>(floors) * kFloor;
        Architecture::Block(kit, min, max, base, top, wall, Palette::kDeck);
        // The walls must be centred on the rectangle and not on the origin, because most recipes
        // shift their block back to leave a pavement.
        const auto walls = Architecture::WallsOf(max.x - min.x, max.y - min.y, (min + max) * 0.5f);
        for (int side = 0; side < 4; ++side) {
            const Wall& w = walls[static_cast<std::size_t>(side)];
            // Within the callback x runs from 0 to w.width along the wall and z points outwards,
            // so one piece of code serves all four sides. Heights stay world heights, which is why
            // y starts at base.
            kit.With(w.Frame(), [&] {
                float y = base;
                int rows = floors;
                if (shop) {
                    if (side == 0) {
                        Architecture::ShopFront(kit, 0.8f, w.width - 0.8f, kShopFloor, look.frame, accent);
                        Architecture::Awning(kit, 1.0f, w.width - 1.0f, 4.85f, accent, Palette::kWhite);
                    } else {
                        // The other walls of a shop floor get one row of larger windows, spaced
                        // wider than on the floors above.
                        Architecture::WindowRows(kit, w.width, y, 1, kShopFloor, Columns(w.width, 4.5f),
                                                 Vec2(2.0f, 3.0f), Window(side));
                    }
                    y += kShopFloor;
                } else if (side == 0 && door) {
                    Architecture::Door(kit, w.width / 2, Vec2(1.7f, 2.7f), Palette::Shade(roof, 0.8f), look.frame);
                    if (city == 1) Sunburst(w.width / 2, y + 2.85f, 1.25f);
                    // Allows one window each side of the door for every 7.2 of wall, which is
                    // about the usual 3.6 for one window. Narrow walls still get one pair.
                    const int pairs = std::max(1, static_cast<int>(std::round(w.width / 7.2f)));
                    // Half the wall less a strip of 1.6 beside the door's centre, which keeps the
                    // windows off the door and its frame.
                    const float half = w.width / 2 - 1.6f;
                    for (int i = 0; i < pairs; ++i) {
                        // For a wall 14 wide there are 2 pairs and half is 5.4, so the offsets are
                        // 1.6 + 1.35 = 2.95 and 1.6 + 4.05 = 5.65. The windows then centre at
                        // 4.05, 9.95, 1.35 and 12.65.
                        const float offset = 1.6f + half * (static_cast<float>(i) + 0.5f) / static_cast<float>(pairs);
                        for (const float x : {w.width / 2 - offset, w.width / 2 + offset})
                            Architecture::Window(kit, Vec2(x - WindowSize().x / 2, y + 0.9f), WindowSize(),
                                                 Window(side));
                    }
                    y += kFloor;
                    // The ground row has just been placed beside the door. Without this the rows
                    // above would run one storey past the top of the wall.
                    --rows;
                }
                // Rows can reach -1 when a block with a door has no floors, so the count is held
                // at 0. With door false the front keeps ordinary windows on its ground floor, and
                // the recipe adds its own entrance over them.
                Architecture::WindowRows(kit, w.width, y, std::max(0, rows), kFloor, Columns(w.width), WindowSize(),
                                         Window(side));
                // Fins start at base, so they pass down over the ground floor as well. The front
                // flag asks for the tall middle fins and is set only for a front without a shop.
                if (city == 1) Fins(w.width, base, top, side == 0 && !shop);
            });
        }
        // The band is 0.35 high, so starting 0.1 below the joint it runs from 6.3 to 6.65 over a
        // base of 0 and covers the seam at 6.4.
        if (shop) Band(min, max, base + kShopFloor - 0.1f, Palette::kTrim);
        if (city == 1 && variant % 2 == 1) RoundCorners(min, max, base, top);
        return top;
    }

    /// Rounded front corners: a drum on each, banded in gold near the top.
    void RoundCorners(Vec2 min, Vec2 max, float bottom, float top) {
        // The drum's centre lies 0.35 inside both faces and its radius is 1.0, so it bulges 0.65
        // past each wall and hides the square corner. The gold ring takes the last 0.6 below the
        // top, which is why the drum stops short by that much.
        for (const float x : {min.x + 0.35f, max.x - 0.35f}) {
            kit.Cylinder(Vec3(x, bottom, max.y - 0.35f), 1.0f, top - bottom - 0.6f, 8, wall, Palette::kTrim);
            kit.Cylinder(Vec3(x, top - 0.6f, max.y - 0.35f), 1.1f, 0.6f, 8, Palette::kGold, Palette::kTrim);
        }
    }

    /// A half sunburst over a door, in the wall's frame: rays of gold and cream fanning up from (x, y).
    void Sunburst(float x, float y, float radius) {
        // The count is odd so that gold, the even rays, falls on both outer ends: rays 0, 2, 4 and
        // 6 are gold. Each ray covers 180 / 7, or about 25.7 degrees.
        constexpr int rays = 7;
        for (int i = 0; i < rays; ++i) {
            const float a0 = kPi * static_cast<float>(i) / rays, a1 = kPi * static_cast<float>(i + 1) / rays;
            // The rays stand 0.08 in front of the wall, since triangles in the wall's own plane
            // would flicker against it.
            kit.Triangle(Vec3(x, y, 0.08f), Vec3(x + std::cos(a0) * radius, y + std::sin(a0) * radius, 0.08f),
                         Vec3(x + std::cos(a1) * radius, y + std::sin(a1) * radius, 0.08f), Vec3(0, 0, 1),
                         i % 2 ? look.frame : Palette::kGold);
        }
    }

    /// A raised parapet round a flat roof whose deck lies at `y`, with a frieze of gold chevrons on every side.
    void Parapet(Vec2 min, Vec2 max, float y) {
        constexpr float out = 0.32f;
        // Each profile point is an offset outwards from the rectangle and a height. The last
        // offset is negative, so the top of the parapet reaches back over the wall.
        kit.Loft(min, max, std::array{Vec2(out, y + 0.5f), Vec2(out, y + 1.5f), Vec2(-0.1f, y + 1.5f)}, Palette::kTrim);
        const Vec2 size = max - min;
        for (const Wall& w : Architecture::WallsOf(size.x, size.y, (min + max) * 0.5f)) {
            // At least three chevrons, and otherwise one for about every 1.3: a wall 17 wide gets
            // 13 with a step of 1.31. Dividing the width again by the whole count makes them fill
            // the wall evenly.
            const int marks = std::max(3, static_cast<int>(w.width / 1.3f));
            const float step = w.width / static_cast<float>(marks);
            kit.With(w.Frame(), [&] {
                for (int i = 0; i < marks; ++i) {
                    const float x = step * (static_cast<float>(i) + 0.5f);
                    // The chevrons lie 0.03 in front of the parapet's face and run from 0.65 to
                    // 1.35, inside its height of 0.5 to 1.5. Each spans 0.84 of a step, which
                    // leaves a gap to the next.
                    kit.Triangle(Vec3(x - step * 0.42f, y + 0.65f, out + 0.03f),
                                 Vec3(x + step * 0.42f, y + 0.65f, out + 0.03f), Vec3(x, y + 1.35f, out + 0.03f),
                                 Vec3(0, 0, 1), i % 2 ? accent : Palette::kGold);
                }
            });
        }
    }

    /// Pilasters a shade lighter than the wall, so that they read against it.
    Color Fin() const { return Mix(Mix(wall, Palette::kWhite, 0.5f), accent, 0.25f); }

    /// Art deco pilasters between the window columns, rising a little over the top.
    /// On a front, the one or two in the middle are deep fins that rise over the parapet with gold tips.
    void Fins(float width, float bottom, float top, bool front = false) {
        // The count has to come from the same Columns call that Storeys uses for its window rows,
        // or the pilasters would cross the windows. They stand on the borders between columns, so
        // a wall of one column gets none.
        const int columns = Columns(width);
        const float spacing = width / static_cast<float>(columns);
        for (int i = 1; i < columns; ++i) {
            const float x = spacing * static_cast<float>(i);
            // Picks the middle borders in whole numbers. With 4 columns only i = 2 passes, as 2 *
            // 2 - 4 = 0; with 5 columns both 2 and 3 pass, at -1 and 1. Walls of one or two
            // columns get no bold fin.
            const bool bold = front && columns > 2 && std::abs(2 * i - columns) <= 1;
            if (!bold) {
                kit.Box(Vec3(x - 0.24f, bottom + 0.5f, 0), Vec3(x + 0.24f, top + 0.4f, 0.4f), Fin());
                continue;
            }
            // With an even column count a bold fin stands exactly over the middle of the wall,
            // where the door is. It therefore starts 3.5 above the bottom, clear of a door 2.7
            // high.
            const float from = std::max(bottom + 0.5f, bottom + kFloor - 0.4f);
            // The parapet ends 1.5 above the roof line, so a fin that goes on to 2.4 shows over it
            // before the gold tip adds another 0.4.
            kit.Box(Vec3(x - 0.3f, from, 0), Vec3(x + 0.3f, top + 2.4f, 0.9f), Fin(), Palette::kGold);
            kit.Box(Vec3(x - 0.36f, top + 2.4f, 0), Vec3(x + 0.36f, top + 2.8f, 1.0f), Palette::kGold);
        }
    }

    // Runs a moulding round all four sides, 0.18 proud of the wall and always 0.35 high. Callers
    // that stack bands count on that height.
    void Band(Vec2 min, Vec2 max, float y, const Color& color) {
        const std::array profile{Vec2(0, y), Vec2(0.18f, y), Vec2(0.18f, y + 0.35f), Vec2(0, y + 0.35f)};
        kit.Loft(min, max, profile, color);
    }

    /// The roof of the city's style, or the one asked for.
    void Roof(RoofKind kind, Vec2 min, Vec2 max, float y, bool clutter = true) {
        // The height y is the top of the walls. A recipe that wants a pagoda of several tiers must
        // set levels before this call, as the Pagoda case reads the member.
        const Vec2 size = max - min;
        switch (kind) {
            case RoofKind::Gabled: {
                const float rise = size.y * 0.42f;
                Architecture::GabledRoof(kit, min, max, y, rise, roof, wall, seed, 0.5f, Tile());
                // One dormer for each full 6.5 of width, centred in equal shares: a roof 14 wide
                // gets 2, at a quarter and three quarters. At detail 0 the count is 0 and the
                // loop, with its division, is skipped.
                const int dormers = detail >= 1 ? static_cast<int>(size.x / 6.5f) : 0;
                for (int i = 0; i < dormers; ++i) {
                    // A point 0.15 of the depth in from the front is 0.3 of the way to the ridge,
                    // which lies at half the depth. That is why the dormer's height uses rise *
                    // 0.3; change both together or it leaves the slope.
                    const float x = min.x + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(dormers);
                    Architecture::Dormer(kit, Vec3(x, y + rise * 0.3f, max.y - size.y * 0.15f), 2.0f, wall, roof);
                }
                // The chimney starts under the tiles and ends above the ridge. With a depth of 12
                // the rise is 5.04, so it goes from 2.77 up to 6.94 over the wall top, about 1.9
                // past the ridge.
                Architecture::Chimney(kit, Vec3(min.x + 1.6f, y + rise * 0.55f, (min.y + max.y) / 2 - 1.4f),
                                      rise * 0.55f + 1.4f, Color::Hex(0xC2664C));
                if (size.x > 12)
                    Architecture::Chimney(kit, Vec3(max.x - 1.8f, y + rise * 0.55f, (min.y + max.y) / 2 + 1.4f),
                                          rise * 0.55f + 1.0f, Color::Hex(0xC2664C));
                break;
            }
            case RoofKind::FrontGable: {
                // The ridge runs front to back, so the gable faces the street.
                const Vec2 c = (min + max) * 0.5f;
                // Moves the origin to the middle of the rectangle first and then turns, so that
                // the roof can be built round zero and still land on the block.
                const Mat4 turn = glm::rotate(glm::translate(Mat4(1), Vec3(c.x, 0, c.y)), kPi / 2, kUp);
                kit.With(turn, [&] {
                    // The half sizes are swapped because the roof is built before the turn: its x
                    // becomes the depth of the house. The rise follows size.x for the same reason,
                    // that being the span the slopes cross.
                    const Vec2 h(size.y / 2, size.x / 2);
                    Architecture::GabledRoof(kit, -h, h, y, size.x * 0.55f, roof, wall, seed, 0.45f, Tile());
                });
                // A round window in the gable.
                kit.Cylinder(Vec3(c.x, y + size.x * 0.2f, max.y), 0.0f, 0.0f, 3, wall, wall);
                // Shifting left by 0.8, half the window's width of 1.6, centres it in the gable.
                // No turn is needed because the front already faces +z.
                kit.With(glm::translate(Mat4(1), Vec3(c.x - 0.8f, y + size.x * 0.12f, max.y)), [&] {
                    Architecture::Window(kit, Vec2(0, 0), Vec2(1.6f, 1.4f),
                                         WindowLook{.frame = look.frame, .bars = detail >= 1, .sill = false});
                });
                Architecture::Chimney(kit, Vec3(min.x + 1.5f, y + size.x * 0.2f, c.y - 2), size.x * 0.4f + 1.0f,
                                      Color::Hex(0xC2664C));
                break;
            }
            case RoofKind::Hipped:
                Architecture::HippedRoof(kit, min, max, y, std::min(size.x, size.y) * 0.38f, roof, seed, 0.6f, Tile());
                break;
            case RoofKind::Pagoda: Pagoda(min, max, y, levels); break;
            case RoofKind::Flat:
                // The cornice starts below the wall top and the deck lies 0.3 above it. Props go
                // in 0.05 higher still, a height that PoliceDepartment repeats when it places its
                // own.
                Architecture::Cornice(kit, min, max, y - 0.4f, 0.55f, Palette::kTrim);
                Architecture::FlatRoof(kit, min, max, y + 0.3f, Palette::kTrim);
                if (clutter) Clutter(min, max, y + 0.35f);
                break;
            case RoofKind::Deco: DecoTop(min, max, y, clutter); break;
        }
    }

    void Clutter(Vec2 min, Vec2 max, float y) {
        static constexpr int kinds[] = {0, 1, 2, 3, 4, 5, 6};
        // Starts at a kind drawn from the seed and takes two more by steps of two round the list
        // of seven, so the three always differ. A start of 5 gives kinds 5, 0 and 2.
        const std::size_t first = static_cast<std::size_t>(Random::Below(seed + 5, 7));
        const std::array chosen{kinds[first], kinds[(first + 2) % 7], kinds[(first + 4) % 7]};
        Architecture::RoofClutter(kit, min + Vec2(0.8f), max - Vec2(0.8f), y, chosen, seed);
    }

    /// A flat roof with a chevron parapet; a big enough one steps back to a finned tower with the crown on it.
    void DecoTop(Vec2 min, Vec2 max, float y, bool clutter) {
        // The deck is grown by 0.3 so that it runs out to the parapet, whose face stands 0.32
        // beyond the walls.
        Architecture::FlatRoof(kit, min - Vec2(0.3f), max + Vec2(0.3f), y, Palette::kTrim);
        Parapet(min, max, y);
        const Vec2 size = max - min;
        // The setbacks below take 3.4 from the front and from the back, so a shallow roof would
        // leave little or nothing for the tower. Small roofs get the crown directly, and this is
        // the branch where clutter counts.
        if (size.x < 11 || size.y < 9) {
            Crown(min, max, y);
            // The crown reaches 3.2 in from the front, so props are kept out of the first 3.5.
            if (clutter) Clutter(min, max - Vec2(0, 3.5f), y + 0.05f);
            return;
        }
        // Two setbacks, the second a tower, each finned and banded in gold.
        Vec2 setMin = min, setMax = max;
        float base = y;
        // Each entry is the share of the width cut from either side, the distance cut from front
        // and back, and the height. Both steps are measured from the full roof and only the height
        // builds up: a roof of 17 by 15 gives 12.92 by 11.8, then 6.8 by 8.2.
        for (const auto& [inset, back, rise] : {std::tuple{0.12f, 1.6f, 3.4f}, std::tuple{0.3f, 3.4f, 3.0f}}) {
            setMin = Vec2(min.x + size.x * inset, min.y + back);
            setMax = Vec2(max.x - size.x * inset, max.y - back);
            const float top = base + rise;
            Architecture::Block(kit, setMin, setMax, base, top, wall, Palette::kDeck);
            const Vec2 span = setMax - setMin;
            // Fins adds 0.5 to the bottom and 0.4 to the top it is given. Taking those off here
            // makes the pilasters run exactly from base to top.
            for (const Wall& w : Architecture::WallsOf(span.x, span.y, (setMin + setMax) * 0.5f))
                kit.With(w.Frame(), [&] { Fins(w.width, base - 0.5f, top - 0.4f); });
            Band(setMin, setMax, top - 0.35f, Palette::kGold);
            Architecture::FlatRoof(kit, setMin, setMax, top, Palette::kTrim);
            base = top;
        }
        // After the loop the rectangle and base are those of the upper tower, so the crown stands
        // on its front edge.
        Crown(setMin, setMax, base);
    }

    /// A stepped art deco crown over the middle of the front, with a gold finial.
    void Crown(Vec2 min, Vec2 max, float y) {
        // Reads just min.x, max.x and max.y; the depth of the rectangle has no effect. FoodShop
        // makes use of this and passes a strip along the front.
        const float c = (min.x + max.x) / 2, front = max.y;
        float half = (max.x - min.x) * 0.3f, h = y;
        for (int step = 0; step < 3; ++step) {
            // The steps are 1.6, 1.3 and 1.0 high, 3.9 in all, and each is 0.62 as wide as the one
            // below. On a front 10 wide the half widths are 3, 1.86 and about 1.15.
            const float rise = 1.6f - static_cast<float>(step) * 0.3f;
            kit.Box(Vec3(c - half, h, front - 3.2f), Vec3(c + half, h + rise, front + 0.15f),
                    step % 2 ? accent : Palette::kTrim, Palette::kTrim);
            h += rise;
            half *= 0.62f;
        }
        kit.Rod(Vec3(c, h, front - 1.5f), Vec3(c, h + 2.2f, front - 1.5f), 0.12f, 5, Palette::kGold);
        kit.Icosphere(Vec3(c, h + 2.3f, front - 1.5f), Vec3(0.3f), Palette::kGold, 0, 0, false);
    }

    /// Tiled hipped roofs with upturned corners and lanterns under the eaves; a second, smaller tier on big ones.
    void Pagoda(Vec2 min, Vec2 max, float y, int levels = 1) {
        // The parameter hides the member of the same name. A recipe that calls this directly gets
        // one tier unless it passes a count, whatever the member holds.
        const Vec2 size = max - min;
        // Wide eaves, as far as the lot allows with the upturned corners.
        const float reach = std::max({-min.x, max.x, -min.y, max.y});
        // The lot's edge is 11 from its centre. A block reaching 9 gets eaves of 1.3, which end at
        // 10.3, and the corner tips add at most 0.5, so they stay inside. A reach beyond 9.9 still
        // gets the least eave of 0.4.
        const float o = std::clamp(10.3f - reach, 0.4f, 1.4f);
        // The eave starts 0.2 below the wall top so that no gap shows between them. The inset is
        // capped at 12 % of the shorter side, which keeps narrow towers from closing up.
        const float eave = y - 0.2f, in = std::min(1.2f, std::min(size.x, size.y) * 0.12f);
        // A shallow skirt under a steeper hip gives the curved outline.
        Architecture::Skirt(kit, min, max, eave, o, in, 1.3f, roof, seed, Tile());
        // The top edge of the skirt, which lies at eave + 1.3. That height is written again for
        // the upper storey, the hip and the finial, and all of them must follow if the skirt's
        // rise changes.
        const Vec2 upperMin = min + Vec2(in), upperMax = max - Vec2(in);
        const float rise = std::min(size.x, size.y) * 0.3f;
        Corners(min, max, eave, o);
        // The size test keeps the upper storey from becoming a sliver: it loses the skirt's inset
        // and another 1.2 on each side. A block of 12 gets 12 - 2 * 2.4 = 7.2, and anything of 9
        // or less goes straight to the hip.
        if (levels > 1 && std::min(size.x, size.y) > 9) {
            // A smaller storey with its own roof stands on the skirt.
            const float base = eave + 1.3f, top = base + 2.8f;
            // Closes the ring between the top of the skirt and the smaller storey, which would
            // otherwise be an open hole.
            kit.Quad(Vec3(upperMin.x, base, upperMin.y), Vec3(upperMax.x, base, upperMin.y),
                     Vec3(upperMax.x, base, upperMax.y), Vec3(upperMin.x, base, upperMax.y), kUp,
                     Palette::Shade(roof, 0.85f));
            const Vec2 storeyMin = upperMin + Vec2(1.2f), storeyMax = upperMax - Vec2(1.2f);
            Architecture::Block(kit, storeyMin, storeyMax, base, top, wall, Palette::kDeck);
            const Vec2 span = storeyMax - storeyMin;
            for (const Wall& w : Architecture::WallsOf(span.x, span.y, (storeyMin + storeyMax) * 0.5f))
                kit.With(w.Frame(),
                         [&] { Architecture::GlassBand(kit, w.width, base + 0.8f, 1.3f, 1.5f, look.frame); });
            // The inner call draws its own skirt and corners round the smaller storey. It ends
            // with the hip and finial once the tiers run out or the storey is 9 or less, so the
            // roof is closed just once, at the top.
            Pagoda(storeyMin, storeyMax, top, levels - 1);
            return;
        }
        // The seed is moved by 9 so that the hip does not repeat the skirt's tile pattern.
        Architecture::HippedRoof(kit, upperMin, upperMax, eave + 1.3f, rise, roof, seed + 9, 0.05f, Tile());
        kit.Cylinder(Vec3((min.x + max.x) / 2, eave + 1.3f + rise + 0.2f, (min.y + max.y) / 2), 0.3f, 1.4f, 6,
                     Palette::kGold, Palette::kGold, 0);
    }

    /// Upturned tips at the corners of an eave, and lanterns hanging under its front.
    void Corners(Vec2 min, Vec2 max, float eave, float o) {
        for (const Vec2& corner : {Vec2(min.x - o, min.y - o), Vec2(max.x + o, min.y - o), Vec2(max.x + o, max.y + o),
                                   Vec2(min.x - o, max.y + o)}) {
            // The direction from the middle of the roof through the corner. It is not 45 degrees
            // unless the rectangle is square, so the tips follow the shape of the roof.
            const Vec2 out = glm::normalize(corner - (min + max) * 0.5f);
            const Vec3 tip(corner.x + out.x * 0.5f, eave + 0.9f, corner.y + out.y * 0.5f);
            // The two triangles share the edge from corner to tip and each runs back along one
            // side of the eave. The up normal is given for both, whichever way their points wind.
            kit.Triangle(Vec3(corner.x, eave, corner.y), Vec3(corner.x - out.x * 1.5f, eave + 0.5f, corner.y), tip,
                         Vec3(0, 1, 0), roof);
            kit.Triangle(Vec3(corner.x, eave, corner.y), Vec3(corner.x, eave + 0.5f, corner.y - out.y * 1.5f), tip,
                         Vec3(0, 1, 0), roof);
        }
        if (detail >= 1) {
            for (const float x : {min.x + 1.2f, max.x - 1.2f})
                Architecture::Lantern(kit, Vec3(x, eave - 0.9f, max.y + std::min(o, 0.9f)), Palette::kLantern);
        }
    }

    /// Red posts along the front, as the East Asian quarter's shops have.
    void Posts(Vec2 min, Vec2 max, float height) {
        // At least two posts, since the spacing divides by count - 1. A front 14 wide gets 3 + 1 =
        // 4 posts, 13 / 3 or about 4.33 apart.
        const int count = std::max(2, static_cast<int>((max.x - min.x) / 4.5f) + 1);
        for (int i = 0; i < count; ++i) {
            const float x = min.x + 0.5f + (max.x - min.x - 1) * static_cast<float>(i) / static_cast<float>(count - 1);
            kit.Box(Vec3(x - 0.25f, 0, max.y + 1.2f), Vec3(x + 0.25f, height, max.y + 1.7f), Palette::kLantern);
        }
        kit.Box(Vec3(min.x, height, max.y), Vec3(max.x, height + 0.4f, max.y + 1.9f), Palette::kLantern, roof);
    }

    /// A sign board on two posts over the roof.
    void RoofSign(Vec3 at, float width, const Color& board, const Color& letters) {
        for (const float x : {-width * 0.35f, width * 0.35f})
            kit.Box(at + Vec3(x - 0.1f, 0, -0.1f), at + Vec3(x + 0.1f, 1.2f, 0.1f), Palette::kIron);
        kit.Box(at + Vec3(-width / 2, 1.2f, -0.2f), at + Vec3(width / 2, 3.0f, 0.2f), board, Palette::kTrim);
        // The letters are plain blocks, at least two and one for each full 1.6 of board: a board
        // 10.2 wide carries 6, spread evenly inside a margin of 0.6.
        const int marks = std::max(2, static_cast<int>(width / 1.6f));
        for (int i = 0; i < marks; ++i) {
            const float x = -width / 2 + 0.6f + (width - 1.2f) * (static_cast<float>(i) + 0.5f) / marks;
            kit.Box(at + Vec3(x - 0.35f, 1.5f, 0.2f), at + Vec3(x + 0.35f, 2.7f, 0.3f), letters);
        }
    }

    // Every shape lands here, whichever method draws it. Finish moves it away, so a Builder is
    // used up after that.
    MeshKit kit;
    /// Storeys of roof that a pagoda roof has.
    int levels = 1;
    int city;
    int variant;
    // From 2, with all small parts, down to 0. Methods drop parts as it falls but must not change
    // the size of the building with it.
    int detail;
    std::uint64_t seed;
    const CityLook& look;
    // Recipes may overwrite these, and a change affects what is drawn after it. Set a special wall
    // colour before calling Storeys, and keep it until the roof is done, as gable ends use it too.
    Color wall, roof, accent;
};

// Food shops wear one giant prop on the roof.
void GiantIceCream(MeshKit& kit, Vec3 at) {
    // The cone stands on its narrow end, 0.15 wide at the foot and 1.5 at the rim. Like the other
    // props it is built upwards from its foot at the given point, so FoodShop can scale it without
    // lifting it off the ground.
    kit.Cylinder(at + Vec3(0, 0.0f, 0), 0.15f, 3.4f, 10, Color::Hex(0xE9AE62), Color::Hex(0xE9AE62), 1.5f);
    kit.Icosphere(at + Vec3(0, 4.0f, 0), Vec3(1.6f, 1.3f, 1.6f), Palette::kBlossom, 0.06f, 3);
    kit.Icosphere(at + Vec3(0, 5.5f, 0), Vec3(1.25f, 1.05f, 1.25f), Color::Hex(0xA5E0C2), 0.06f, 4);
    kit.Icosphere(at + Vec3(0.1f, 6.8f, 0.1f), Vec3(0.4f), Palette::kRed, 0, 0, false);
}

void GiantDonut(MeshKit& kit, Vec3 at) {
    // The ring is modelled lying flat and then turned so that its upper face looks to the front.
    // The lift of 3.4 is the ring's radius plus the tube's, 2.3 + 1.1, which makes it just touch
    // the ground.
    const Mat4 upright = glm::rotate(glm::translate(Mat4(1), at + Vec3(0, 3.4f, 0)), kPi / 2, Vec3(1, 0, 0));
    kit.With(upright, [&] {
        kit.Torus(Vec3(0), 2.3f, 1.1f, 14, 8, Color::Hex(0xE9AE62), Palette::kBlossom, 0.3f);
        for (int i = 0; i < 10; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 10 + 0.3f;
            // Sprinkles sit on the middle line of the tube at 1.12, just over its radius of 1.1,
            // so that they are not buried. The second box of each pair mirrors the first on the
            // back face.
            const Vec3 p(std::cos(a) * 2.3f, 1.12f, std::sin(a) * 2.3f);
            const Color sprinkle = i % 3 == 0 ? Palette::kWhite : (i % 3 == 1 ? Palette::kGold : Palette::kBlue);
            kit.Box(p - Vec3(0.2f, 0, 0.06f), p + Vec3(0.2f, 0.08f, 0.06f), sprinkle);
            kit.Box(Vec3(p.x, -p.y - 0.08f, p.z) - Vec3(0.06f, 0, 0.2f), Vec3(p.x, -p.y, p.z) + Vec3(0.06f, 0, 0.2f),
                    sprinkle);
        }
    });
    kit.Box(at + Vec3(-1.5f, 0, -0.8f), at + Vec3(1.5f, 0.6f, 0.8f), Palette::kIron);
}

void GiantCup(MeshKit& kit, Vec3 at, const Color& band) {
    // Each section starts where the last one ends and with its radius: 1.5, then 1.5 + 1.4 = 2.9,
    // then 2.9 + 0.7 = 3.6. A change to one height has to be carried into those above it.
    kit.Cylinder(at, 1.2f, 1.5f, 10, Palette::kWhite, Palette::kWhite, 1.45f);
    kit.Cylinder(at + Vec3(0, 1.5f, 0), 1.45f, 1.4f, 10, band, band, 1.7f);
    kit.Cylinder(at + Vec3(0, 2.9f, 0), 1.7f, 0.7f, 10, Palette::kWhite, Palette::kWhite, 1.8f);
    kit.Cylinder(at + Vec3(0, 3.6f, 0), 1.9f, 0.35f, 10, Palette::kTrim, Palette::kTrim, 1.6f);
    kit.Rod(at + Vec3(0.2f, 3.8f, 0), at + Vec3(0.9f, 6.2f, 0.3f), 0.16f, 5, Palette::kRed);
}

void GiantBurger(MeshKit& kit, Vec3 at) {
    // The layers stack without gaps at 0.7, 0.95, 1.55 and 1.7, each start being the sum of the
    // heights below it.
    kit.Cylinder(at, 2.0f, 0.7f, 10, Color::Hex(0xE9AE62), Color::Hex(0xE9AE62));
    kit.Cylinder(at + Vec3(0, 0.7f, 0), 2.25f, 0.25f, 10, Palette::kLeaves, Palette::kLeaves);
    kit.Cylinder(at + Vec3(0, 0.95f, 0), 2.1f, 0.6f, 10, Color::Hex(0x8A4B35), Color::Hex(0x8A4B35));
    kit.Cylinder(at + Vec3(0, 1.55f, 0), 2.2f, 0.15f, 10, Palette::kGold, Palette::kGold);
    kit.Icosphere(at + Vec3(0, 1.7f, 0), Vec3(2.1f, 1.4f, 2.1f), Color::Hex(0xEDB25E), 0, 0, true);
}

Model Finish(Builder& b) {
    Model model;
    // Moves the mesh out and leaves the Builder's kit spent. The model has exactly one part, and
    // Lights counts on the mesh being in the first.
    model.parts.push_back({.name = "Building", .mesh = std::move(b.kit)});
    return model;
}

using Recipe = std::function<void(Builder&)>;

/// Sizes that vary by variant, always inside the 22 m lot with room for the pavement in front.
Vec2 Footprint(const Builder& b, Vec2 base, Vec2 step) {
    // Width grows through three steps while depth is larger on even variants. From 14 by 12 with
    // steps of 2, variants 0 to 5 give 14x14, 16x12, 18x14, 14x12, 16x14 and 18x12, all different.
    return base + step * Vec2(static_cast<float>(b.variant % 3), static_cast<float>((b.variant + 1) % 2));
}

void Residents(Builder& b) {
    const Vec2 size = Footprint(b, b.city == 3 ? Vec2(10, 13) : Vec2(14, 12), Vec2(2, 2));
    const Vec2 min(-size.x / 2, -size.y / 2 - 1), max(size.x / 2, size.y / 2 - 1);
    // Variants 0 to 2 add no, one or two floors and 3 to 5 repeat that. City 2 starts one floor
    // lower.
    const int floors = (b.city == 2 ? 2 : 3) + b.variant % 3;
    if (b.city == 3) {
        // Canal houses: two narrow fronts side by side, each with its own gable and colour.
        const Color second =
            b.look.walls[(std::find(b.look.walls.begin(), b.look.walls.end(), b.wall) - b.look.walls.begin() + 2) %
                         b.look.walls.size()];
        const float mid = 0;
        // The pair is 3 wider than the footprint and meets at x = 0, so for variant 0 each house
        // is (10 + 3) / 2 = 6.5 wide.
        const float top = b.Storeys(Vec2(min.x - 1.5f, min.y), Vec2(mid, max.y), 0, floors, false);
        b.Roof(RoofKind::FrontGable, Vec2(min.x - 1.5f, min.y), Vec2(mid, max.y), top);
        // The wall colour may change only now, after the first house has its roof, because the
        // gable is drawn in it.
        b.wall = second;
        const float top2 = b.Storeys(Vec2(mid, min.y), Vec2(max.x + 1.5f, max.y), 0, floors + 1, false);
        // Swapping after the walls and before the roof gives the second house a different roof,
        // while its door and shutters keep the colours of the first.
        std::swap(b.roof, b.accent);
        b.Roof(RoofKind::FrontGable, Vec2(mid, min.y), Vec2(max.x + 1.5f, max.y), top2);
        return;
    }
    const float top = b.Storeys(min, max, 0, floors, false);
    RoofKind kind = b.look.pitched;
    // City 2 has one tier for variants 0 to 2, a gable for 3 and two tiers from 4. City 0 is
    // gabled for 0 to 2, hipped for 3 and flat from 4. The other cities keep their own style.
    if (b.city == 2 && b.variant >= 4) b.levels = 2;
    if (b.city == 2 && b.variant == 3) kind = RoofKind::Gabled;
    if (b.city == 0 && b.variant >= 4) kind = RoofKind::Flat;
    if (b.city == 0 && b.variant == 3) kind = RoofKind::Hipped;
    b.Roof(kind, min, max, top);
    if (b.variant % 2 == 0 && b.detail >= 1) {
        // Balconies with iron rails on the front.
        for (int floor = 1; floor < floors; ++floor) {
            const float y = static_cast<float>(floor) * kFloor;
            for (const float x : {min.x + size.x * 0.25f, min.x + size.x * 0.75f}) {
                b.kit.Box(Vec3(x - 1.4f, y - 0.15f, max.y), Vec3(x + 1.4f, y + 0.05f, max.y + 1.0f), Palette::kTrim);
                b.kit.Box(Vec3(x - 1.4f, y + 0.05f, max.y + 0.9f), Vec3(x + 1.4f, y + 1.0f, max.y + 1.0f),
                          b.city == 2 ? Palette::kLantern : Palette::kIron);
            }
        }
    }
    if (b.city == 2) b.Posts(min, max, 3.4f);
}

void Hotel(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(16, 13), Vec2(1, 2));
    const Vec2 min(-size.x / 2, -size.y / 2 - 1.5f), max(size.x / 2, size.y / 2 - 1.5f);
    const int floors = 5 + b.variant;
    // The door is turned off here because the entrance below has a larger one. The front then gets
    // plain windows on its ground floor.
    const float top = b.Storeys(min, max, 0, floors, false, false);
    // A deep canopy on gold posts over the entrance.
    const float c = 0;
    b.kit.Box(Vec3(c - 3, 3.6f, max.y), Vec3(c + 3, 4.1f, max.y + 3.2f), b.accent, b.accent);
    for (const float x : {c - 2.7f, c + 2.7f})
        b.kit.Rod(Vec3(x, 0, max.y + 2.9f), Vec3(x, 3.6f, max.y + 2.9f), 0.12f, 6, Palette::kGold);
    // The first wall is the front. The centre of -1.5 must match the shift built into min and max,
    // or the door would float off the wall.
    b.kit.With(Architecture::WallsOf(size.x, size.y, Vec2(0, -1.5f))[0].Frame(),
               [&] { Architecture::Door(b.kit, size.x / 2, Vec2(3.0f, 3.0f), Palette::kGlassLow, Palette::kGold); });
    // The vertical sign on the front corner.
    b.kit.Box(Vec3(max.x - 1.2f, 6, max.y + 0.2f), Vec3(max.x - 0.7f, 6 + floors * 2.2f, max.y + 1.6f), Palette::kRed,
              Palette::kGold);
    // One gold block for each floor, 2.2 apart. With 5 floors the sign ends at 6 + 11 = 17 and the
    // last block at 7.8 + 8.8 = 16.6, just inside it.
    for (int i = 0; i < floors; ++i)
        b.kit.Box(Vec3(max.x - 1.25f, 6.6f + i * 2.2f, max.y + 0.5f),
                  Vec3(max.x - 0.65f, 7.8f + i * 2.2f, max.y + 1.3f), Palette::kGold);
    const RoofKind kind = b.city == 1 ? RoofKind::Deco : (b.city == 2 ? RoofKind::Pagoda : RoofKind::Hipped);
    // Has an effect in city 2 alone, where the roof is a pagoda.
    b.levels = 2;
    // The hip is drawn here instead of through Roof because it has a fixed rise of 4.2, a cornice
    // and two dormers.
    if (kind == RoofKind::Hipped) {
        Architecture::Cornice(b.kit, min, max, top - 0.3f, 0.6f, Palette::kTrim);
        Architecture::HippedRoof(b.kit, min, max, top + 0.4f, 4.2f, b.roof, b.seed, 0.4f, b.Tile());
        for (const float x : {min.x + size.x * 0.25f, max.x - size.x * 0.25f})
            Architecture::Dormer(b.kit, Vec3(x, top + 0.8f, max.y - 1.0f), 2.0f, b.wall, b.roof);
    } else {
        b.Roof(kind, min, max, top);
    }
}

void Office(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(16, 15), Vec2(1, 1));
    Vec2 min(-size.x / 2, -size.y / 2 - 1), max(size.x / 2, size.y / 2 - 1);
    // Floors in each tier from the ground up. Variant 0 has 4 + 6 + 4 = 14 floors and stands 54.6
    // high; variant 2 has 4 + 10 + 6 = 20 and reaches 78.
    const int tiers[3] = {4 + b.variant % 2, 6 + b.variant * 2, 4 + b.variant};
    float y = 0;
    const Color glassWall = b.city == 3 || b.city == 1 ? b.wall : Mix(b.wall, Palette::kWhite, 0.35f);
    for (int tier = 0; tier < 3; ++tier) {
        const float top = y + static_cast<float>(tiers[tier]) * kFloor;
        Architecture::Block(b.kit, min, max, y, top, glassWall, Palette::kDeck);
        const auto walls = Architecture::WallsOf(max.x - min.x, max.y - min.y, (min + max) * 0.5f);
        for (int side = 0; side < 4; ++side) {
            const Wall& w = walls[static_cast<std::size_t>(side)];
            b.kit.With(w.Frame(), [&] {
                for (int floor = 0; floor < tiers[tier]; ++floor) {
                    const float fy = y + static_cast<float>(floor) * kFloor;
                    if (tier == 0 && floor == 0 && side == 0) {
                        // The front is 3.9 + 0.8 = 4.7 high, which is exactly where the glass band
                        // of the next floor begins, so no strip of wall shows between them.
                        Architecture::ShopFront(b.kit, 1.0f, w.width - 1.0f, kFloor + 0.8f, b.look.frame, b.accent);
                        continue;
                    }
                    // The other three walls stay blank on the ground floor.
                    if (tier == 0 && floor == 0) continue;
                    // City 1 gets mullions about twice as close, and gives them up at detail 0 to
                    // save triangles.
                    Architecture::GlassBand(b.kit, w.width, fy + 0.8f, 2.4f, b.city == 1 && b.detail > 0 ? 1.6f : 3.0f,
                                            b.look.frame);
                }
                // Fins adds 0.4, so the pilasters end 0.5 below the top of the tier and leave its
                // edge to the terrace.
                if (b.city == 1) b.Fins(w.width, y, top - 0.9f);
            });
        }
        if (tier < 2) {
            // A planted terrace on each setback.
            const Vec2 inner = min + Vec2(1.8f), outer = max - Vec2(1.8f);
            b.kit.Loft(min, max, std::array{Vec2(0.1f, top), Vec2(0.1f, top + 0.5f), Vec2(-0.3f, top + 0.5f)},
                       Palette::kTrim);
            b.kit.Box(Vec3(min.x + 0.3f, top, min.y + 0.3f), Vec3(max.x - 0.3f, top + 0.35f, min.y + 1.5f),
                      Palette::kHedge);
            b.kit.Box(Vec3(min.x + 0.3f, top, max.y - 1.5f), Vec3(max.x - 0.3f, top + 0.35f, max.y - 0.3f),
                      Palette::kHedge);
            if (b.detail >= 1) {
                Architecture::Shrub(b.kit, Vec3(min.x + 1.2f, top + 0.3f, max.y - 0.9f), 0.8f, b.seed + tier);
                Architecture::Shrub(b.kit, Vec3(max.x - 1.2f, top + 0.3f, min.y + 0.9f), 0.9f, b.seed + tier + 7);
                Architecture::RoofProp(b.kit, 5, Vec3(max.x - 1.6f, top, max.y - 1.2f), b.seed + tier);
            }
            // Shrinks only after the terrace is drawn. The last tier skips this block, so after
            // the loop min and max still describe it and y is its top.
            min = inner;
            max = outer;
            if (b.city == 2) Architecture::Cornice(b.kit, min, max, top + 0.3f, 1.0f, b.roof);
        }
        y = top;
    }
    // The coloured cap.
    if (b.city == 1) {
        // The coloured cap under stepped tiers and the crown.
        b.kit.Box(Vec3(min.x, y, min.y), Vec3(max.x, y + 0.6f, max.y), b.accent);
        // Two setbacks have taken 7.2 from the width, which leaves at most 18 - 7.2 = 10.8. That
        // is under the 11 that DecoTop needs for a tower, so an office gets the parapet and crown
        // alone.
        b.DecoTop(min, max, y + 0.6f, false);
    } else if (b.city == 2) {
        b.Pagoda(min, max, y);
    } else {
        Architecture::Cornice(b.kit, min, max, y - 0.2f, 0.5f, b.accent);
        b.kit.Box(Vec3(min.x + 1, y, min.y + 1), Vec3(max.x - 1, y + 2.2f, max.y - 1), b.accent, b.roof);
        b.kit.Rod(Vec3(0, y + 2.2f, (min.y + max.y) / 2), Vec3(0, y + 7.5f, (min.y + max.y) / 2), 0.15f, 5,
                  Palette::kIron);
        b.kit.Icosphere(Vec3(0, y + 7.6f, (min.y + max.y) / 2), Vec3(0.3f), Palette::kRed, 0, 0, false);
    }
}

void Parking(Builder& b) {
    const Vec2 size(19, 17);
    const Vec2 min(-size.x / 2, -size.y / 2 - 0.5f), max(size.x / 2, size.y / 2 - 0.5f);
    const int levels = 3 + b.variant % 2;
    const float storey = 3.2f;
    // Runs one past the number of storeys, since there is a slab above each of them: the last pass
    // adds the roof deck and its rails. Level 0 has neither, as the ground is its floor.
    for (int level = 0; level <= levels; ++level) {
        const float y = static_cast<float>(level) * storey;
        if (level > 0)
            b.kit.Box(Vec3(min.x, y - 0.45f, min.y), Vec3(max.x, y, max.y), Palette::kConcrete, Palette::kDeck);
        if (level > 0) {
            b.kit.Loft(min, max, std::array{Vec2(0.05f, y), Vec2(0.05f, y + 1.0f), Vec2(-0.2f, y + 1.0f)},
                       level % 2 ? Palette::kConcrete : Palette::kTrim);
            b.kit.Loft(min, max, std::array{Vec2(0.07f, y + 0.55f), Vec2(0.07f, y + 0.8f)}, b.accent);
        }
        // The top deck carries nothing, so the loop ends before the columns.
        if (level == levels) break;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 3; ++j) {
                const float x = min.x + 0.5f + (size.x - 1) * static_cast<float>(i) / 3;
                const float z = min.y + 0.5f + (size.y - 1) * static_cast<float>(j) / 2;
                // The column stops 0.45 short of the next level, at the underside of the slab that
                // is that thick.
                b.kit.Box(Vec3(x - 0.35f, y, z - 0.35f), Vec3(x + 0.35f, y + storey - 0.45f, z + 0.35f),
                          Palette::kConcrete);
            }
        }
    }
    const float top = static_cast<float>(levels) * storey;
    // Lines for two rows of bays, 3 apart, at the front and the back of the top deck. They start
    // 0.01 above it so that they do not flicker against the surface.
    for (int i = 0; i < 6; ++i) {
        const float x = min.x + 2 + static_cast<float>(i) * 3;
        b.kit.Box(Vec3(x, top + 0.01f, min.y + 1.5f), Vec3(x + 0.15f, top + 0.04f, min.y + 6), Palette::kWhite);
        b.kit.Box(Vec3(x, top + 0.01f, max.y - 6), Vec3(x + 0.15f, top + 0.04f, max.y - 1.5f), Palette::kWhite);
    }
    // The stair tower and the big blue P.
    b.kit.Box(Vec3(max.x - 4, 0, min.y), Vec3(max.x, top + 3, min.y + 4), b.wall, b.roof);
    b.kit.Box(Vec3(min.x - 0.4f, 0, max.y - 0.6f), Vec3(min.x + 0.2f, top + 3.5f, max.y), Palette::kIron);
    b.kit.Box(Vec3(min.x - 0.3f, top + 1.0f, max.y), Vec3(min.x + 3.3f, top + 4.6f, max.y + 0.4f), Palette::kBlue,
              Palette::kWhite);
    // The lower left corner of the letter, 0.02 in front of the board. The four boxes are its
    // stem, top bar, middle bar and the right side that joins the bars.
    const Vec3 p(min.x + 0.9f, top + 1.5f, max.y + 0.42f);
    b.kit.Box(p, p + Vec3(0.5f, 2.6f, 0.1f), Palette::kWhite);
    b.kit.Box(p + Vec3(0.5f, 2.1f, 0), p + Vec3(1.6f, 2.6f, 0.1f), Palette::kWhite);
    b.kit.Box(p + Vec3(0.5f, 1.1f, 0), p + Vec3(1.6f, 1.6f, 0.1f), Palette::kWhite);
    b.kit.Box(p + Vec3(1.4f, 1.1f, 0), p + Vec3(1.9f, 2.6f, 0.1f), Palette::kWhite);
    // The entrance ramp on the front.
    b.kit.Quad(Vec3(-2.5f, 0.02f, max.y + 0.01f), Vec3(2.5f, 0.02f, max.y + 0.01f), Vec3(2.5f, 0.02f, max.y - 3),
               Vec3(-2.5f, 0.02f, max.y - 3), kUp, Palette::kRoad);
    b.kit.Box(Vec3(-3, 2.4f, max.y - 0.1f), Vec3(3, 2.8f, max.y + 0.3f), Palette::kGold);
}

/// A small shop of one or two floors with its giant prop over the roof.
void FoodShop(Builder& b, const std::function<void(MeshKit&, Vec3)>& prop) {
    const Vec2 size = Footprint(b, Vec2(14, 11), Vec2(1.5f, 1.5f));
    const Vec2 min(-size.x / 2, -size.y / 2), max(size.x / 2, size.y / 2);
    // Floors above the shop floor, so even variants are a single storey with a top at 6.4 and odd
    // ones reach 10.3.
    const int floors = b.variant % 2;
    const float top = b.Storeys(min, max, 0, floors, true);
    if (b.city == 2 || b.city == 3) {
        // Under a pitched roof the giant prop stands in the front yard.
        b.Roof(b.look.pitched, min, max, top);
        // The scale is applied inside the move, so the prop grows round its own foot and stays on
        // the ground. In the yard it is 1.2 times its size, on a roof 1.7.
        b.kit.With(glm::scale(glm::translate(Mat4(1), Vec3(min.x + 2.0f, 0, max.y + 2.2f)), Vec3(1.2f)),
                   [&] { prop(b.kit, Vec3(0)); });
        return;
    }
    Architecture::Cornice(b.kit, min, max, top - 0.3f, 0.5f, Palette::kTrim);
    Architecture::FlatRoof(b.kit, min, max, top + 0.4f, Palette::kTrim);
    b.kit.With(glm::scale(glm::translate(Mat4(1), Vec3(0.5f, top + 0.45f, -0.5f)), Vec3(1.7f)),
               [&] { prop(b.kit, Vec3(0)); });
    if (b.city == 1) {
        // The parapet and the crown use top + 0.4, the height of the deck just drawn, and not the
        // top of the walls.
        b.Parapet(min, max, top + 0.4f);
        b.Crown(Vec2(min.x, max.y - 3), max, top + 0.4f);
    }
    if (b.detail >= 1) {
        Architecture::RoofProp(b.kit, 5, Vec3(min.x + 2.2f, top + 0.45f, min.y + 2.2f), b.seed);
        Architecture::RoofProp(b.kit, 0, Vec3(max.x - 2.6f, top + 0.45f, min.y + 1.8f), b.seed + 1);
    }
}

void Store(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(17, 13), Vec2(1, 2));
    const Vec2 min(-size.x / 2, -size.y / 2 - 0.5f), max(size.x / 2, size.y / 2 - 0.5f);
    const int floors = 1 + b.variant % 2;
    const float top = b.Storeys(min, max, 0, floors, true);
    if (b.city == 2 || b.city == 3) {
        b.Roof(b.look.pitched, min, max, top);
        return;
    }
    Architecture::Cornice(b.kit, min, max, top - 0.3f, 0.5f, Palette::kTrim);
    Architecture::FlatRoof(b.kit, min, max, top + 0.4f, Palette::kTrim);
    if (b.city == 1) {
        b.Parapet(min, max, top + 0.4f);
        b.Crown(min, max, top + 0.4f);
    } else {
        b.RoofSign(Vec3(0, top + 0.45f, max.y - 1.5f), size.x * 0.6f, b.accent, Palette::kWhite);
    }
    // The front 3.5 are left free for the crown or the sign. Fans fill two of the three entries
    // that the seed chooses from.
    Architecture::RoofClutter(b.kit, min + Vec2(0.8f), Vec2(max.x - 0.8f, max.y - 3.5f), top + 0.45f,
                              std::array{0, 0, 3}, b.seed);
}

void Restaurant(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(17, 11), Vec2(1, 1.5f));
    const Vec2 min(-size.x / 2, -size.y / 2), max(size.x / 2, size.y / 2);
    const float top = b.Storeys(min, max, 0, b.variant % 2, true);
    b.Band(min, max, 1.0f, Palette::kRed);
    if (b.city == 2 || b.city == 3) {
        b.Roof(b.look.pitched, min, max, top);
        // A pitched roof offers no deck, so the burger stands on the ground in front of the shop's
        // right end.
        GiantBurger(b.kit, Vec3(max.x - 2.5f, 0, max.y + 2.0f));
        return;
    }
    if (b.city == 1) {
        b.Parapet(min, max, top + 0.4f);
        b.Crown(min, max, top + 0.4f);
    }
    Architecture::Cornice(b.kit, min, max, top - 0.3f, 0.5f, Palette::kTrim);
    Architecture::FlatRoof(b.kit, min, max, top + 0.4f, Palette::kTrim);
    GiantBurger(b.kit, Vec3(min.x + 4.5f, top + 0.45f, 0));
    Architecture::Chimney(b.kit, Vec3(max.x - 2, top + 0.4f, min.y + 2), 2.4f, Palette::kIron);
    if (b.detail >= 1) Architecture::RoofProp(b.kit, 5, Vec3(max.x - 3.5f, top + 0.45f, max.y - 2.5f), b.seed);
}

void Barber(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(10, 10), Vec2(1, 1.5f));
    const Vec2 min(-size.x / 2, -size.y / 2), max(size.x / 2, size.y / 2);
    const float top = b.Storeys(min, max, 0, 1 + b.variant % 2, true);
    // In city 1 the variant's width decides the top: variant 0 is 10 wide and gets a crown on the
    // main roof, while variants 1 and 2, at 11 and 12, are big enough for the stepped tower.
    b.Roof(b.city == 1 ? RoofKind::Deco : (b.city == 0 ? RoofKind::Gabled : b.look.pitched), min, max, top);
    // The striped pole on the front corner.
    const Vec3 pole(max.x - 0.2f, 1.2f, max.y + 0.6f);
    // The bracket runs back 0.6 from the pole, which is exactly the distance to the wall.
    b.kit.Box(pole + Vec3(-0.1f, 3.4f, -0.6f), pole + Vec3(0.1f, 3.55f, 0.0f), Palette::kIron);
    const Color stripes[3] = {Palette::kRed, Palette::kWhite, Palette::kBlue};
    // Six drums of 0.5 make a pole 3 high and go through the three colours twice.
    for (int i = 0; i < 6; ++i)
        b.kit.Cylinder(pole + Vec3(0, 0.5f * static_cast<float>(i), 0), 0.35f, 0.5f, 8, stripes[i % 3], stripes[i % 3]);
    b.kit.Icosphere(pole + Vec3(0, 3.2f, 0), Vec3(0.4f), Palette::kTrim, 0, 0, false);
    b.kit.Icosphere(pole, Vec3(0.4f), Palette::kTrim, 0, 0, false);
}

void Bank(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(17, 12), Vec2(1, 1));
    const Vec2 min(-size.x / 2, -size.y / 2 - 1.5f), max(size.x / 2, size.y / 2 - 1.5f);
    const Color stone = b.city == 2 ? Color::Hex(0xFFF0D2) : Mix(b.wall, Palette::kWhite, 0.55f);
    // Set before Storeys so that the walls are stone; the roof and accent keep the colours picked
    // for the building.
    b.wall = stone;
    // The plinth is 0.8 high, the same as the base given to Storeys, and runs 3.6 out in front to
    // carry the columns.
    b.kit.Box(Vec3(min.x - 0.6f, 0, min.y - 0.6f), Vec3(max.x + 0.6f, 0.8f, max.y + 3.6f), Palette::kConcrete,
              Palette::kTrim);
    // The boxes all start at the plinth's edge, and each lower one reaches further: 0.6 high to
    // 4.2, 0.4 to 4.8 and 0.2 to 5.4. Seen together they form the stair.
    for (int step = 0; step < 3; ++step)
        b.kit.Box(Vec3(-4, 0, max.y + 3.6f), Vec3(4, 0.6f - step * 0.2f, max.y + 4.2f + step * 0.6f),
                  Palette::kConcrete, Palette::kTrim);
    const float top = b.Storeys(min + Vec2(0, 0), max, 0.8f, 2 + b.variant % 2, false, false);
    const int columns = 4 + (b.variant % 2) * 2;
    for (int i = 0; i < columns; ++i) {
        // Spreads the columns over 12, from -6 to 6, whatever the width of the bank: 4 of them
        // stand 4 apart, 6 stand 2.4 apart.
        const float x = -6 + 12 * static_cast<float>(i) / static_cast<float>(columns - 1);
        // Starting at 0.8 with a height of top - 2.0, a column ends at top - 1.2, where the beam
        // drawn next begins.
        b.kit.Cylinder(Vec3(x, 0.8f, max.y + 2.2f), 0.45f, top - 2.0f, 8, Palette::kTrim, Palette::kTrim);
    }
    b.kit.Box(Vec3(-7, top - 1.2f, max.y), Vec3(7, top, max.y + 3.0f), Palette::kTrim);
    // The pediment over the portico, with a gold medallion.
    const float peak = top + 2.6f;
    b.kit.Triangle(Vec3(-7.3f, top, max.y + 3.0f), Vec3(7.3f, top, max.y + 3.0f), Vec3(0, peak, max.y + 3.0f),
                   Vec3(0, 0, 1), Palette::kTrim);
    b.kit.Quad(Vec3(-7.6f, top - 0.1f, max.y + 3.3f), Vec3(0, peak + 0.1f, max.y + 3.3f),
               Vec3(0, peak + 0.1f, max.y - 0.2f), Vec3(-7.6f, top - 0.1f, max.y - 0.2f), Vec3(-1, 3, 0), b.roof);
    b.kit.Quad(Vec3(7.6f, top - 0.1f, max.y + 3.3f), Vec3(0, peak + 0.1f, max.y + 3.3f),
               Vec3(0, peak + 0.1f, max.y - 0.2f), Vec3(7.6f, top - 0.1f, max.y - 0.2f), Vec3(1, 3, 0), b.roof);
    // A cylinder stands along y, so it is turned a quarter about x to make its flat face look at
    // the street.
    b.kit.With(glm::rotate(glm::translate(Mat4(1), Vec3(0, top + 1.0f, max.y + 3.0f)), kPi / 2, Vec3(1, 0, 0)),
               [&] { b.kit.Cylinder(Vec3(0), 0.8f, 0.15f, 10, Palette::kGold, Palette::kGold); });
    b.kit.With(Architecture::WallsOf(size.x, size.y, Vec2(0, -1.5f))[0].Frame(),
               [&] { Architecture::Door(b.kit, size.x / 2, Vec2(2.6f, 3.6f), Palette::kWood, Palette::kGold); });
    Architecture::Cornice(b.kit, min, max, top - 0.3f, 0.6f, Palette::kTrim);
    if (b.city == 2) {
        b.Pagoda(min, max, top + 0.4f, 2);
    } else if (b.city == 3) {
        Architecture::HippedRoof(b.kit, min, max, top + 0.4f, 3.0f, b.roof, b.seed, 0.4f, b.Tile());
    } else {
        Architecture::FlatRoof(b.kit, min, max, top + 0.4f, Palette::kTrim);
        // The drum ends at top + 0.4 + 1.2 = top + 1.6, which is where the dome is centred.
        b.kit.Cylinder(Vec3(0, top + 0.4f, (min.y + max.y) / 2), 3.2f, 1.2f, 12, b.roof, b.roof);
        b.kit.Icosphere(Vec3(0, top + 1.6f, (min.y + max.y) / 2), Vec3(3.0f, 2.6f, 3.0f), b.roof, 0, 0, true);
        b.kit.Rod(Vec3(0, top + 4.0f, (min.y + max.y) / 2), Vec3(0, top + 5.2f, (min.y + max.y) / 2), 0.1f, 4,
                  Palette::kGold);
    }
}

void Theater(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(17, 14), Vec2(1, 1));
    const Vec2 min(-size.x / 2, -size.y / 2 - 1), max(size.x / 2, size.y / 2 - 1);
    const float top = b.Storeys(min, max, 0, 1 + b.variant % 2, true);
    // The fly tower over the stage at the back.
    const Vec2 flyMin(min.x + 2.5f, min.y), flyMax(max.x - 2.5f, min.y + 6.5f);
    Architecture::Block(b.kit, flyMin, flyMax, top, top + 7.0f, b.accent, Palette::kDeck);
    Architecture::Cornice(b.kit, flyMin, flyMax, top + 6.6f, 0.4f, Palette::kTrim);
    Architecture::Cornice(b.kit, min, max, top - 0.3f, 0.6f, Palette::kTrim);
    // The deck begins at the fly tower's front face and not at the back wall, so it does not run
    // through the tower.
    Architecture::FlatRoof(b.kit, Vec2(min.x, flyMax.y), max, top + 0.4f, Palette::kTrim);
    // The marquee with its bulbs, and the blade sign.
    b.kit.Box(Vec3(min.x + 2, 4.6f, max.y), Vec3(max.x - 2, 5.8f, max.y + 2.6f), Palette::kRed, Palette::kGold);
    // One bulb for each unit of the marquee and one more to close the row: a theatre 17 wide has
    // 14 bulbs exactly 1 apart.
    const int bulbs = static_cast<int>(size.x - 4);
    for (int i = 0; i <= bulbs; ++i) {
        const float x = min.x + 2 + static_cast<float>(i) * (size.x - 4) / static_cast<float>(bulbs);
        b.kit.Box(Vec3(x - 0.12f, 4.9f, max.y + 2.6f), Vec3(x + 0.12f, 5.15f, max.y + 2.75f), Palette::kGold);
    }
    b.kit.Box(Vec3(-0.4f, 6.2f, max.y), Vec3(0.4f, top + 5.5f, max.y + 2.0f), b.roof, Palette::kGold);
    for (int i = 0; i < 5; ++i) {
        // Spreads five panels over the blade sign by its height. With a top of 10.3 they are 1.76
        // apart and the last ends at 15.04, below the sign's end at 15.8.
        const float y = 7.0f + static_cast<float>(i) * (top - 1.5f) / 5;
        b.kit.Box(Vec3(-0.45f, y, max.y + 0.4f), Vec3(0.45f, y + 1.0f, max.y + 1.6f), Palette::kWhite);
    }
    for (const float x : {min.x + 1.5f, max.x - 2.5f})
        b.kit.Quad(Vec3(x, 1.2f, max.y + 0.06f), Vec3(x + 1.0f, 1.2f, max.y + 0.06f),
                   Vec3(x + 1.0f, 3.0f, max.y + 0.06f), Vec3(x, 3.0f, max.y + 0.06f), Vec3(0, 0, 1), b.accent);
    if (b.city == 2) b.Pagoda(flyMin, flyMax, top + 7.0f);
}

void FireDepartment(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(15, 13), Vec2(1, 1));
    // The whole block is moved 2 to the right to make room for the hose tower, which stands 4.2
    // wide against its left wall.
    const Vec2 min(-size.x / 2 + 2.0f, -size.y / 2 - 1), max(size.x / 2 + 2.0f, size.y / 2 - 1);
    b.wall = b.city == 1 ? Color::Hex(0xF9A3A8) : Color::Hex(0xE0614F);
    const float top = b.Storeys(min, max, 0, 1, false, false);
    // Three bays with their red-and-white doors.
    const float width = max.x - min.x;
    for (int bay = 0; bay < 3; ++bay) {
        // Each door takes a third of the front less a margin of 0.3 on both sides. On a front 15
        // wide a third is 4.47 and the door 3.87.
        const float x0 = min.x + 0.8f + (width - 1.6f) * static_cast<float>(bay) / 3 + 0.3f;
        const float x1 = x0 + (width - 1.6f) / 3 - 0.6f;
        b.kit.Quad(Vec3(x0 - 0.25f, 0, max.y + 0.03f), Vec3(x1 + 0.25f, 0, max.y + 0.03f),
                   Vec3(x1 + 0.25f, 3.55f, max.y + 0.03f), Vec3(x0 - 0.25f, 3.55f, max.y + 0.03f), Vec3(0, 0, 1),
                   Palette::kTrim);
        // The slats are 0.72 high at a pitch of 0.82, and the gaps show the trim behind. They lie
        // 0.03 in front of it. The fourth uses a glass colour, so Lights also picks it up as a lit
        // pane.
        for (int slat = 0; slat < 4; ++slat) {
            const float y = 0.1f + static_cast<float>(slat) * 0.82f;
            b.kit.Quad(Vec3(x0, y, max.y + 0.06f), Vec3(x1, y, max.y + 0.06f), Vec3(x1, y + 0.72f, max.y + 0.06f),
                       Vec3(x0, y + 0.72f, max.y + 0.06f), Vec3(0, 0, 1),
                       slat == 3 ? Palette::kGlassHigh : Color::Hex(0xF2F0F4));
        }
        b.kit.Quad(Vec3(x0, 0.01f, max.y), Vec3(x1, 0.01f, max.y), Vec3(x1, 0.01f, max.y + 3),
                   Vec3(x0, 0.01f, max.y + 3), kUp, Palette::kConcrete);
    }
    b.kit.Box(Vec3(min.x + 1, 3.9f, max.y), Vec3(max.x - 1, 4.4f, max.y + 0.3f), Palette::kGold);
    b.Roof(b.city == 2 ? RoofKind::Pagoda : RoofKind::Flat, min, max, top);
    // The hose tower at the left with its lookout.
    const Vec2 tMin(min.x - 4.2f, min.y + 2), tMax(min.x, min.y + 6.2f);
    const float tower = top + 8;
    Architecture::Block(b.kit, tMin, tMax, 0, tower, Palette::Shade(b.wall, 0.95f), Palette::kDeck);
    for (int i = 0; i < 4; ++i) {
        const auto walls = Architecture::WallsOf(4.2f, 4.2f, (tMin + tMax) * 0.5f);
        b.kit.With(walls[static_cast<std::size_t>(i)].Frame(), [&] {
            // A window 1.3 wide starting at 1.45 is centred on a face of 4.2. Heights are measured
            // down from the tower's top, 11.9, which puts the two windows at 8.7 and 2.7.
            Architecture::Window(b.kit, Vec2(1.45f, tower - 3.2f), Vec2(1.3f, 1.8f), b.Window(i));
            Architecture::Window(b.kit, Vec2(1.45f, tower - 9.2f), Vec2(1.3f, 1.8f), b.Window(i));
        });
    }
    Architecture::HippedRoof(b.kit, tMin, tMax, tower, 2.2f, b.city == 1 ? b.roof : Palette::kIron, b.seed, 0.5f);
    b.kit.Cylinder(Vec3((tMin.x + tMax.x) / 2, tower + 2.0f, (tMin.y + tMax.y) / 2), 0.3f, 0.5f, 6, Palette::kRed,
                   Palette::kRed);
}

void PoliceDepartment(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(16, 13), Vec2(1.5f, 1));
    const Vec2 min(-size.x / 2, -size.y / 2 - 1), max(size.x / 2, size.y / 2 - 1);
    b.wall = b.city == 3 ? Color::Hex(0xFFF0D2) : Color::Hex(0xC9DDF5);
    const float top = b.Storeys(min, max, 0, 3 + b.variant % 2, false);
    b.Band(min, max, 3.6f, Color::Hex(0x3E5FB4));
    // A band is 0.35 high, so the white one starts exactly where the blue one ends, at 3.6 + 0.35.
    b.Band(min, max, 3.95f, Palette::kWhite);
    b.kit.Box(Vec3(-3, 3.0f, max.y), Vec3(3, 3.5f, max.y + 2.2f), Color::Hex(0x3E5FB4), Palette::kWhite);
    b.kit.Box(Vec3(-1.8f, 4.4f, max.y), Vec3(1.8f, 5.4f, max.y + 0.3f), Color::Hex(0x3E5FB4), Palette::kWhite);
    b.kit.Box(Vec3(-0.5f, 4.6f, max.y + 0.3f), Vec3(0.5f, 5.2f, max.y + 0.4f), Palette::kGold);
    b.levels = 2;
    // Clutter is turned off because fixed props are placed below and random ones could stand in
    // them. In city 2 the levels set just above give the pagoda its second tier.
    b.Roof(b.city == 2 ? RoofKind::Pagoda : RoofKind::Flat, min, max, top, false);
    if (b.city == 1) {
        b.Parapet(min, max, top + 0.35f);
        b.Crown(min, max, top + 0.35f);
    }
    if (b.city != 2) {
        // The same height at which the flat roof places its own props, just over the deck.
        const float deck = top + 0.35f;
        b.kit.Box(Vec3(-2, deck, -1), Vec3(0, deck + 0.7f, 0), Palette::kRed);
        b.kit.Box(Vec3(0, deck, -1), Vec3(2, deck + 0.7f, 0), Palette::kBlue);
        b.kit.Rod(Vec3(max.x - 2, deck, min.y + 2), Vec3(max.x - 2, deck + 8, min.y + 2), 0.1f, 4, Palette::kIron);
        b.kit.Box(Vec3(max.x - 2, deck + 6.2f, min.y + 1.95f), Vec3(max.x + 0.6f, deck + 7.8f, min.y + 2.05f),
                  Palette::kBlue);
        Architecture::RoofProp(b.kit, 0, Vec3(min.x + 3, deck, min.y + 3), b.seed);
        Architecture::RoofProp(b.kit, 1, Vec3(min.x + 3, deck, max.y - 3), b.seed);
    }
}

void Medical(Builder& b) {
    const Vec2 size = Footprint(b, Vec2(17, 14), Vec2(1, 1));
    const Vec2 min(-size.x / 2, -size.y / 2 - 1), max(size.x / 2, size.y / 2 - 1);
    b.wall = b.city == 2 ? Color::Hex(0xFFF0D2) : Color::Hex(0xF6F7FB);
    const float top = b.Storeys(min, max, 0, 4 + b.variant % 2, false);
    b.Band(min, max, 3.7f, Color::Hex(0x2FA6A0));
    // The cross on the front and the emergency canopy.
    const Vec3 c(max.x - 2.6f, top - 3.2f, max.y + 0.05f);
    b.kit.Box(c + Vec3(-0.5f, -1.5f, 0), c + Vec3(0.5f, 1.5f, 0.3f), Palette::kRed);
    b.kit.Box(c + Vec3(-1.5f, -0.5f, 0), c + Vec3(1.5f, 0.5f, 0.3f), Palette::kRed);
    b.kit.Box(Vec3(-3.5f, 3.1f, max.y), Vec3(3.5f, 3.5f, max.y + 3.5f), Palette::kWhite, Palette::kRed);
    for (const float x : {-3.2f, 3.2f})
        b.kit.Rod(Vec3(x, 0, max.y + 3.2f), Vec3(x, 3.1f, max.y + 3.2f), 0.12f, 5, Palette::kIron);
    // A pagoda leaves no flat deck, so the cornice and helicopter pad are skipped.
    if (b.city == 2) {
        b.Pagoda(min, max, top, 2);
        return;
    }
    Architecture::Cornice(b.kit, min, max, top - 0.3f, 0.4f, Palette::kTrim);
    Architecture::FlatRoof(b.kit, min, max, top + 0.4f, Palette::kTrim);
    // The helicopter pad.
    const Vec3 pad(0, top + 0.45f, (min.y + max.y) / 2);
    b.kit.Cylinder(pad, 5.0f, 0.15f, 14, Color::Hex(0x6E7390), Color::Hex(0x6E7390));
    // The gold disc is covered by a slightly higher grey one of 3.9, so what shows is a ring 0.3
    // wide. The letter's bars end at 0.24, above the grey top at 0.21.
    b.kit.Cylinder(pad + Vec3(0, 0.15f, 0), 4.2f, 0.03f, 14, Palette::kGold, Palette::kGold);
    b.kit.Cylinder(pad + Vec3(0, 0.18f, 0), 3.9f, 0.03f, 14, Color::Hex(0x6E7390), Color::Hex(0x6E7390));
    b.kit.Box(pad + Vec3(-1.4f, 0.2f, -1.6f), pad + Vec3(-0.8f, 0.24f, 1.6f), Palette::kWhite);
    b.kit.Box(pad + Vec3(0.8f, 0.2f, -1.6f), pad + Vec3(1.4f, 0.24f, 1.6f), Palette::kWhite);
    b.kit.Box(pad + Vec3(-0.8f, 0.2f, -0.3f), pad + Vec3(0.8f, 0.24f, 0.3f), Palette::kWhite);
}

void TrainStation(Builder& b) {
    // Fixed and off centre: the right side is left free for the clock tower, which reaches max.x +
    // 3.5 = 10, still inside the lot's edge at 11.
    const Vec2 min(-9.5f, -6.5f), max(6.5f, 5.5f);
    b.wall = b.city == 2 ? Color::Hex(0xFFF0D2) : Mix(b.wall, Palette::kWhite, 0.3f);
    const float wallTop = 7.5f;
    Architecture::Block(b.kit, min, max, 0, wallTop, b.wall, Palette::kDeck);
    const auto walls = Architecture::WallsOf(max.x - min.x, max.y - min.y, (min + max) * 0.5f);
    for (int side = 0; side < 4; ++side) {
        const Wall& w = walls[static_cast<std::size_t>(side)];
        b.kit.With(w.Frame(), [&] {
            // A wall 16 wide gets round(16 / 4.5) = 4 arches, or 3 at detail 0.
            const int arches = b.Columns(w.width, 4.5f);
            for (int i = 0; i < arches; ++i) {
                const float x = w.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(arches);
                Architecture::Window(b.kit, Vec2(x - 1.3f, 1.0f), Vec2(2.6f, 4.6f), b.Window(side));
            }
        });
    }
    // A barrel vault from front to back, in facets.
    const int facets = 8;
    const float radius = (max.x - min.x) / 2, cx = (min.x + max.x) / 2;
    for (int i = 0; i < facets; ++i) {
        const float a0 = kPi * static_cast<float>(i) / facets, a1 = kPi * static_cast<float>(i + 1) / facets;
        // A point on a flattened half circle that starts at the right. With a radius of 8 it is
        // 8.4 to the side, which overhangs the wall by 0.4, and rises to 4.4. The z of 0 is filled
        // in where the point is used.
        const Vec3 p0(cx + std::cos(a0) * (radius + 0.4f), wallTop + std::sin(a0) * radius * 0.55f, 0);
        const Vec3 p1(cx + std::cos(a1) * (radius + 0.4f), wallTop + std::sin(a1) * radius * 0.55f, 0);
        // The sum of the two edge directions points through the middle of the facet. Its length
        // does not matter for telling the outer side.
        const Vec3 out((std::cos(a0) + std::cos(a1)), std::sin(a0) + std::sin(a1), 0);
        const Color tile = i % 2 ? b.roof : Palette::Shade(b.roof, 0.93f);
        b.kit.Quad(p0 + Vec3(0, 0, min.y - 0.5f), p1 + Vec3(0, 0, min.y - 0.5f), p1 + Vec3(0, 0, max.y + 0.5f),
                   p0 + Vec3(0, 0, max.y + 0.5f), out, tile);
        // Fills the open ends with wedges from the middle of the wall top to the arc. Their glass
        // colours make Lights treat them as windows.
        for (const float z : {max.y, min.y}) {
            const Vec3 c(cx, wallTop, z);
            const std::array fan{c, Vec3(p0.x, p0.y, z), Vec3(p1.x, p1.y, z)};
            const std::array colors{Palette::kGlassLow, Palette::kGlassHigh, Palette::kGlassHigh};
            // The front end lies at a positive z and the back at a negative one, so the sign gives
            // each wedge its outward normal.
            b.kit.Polygon(fan, Vec3(0, 0, z > 0 ? 1 : -1), colors);
        }
    }
    b.kit.Loft(min, max, std::array{Vec2(0, wallTop - 0.5f), Vec2(0.4f, wallTop - 0.2f), Vec2(0.4f, wallTop)},
               Palette::kTrim);
    // The clock tower on the front right.
    const Vec2 tMin(max.x - 0.5f, max.y - 4.5f), tMax(max.x + 3.5f, max.y - 0.5f);
    const float tower = 16;
    Architecture::Block(b.kit, tMin, tMax, 0, tower, Palette::Shade(b.wall, 0.96f), Palette::kDeck);
    const auto faces = Architecture::WallsOf(4, 4, (tMin + tMax) * 0.5f);
    for (const Wall& w : faces) {
        // After the turn local y points out of the wall and local z points down it, while x still
        // runs to the right. The discs therefore face outwards, and the hands lie on the white one
        // at 0.17, one hanging down and one pointing right.
        b.kit.With(w.Frame() * glm::translate(Mat4(1), Vec3(2, tower - 2.2f, 0.05f)) *
                       glm::rotate(Mat4(1), kPi / 2, Vec3(1, 0, 0)),
                   [&] {
                       b.kit.Cylinder(Vec3(0), 1.4f, 0.12f, 12, Palette::kGold, Palette::kGold);
                       b.kit.Cylinder(Vec3(0, 0.12f, 0), 1.2f, 0.05f, 12, Palette::kWhite, Palette::kWhite);
                       b.kit.Box(Vec3(-0.07f, 0.17f, -0.05f), Vec3(0.07f, 0.22f, 0.9f), Palette::kInk);
                       b.kit.Box(Vec3(-0.07f, 0.17f, -0.07f), Vec3(0.6f, 0.22f, 0.07f), Palette::kInk);
                   });
    }
    Architecture::Cornice(b.kit, tMin, tMax, tower - 0.3f, 0.3f, Palette::kTrim);
    if (b.city == 2) {
        b.Pagoda(tMin, tMax, tower + 0.4f);
    } else {
        Architecture::HippedRoof(b.kit, tMin, tMax, tower + 0.4f, 3.8f, b.accent, b.seed, 0.3f);
    }
    // A platform canopy along the back.
    b.kit.Box(Vec3(min.x, 3.2f, min.y - 3.5f), Vec3(max.x, 3.5f, min.y), Palette::kTrim, b.accent);
    for (const float x : {min.x + 1, (min.x + max.x) / 2, max.x - 1})
        b.kit.Rod(Vec3(x, 0, min.y - 3.1f), Vec3(x, 3.2f, min.y - 3.1f), 0.12f, 5, Palette::kIron);
    b.kit.Box(Vec3(min.x, 0, min.y - 4.0f), Vec3(max.x, 0.5f, min.y), Palette::kConcrete, Palette::kPavement);
    b.kit.With(walls[0].Frame(), [&] {
        Architecture::Door(b.kit, walls[0].width / 2, Vec2(3.2f, 3.4f), Palette::kGlassLow, Palette::kGold);
    });
}

void Santa(Builder& b) {
    const Vec2 min(-6, -5), max(6, 4);
    Architecture::Block(b.kit, min, max, 0, 4.2f, Palette::kWood, Palette::kDeck);
    // Bands of 0.35 every 0.6 leave 0.25 of wall between them, and the sixth ends at 3.95, below
    // the eave at 4.2.
    for (int log = 1; log < 7; ++log)
        b.Band(min, max, static_cast<float>(log) * 0.6f, Palette::Shade(Palette::kWood, 0.8f));
    // The size and centre repeat the rectangle by hand: 12 by 9 round z = -0.5. They must change
    // with min and max.
    b.kit.With(Architecture::WallsOf(12, 9, Vec2(0, -0.5f))[0].Frame(), [&] {
        Architecture::Door(b.kit, 6, Vec2(1.6f, 2.6f), Palette::kRed, Palette::kWhite);
        Architecture::Window(b.kit, Vec2(1.5f, 1.4f), Vec2(1.6f, 1.5f), b.Window(0));
        Architecture::Window(b.kit, Vec2(8.9f, 1.4f), Vec2(1.6f, 1.5f), b.Window(0));
    });
    Architecture::GabledRoof(b.kit, min, max, 4.2f, 3.4f, Palette::kWhite, Palette::kWood, b.seed, 0.7f);
    Architecture::Chimney(b.kit, Vec3(3.5f, 6, -1.5f), 2.6f, Color::Hex(0xC2664C));
    // A giant present and a snowy pine.
    b.kit.Box(Vec3(-9.5f, 0, 3.5f), Vec3(-6.5f, 3, 6.5f), Palette::kRed, Palette::kRed);
    // The ribbons are 0.05 larger than the present wherever they cross its faces, so that they
    // show on top and at the sides.
    b.kit.Box(Vec3(-8.3f, 0, 3.45f), Vec3(-7.7f, 3.05f, 6.55f), Palette::kGold);
    b.kit.Box(Vec3(-9.55f, 0, 4.7f), Vec3(-6.45f, 3.05f, 5.3f), Palette::kGold);
    for (int tier = 0; tier < 3; ++tier) {
        const float y = 0.8f + static_cast<float>(tier) * 1.5f;
        // Three cones with radii of 2.2, 1.7 and 1.2. Each is 2.2 high but the next starts 1.5 up,
        // so they overlap by 0.7 and hide the cut below.
        b.kit.Cylinder(Vec3(7.8f, y, 5), 2.2f - tier * 0.5f, 2.2f, 8, Palette::kHedge, Palette::kWhite, 0);
    }
    b.kit.Icosphere(Vec3(7.8f, 6.6f, 5), Vec3(0.35f), Palette::kGold, 0, 0, false);
}

// Maps an operation to its recipe and to the number of variants offered. The transparent
// comparison lets callers look up a string_view without making a string. Make does not check a
// variant against the number.
const std::map<std::string, std::pair<Recipe, int>, std::less<>>& Recipes() {
    static const std::map<std::string, std::pair<Recipe, int>, std::less<>> recipes = {
        {"RESIDENTS", {Residents, 6}},
        {"HOTEL", {Hotel, 3}},
        {"PARKING", {Parking, 2}},
        {"ICECREAM", {[](Builder& b) { FoodShop(b, GiantIceCream); }, 3}},
        {"DONUTS", {[](Builder& b) { FoodShop(b, GiantDonut); }, 3}},
        {"DRINKS", {[](Builder& b) { FoodShop(b, [&](MeshKit& kit, Vec3 at) { GiantCup(kit, at, b.accent); }); }, 3}},
        {"STORE", {Store, 3}},
        {"FIREDEP", {FireDepartment, 2}},
        {"POLICEDEP", {PoliceDepartment, 2}},
        {"MEDICAL", {Medical, 2}},
        {"BANK", {Bank, 2}},
        {"OFFICE", {Office, 3}},
        {"THEATER", {Theater, 2}},
        {"RESTAURANT", {Restaurant, 3}},
        {"BARBER", {Barber, 3}},
        {"TRAINSTATION", {TrainStation, 1}},
        {"SANTA", {Santa, 1}},
    };
    return recipes;
}

}  // namespace

// Copies the triangles whose three corners have exactly one of the two glass colours into a new
// model. The building needs at least one part, as Finish provides. Glass that was shaded or varied
// in colour on its way into the mesh would not be found.
Model BuildingMaker::Lights(const Model& building) {
    const auto isGlass = [](const Color& c) { return c == Palette::kGlassLow || c == Palette::kGlassHigh; };
    Model lights;
    lights.parts.push_back({.name = "Window_Lights"});
    MeshKit& kit = lights.body();
    const auto vertices = building.parts.front().mesh.vertices();
    const auto indices = building.parts.front().mesh.indices();
    // Steps through whole triangles; the bound also ends the loop at once for an empty mesh.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const KitVertex& a = vertices[indices[i]];
        const KitVertex& b = vertices[indices[i + 1]];
        const KitVertex& c = vertices[indices[i + 2]];
        // The last test drops faces that look mostly up or down, so level surfaces in a glass
        // colour get no light.
        if (!isGlass(a.color) || !isGlass(b.color) || !isGlass(c.color) || std::abs(a.normal.y) > 0.5f) continue;
        // Moves the whole triangle by the first corner's normal, which keeps its shape. At 0.03 in
        // front of the glass it does not flicker against it.
        const Vec3 out = a.normal * 0.03f;
        const std::array corners{a.position + out, b.position + out, c.position + out};
        const std::array colors{Color::Hex(0xFFD46B), Color::Hex(0xFFD46B), Color::Hex(0xFFF0B8)};
        // Corners in the high glass colour take the paler light and the others the deeper one, so
        // the gradient of the pane carries over.
        kit.Polygon(
            corners, a.normal,
            std::array{colors[a.color == Palette::kGlassHigh ? 2 : 0], colors[b.color == Palette::kGlassHigh ? 2 : 0],
                       colors[c.color == Palette::kGlassHigh ? 2 : 0]});
    }
    return lights;
}

const std::vector<std::string>& BuildingMaker::Operations() {
    // Filled on the first call and kept. The map is sorted, so the names come in alphabetical
    // order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, recipe] : Recipes()) out.push_back(name);
        return out;
    }();
    return names;
}

int BuildingMaker::Variants(std::string_view operation) {
    const auto found = Recipes().find(operation);
    // An unknown operation has 0 variants here, while Make throws for it, so this can be used to
    // test a name first.
    return found == Recipes().end() ? 0 : found->second.second;
}

Model BuildingMaker::Make(std::string_view operation, int city, int variant) {
    const auto found = Recipes().find(operation);
    if (found == Recipes().end()) throw std::invalid_argument("no building for " + std::string(operation));
    // Small parts go first, from the back walls forward, until the building fits its triangle budget.
    for (int detail = 2;; --detail) {
        // Each pass needs a new Builder, since the kit keeps what was drawn and recipes change
        // colours and levels. The seed does not depend on detail, so passes differ only in what
        // they leave out.
        Builder builder(operation, city, variant, detail);
        found->second.first(builder);
        // The test for detail 0 is what ends the loop. Counts of 1700, 1520 and 1400 would return
        // the third pass, and with 1600 there the model would still be returned, over budget.
        if (builder.kit.triangleCount() <= kTriangleBudget || detail == 0) return Finish(builder);
    }
}

}  // namespace mw::models
