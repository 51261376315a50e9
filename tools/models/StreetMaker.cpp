/*
 * Builds street furniture, trees, statues, clouds and overhead cables as meshes put together from
 * boxes, rods, cylinders, spheres, rings and flat quads. Each build function writes into the
 * MeshKit it is given and keeps no state between calls; what varies at random comes from fixed
 * seeds, so a model comes out the same on each run. AddTo pairs the functions with catalogue names
 * and wraps those that need a kind, a flag or an index in a lambda that fixes it. Some models
 * depend on each other's numbers: Cable must meet the insulators of CablePole, and Statue and
 * DistrictStatue share Figure.
 */
#include "StreetMaker.h"

#include <array>
#include <cmath>
#include <string>

#include "Architecture.h"
#include "Catalogue.h"
#include "Palette.h"
#include "Random.h"

namespace mw::models {
namespace {

constexpr float kPi = 3.14159265f;
// The height of whatever lies flat on the ground: above a lawn's stripes and a pavement's top.
constexpr float kOverGround = 0.2f;
// Used for the figure of Statue and as the first of the four colours DistrictStatue picks from.
const Color kBronze = Color::Hex(0xC98E4E);
const Color kStone = Color::Hex(0xE4DDEB);

// Kind 2 gets blossom and kind 3 golden leaves; other kinds share the plain green and differ only
// through their seed. The seed also sets the overall scale, from 0.9 up to 1.15, which is applied
// to heights and crown sizes but not to the trunk's radii.
void Tree(MeshKit& kit, int kind, std::uint64_t seed) {
    const Color leaves = kind == 2 ? Palette::kBlossom : (kind == 3 ? Palette::kGolden : Palette::kLeaves);
    const float scale = 0.9f + 0.25f * Random::Unit(seed);
    // The trunk ends at 2.2 while the lowest lump reaches down to 2.6 - 1.5 = 1.1, both times
    // scale, so the trunk's top stays hidden in the crown at each size.
    kit.Cylinder(Vec3(0), 0.28f, 2.2f * scale, 6, Palette::kWood, Palette::kWood, 0.2f);
    // Three lumps, the lowest darkest, so the crown reads as lit from above.
    kit.Icosphere(Vec3(0, 2.6f, 0) * scale, Vec3(1.9f, 1.5f, 1.9f) * scale, Palette::Shade(leaves, 0.84f), 0.1f, seed);
    // The second and third lumps are pushed to opposite sides of the axis and take the next two
    // seeds, so that the crown is neither symmetrical nor three copies of one shape.
    kit.Icosphere(Vec3(0.5f, 3.6f, 0.3f) * scale, Vec3(1.45f, 1.3f, 1.45f) * scale, leaves, 0.1f, seed + 1);
    kit.Icosphere(Vec3(-0.4f, 4.3f, -0.3f) * scale, Vec3(1.0f, 0.95f, 1.0f) * scale,
                  Mix(leaves, Palette::kWhite, 0.12f), 0.1f, seed + 2);
}

void Streetlight(MeshKit& kit) {
    kit.Cylinder(Vec3(0), 0.22f, 0.5f, 6, Palette::kIron, Palette::kIron);
    kit.Rod(Vec3(0, 0.5f, 0), Vec3(0, 5.2f, 0), 0.09f, 6, Palette::kIron);
    // The arm starts a little below the post's top and rises to z 1.3, which lies inside the lamp
    // head that spans z 1.0 to 1.9.
    kit.Rod(Vec3(0, 5.1f, 0), Vec3(0, 5.4f, 1.3f), 0.07f, 4, Palette::kIron);
    kit.Box(Vec3(-0.3f, 5.05f, 1.0f), Vec3(0.3f, 5.35f, 1.9f), Palette::kIron);
    // The bright panel hangs directly under the head, its top at the head's underside of 5.05, and
    // is 0.06 smaller on each side so that an iron edge shows round it.
    kit.Box(Vec3(-0.24f, 4.95f, 1.06f), Vec3(0.24f, 5.05f, 1.84f), Color::Hex(0xFFF3B0));
}

// The quarter's street lamp: a lacquered post with a paper lantern hanging from its arm, gold at both ends.
void Lantern(MeshKit& kit) {
    const Color post = Palette::Shade(Palette::kLantern, 0.7f);
    kit.Box(Vec3(-0.25f, 0, -0.25f), Vec3(0.25f, 0.4f, 0.25f), kStone);
    kit.Box(Vec3(-0.11f, 0.4f, -0.11f), Vec3(0.11f, 4.6f, 0.11f), post);
    kit.Box(Vec3(-0.12f, 4.45f, -0.12f), Vec3(0.12f, 4.62f, 1.3f), post, Palette::kGold);
    // The cord runs down from inside the arm and ends at 4.1, inside the upper gold cap (4.0 to
    // 4.12), so neither end shows a gap.
    kit.Rod(Vec3(0, 4.45f, 1.1f), Vec3(0, 4.1f, 1.1f), 0.03f, 4, Palette::kInk);
    kit.Box(Vec3(-0.28f, 4.0f, 0.82f), Vec3(0.28f, 4.12f, 1.38f), Palette::kGold);
    // Two tapered halves make the lantern's belly: the radius grows from 0.3 to 0.42 between 3.1
    // and 3.55, then shrinks back to 0.3 at 4.0. The middle radius and the height of the seam must
    // match in both calls.
    kit.Cylinder(Vec3(0, 3.1f, 1.1f), 0.3f, 0.45f, 8, Palette::kLantern, Palette::kLantern, 0.42f);
    kit.Cylinder(Vec3(0, 3.55f, 1.1f), 0.42f, 0.45f, 8, Palette::kLantern, Palette::kLantern, 0.3f);
    kit.Box(Vec3(-0.22f, 2.98f, 0.88f), Vec3(0.22f, 3.1f, 1.32f), Palette::kGold);
}

void ParkingMeter(MeshKit& kit) {
    kit.Rod(Vec3(0), Vec3(0, 1.0f, 0), 0.06f, 6, Palette::kIron);
    kit.Box(Vec3(-0.18f, 1.0f, -0.13f), Vec3(0.18f, 1.5f, 0.13f), Palette::kBlue, Palette::kIron);
    // The display is a single quad 0.005 in front of the box's face at z 0.13; in the same plane
    // the two would flicker against each other.
    kit.Quad(Vec3(-0.12f, 1.22f, 0.135f), Vec3(0.12f, 1.22f, 0.135f), Vec3(0.12f, 1.42f, 0.135f),
             Vec3(-0.12f, 1.42f, 0.135f), Vec3(0, 0, 1), Palette::kGlassHigh);
}

void StreetSign(MeshKit& kit) {
    kit.Rod(Vec3(0), Vec3(0, 3.0f, 0), 0.06f, 6, Palette::kIron);
    // The two boards cross at right angles on one post. They sit at different heights, 2.45 to 2.9
    // and 1.95 to 2.4, so they never cut through each other.
    kit.Box(Vec3(-0.9f, 2.45f, -0.04f), Vec3(0.9f, 2.9f, 0.04f), Color::Hex(0x2E9E5B), Palette::kWhite);
    kit.Box(Vec3(-0.04f, 1.95f, -0.9f), Vec3(0.04f, 2.4f, 0.9f), Color::Hex(0x2E9E5B), Palette::kWhite);
    kit.Box(Vec3(-0.7f, 2.6f, 0.04f), Vec3(0.7f, 2.75f, 0.05f), Palette::kWhite);
}

void Hydrant(MeshKit& kit) {
    kit.Cylinder(Vec3(0), 0.25f, kOverGround, 8, Palette::kRed, Palette::kRed, 0.22f);
    // The body begins where the foot ends, and its height is 0.75 less kOverGround, so its top
    // stays at 0.75 even if kOverGround changes.
    kit.Cylinder(Vec3(0, kOverGround, 0), 0.18f, 0.75f - kOverGround, 8, Palette::kRed, Palette::kRed);
    // The dome is centred just above the body's top and reaches down to 0.63, so its lower half is
    // sunk in the body and no seam opens.
    kit.Icosphere(Vec3(0, 0.78f, 0), Vec3(0.19f, 0.15f, 0.19f), Palette::kRed, 0, 0, false);
    kit.Rod(Vec3(-0.32f, 0.5f, 0), Vec3(0.32f, 0.5f, 0), 0.07f, 6, Palette::kTrim);
    kit.Rod(Vec3(0, 0.45f, 0), Vec3(0, 0.45f, 0.3f), 0.08f, 6, Palette::kTrim);
}

void Fountain(MeshKit& kit) {
    kit.Cylinder(Vec3(0), 3.2f, 0.7f, 14, kStone, kStone);
    // The water is a thin disc on top of the basin, 0.02 higher than the stone so that it is not
    // hidden by it, and 0.3 narrower in radius, which leaves a stone rim visible.
    kit.Cylinder(Vec3(0, 0.7f, 0), 2.9f, 0.02f, 14, Palette::kShallow, Palette::kShallow);
    // The column starts at 0.6, below the water, and ends at 2.2, inside the bowl that begins at
    // 2.1; these overlaps close the joints.
    kit.Cylinder(Vec3(0, 0.6f, 0), 0.45f, 1.6f, 8, kStone, kStone);
    kit.Cylinder(Vec3(0, 2.1f, 0), 0.3f, 0.5f, 10, kStone, Palette::kShallow, 1.4f);
    kit.Icosphere(Vec3(0, 3.0f, 0), Vec3(0.5f, 0.9f, 0.5f), Color::Hex(0xD9F6FF), 0.1f, 9, false);
    // Six splashes stand 60 degrees apart. Each spans 0.6 to 1.4 in height, so its foot dips under
    // the water at 0.72 instead of floating above it.
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 6;
        kit.Icosphere(Vec3(std::cos(a) * 1.2f, 1.0f, std::sin(a) * 1.2f), Vec3(0.28f, 0.4f, 0.28f),
                      Color::Hex(0xD9F6FF), 0, 0, false);
    }
}

// The flag chooses between two models that share only the pillar positions at x -3 and 3: a gate
// of round posts and straight beams, or a stone arch whose curve is built in segments.
void Arch(MeshKit& kit, bool gate) {
    const Color color = gate ? Palette::kLantern : kStone;
    for (const float x : {-3.0f, 3.0f}) {
        if (gate) {
            kit.Cylinder(Vec3(x, 0, 0), 0.35f, 5.5f, 8, color, color);
        } else {
            kit.Box(Vec3(x - 0.5f, 0, -0.5f), Vec3(x + 0.5f, 5.0f, 0.5f), color, Palette::kTrim);
        }
    }
    if (gate) {
        // The upper beam rests on the posts' tops at 5.5. The lower one passes through the posts,
        // and the short block after it fills the height between the two beams, 4.8 to 5.5.
        kit.Box(Vec3(-4.2f, 5.5f, -0.35f), Vec3(4.2f, 6.1f, 0.35f), Palette::kInk, Palette::kInk);
        kit.Box(Vec3(-3.7f, 4.4f, -0.25f), Vec3(3.7f, 4.8f, 0.25f), color);
        kit.Box(Vec3(-0.3f, 4.8f, -0.2f), Vec3(0.3f, 5.5f, 0.2f), color);
        return;
    }
    // The curve is half an ellipse ring centred at height 5, the top of the pillars. Its outer
    // half-width of 3.5 and inner one of 2.5 match the pillars' edges, so changing a pillar means
    // changing these too.
    const int segments = 8;
    for (int i = 0; i < segments; ++i) {
        // A segment's end angle is computed just as the next one's start angle, so neighbouring
        // pieces meet. The angles run from 0 at the +x pillar to pi at the -x pillar.
        const float a0 = kPi * static_cast<float>(i) / segments, a1 = kPi * static_cast<float>(i + 1) / segments;
        const Vec3 o0(std::cos(a0) * 3.5f, 5 + std::sin(a0) * 2.0f, 0),
            o1(std::cos(a1) * 3.5f, 5 + std::sin(a1) * 2.0f, 0);
        const Vec3 i0(std::cos(a0) * 2.5f, 5 + std::sin(a0) * 1.2f, 0),
            i1(std::cos(a1) * 2.5f, 5 + std::sin(a1) * 1.2f, 0);
        // Front and back use the same corner order; only the normal passed along, which follows
        // the sign of z, tells them apart.
        for (const float z : {0.5f, -0.5f})
            kit.Quad(o0 + Vec3(0, 0, z), o1 + Vec3(0, 0, z), i1 + Vec3(0, 0, z), i0 + Vec3(0, 0, z), Vec3(0, 0, z),
                     color);
        // Taking 10 from the sum of two points removes the centre height of 5 from each, which
        // leaves a direction pointing out of the curve. For the first segment, (3.5, 5) and about
        // (3.23, 5.77) give (6.73, 0.77). The underside below uses the reverse.
        kit.Quad(o0 + Vec3(0, 0, 0.5f), o1 + Vec3(0, 0, 0.5f), o1 - Vec3(0, 0, 0.5f), o0 - Vec3(0, 0, 0.5f),
                 o0 + o1 - Vec3(0, 10, 0), Palette::kTrim);
        kit.Quad(i0 + Vec3(0, 0, 0.5f), i1 + Vec3(0, 0, 0.5f), i1 - Vec3(0, 0, 0.5f), i0 - Vec3(0, 0, 0.5f),
                 Vec3(0, 10, 0) - i0 - i1, Palette::Shade(color, 0.85f));
    }
    // The keystone covers the crown, where the outer curve reaches 7.0, and is 0.05 deeper than
    // the arch on both faces so that it stands out from them.
    kit.Box(Vec3(-0.5f, 6.6f, -0.55f), Vec3(0.5f, 7.4f, 0.55f), Palette::kGold);
}

void BikeStand(MeshKit& kit) {
    for (int i = 0; i < 4; ++i) {
        const float x = -1.5f + static_cast<float>(i);
        kit.Rod(Vec3(x, 0, -0.35f), Vec3(x, 0.75f, -0.35f), 0.04f, 4, Palette::kIron);
        kit.Rod(Vec3(x, 0, 0.35f), Vec3(x, 0.75f, 0.35f), 0.04f, 4, Palette::kIron);
        // The top bar runs 0.02 past both uprights, which covers their upper ends.
        kit.Rod(Vec3(x, 0.75f, -0.37f), Vec3(x, 0.75f, 0.37f), 0.04f, 4, Palette::kIron);
    }
    // One bike parked in it.
    const Color frame = Palette::kRed;
    for (const float z : {-0.55f, 0.55f})
        kit.Torus(Vec3(-0.5f, 0.35f, z) * Vec3(1, 1, 1), 0.33f, 0.04f, 8, 3, Palette::kIron, Palette::kIron);
    // The two frame rods start at the wheels' centres and meet at height 0.75 in the middle, at
    // the same x as the second hoop.
    kit.Rod(Vec3(-0.5f, 0.35f, -0.55f), Vec3(-0.5f, 0.75f, 0), 0.04f, 4, frame);
    kit.Rod(Vec3(-0.5f, 0.75f, 0), Vec3(-0.5f, 0.35f, 0.55f), 0.04f, 4, frame);
}

void Bench(MeshKit& kit) {
    for (const float x : {-0.8f, 0.8f}) {
        kit.Box(Vec3(x - 0.05f, 0, -0.25f), Vec3(x + 0.05f, 0.45f, 0.25f), Palette::kIron);
        kit.Box(Vec3(x - 0.05f, 0.45f, -0.3f), Vec3(x + 0.05f, 0.9f, -0.22f), Palette::kIron);
    }
    // Each slat is 0.13 wide and the next starts 0.17 further on, which leaves gaps of 0.04: -0.25
    // to -0.12, -0.08 to 0.05 and 0.09 to 0.22.
    for (int i = 0; i < 3; ++i)
        kit.Box(Vec3(-1.0f, 0.45f, -0.25f + i * 0.17f), Vec3(1.0f, 0.5f, -0.12f + i * 0.17f), Palette::kWood);
    kit.Box(Vec3(-1.0f, 0.62f, -0.32f), Vec3(1.0f, 0.9f, -0.26f), Palette::kWood);
}

void Billboard(MeshKit& kit) {
    for (const float x : {-2.0f, 2.0f})
        kit.Box(Vec3(x - 0.15f, 0, -0.15f), Vec3(x + 0.15f, 3.2f, 0.15f), Palette::kIron);
    kit.Box(Vec3(-3.4f, 3.0f, -0.2f), Vec3(3.4f, 6.2f, 0.1f), Palette::kTrim);
    const Color stripes[4] = {Color::Hex(0x14939B), Palette::kGold, Palette::kRed, Color::Hex(0x7B5BDB)};
    // Four stripes of 1.6 fill x -3.2 to 3.2, leaving a frame of 0.2 round them. They lie 0.02
    // clear of the board's front at 0.1 and its back at -0.2.
    for (int i = 0; i < 4; ++i) {
        const float x0 = -3.2f + static_cast<float>(i) * 1.6f;
        kit.Quad(Vec3(x0, 3.2f, 0.12f), Vec3(x0 + 1.6f, 3.2f, 0.12f), Vec3(x0 + 1.6f, 6.0f, 0.12f),
                 Vec3(x0, 6.0f, 0.12f), Vec3(0, 0, 1), stripes[i]);
        // The back takes the colours in reverse, because left and right swap when seen from
        // behind; both sides therefore read in the same order from left to right.
        kit.Quad(Vec3(x0, 3.2f, -0.22f), Vec3(x0 + 1.6f, 3.2f, -0.22f), Vec3(x0 + 1.6f, 6.0f, -0.22f),
                 Vec3(x0, 6.0f, -0.22f), Vec3(0, 0, -1), stripes[3 - i]);
    }
    kit.Icosphere(Vec3(0.8f, 4.6f, 0.3f), Vec3(0.9f, 0.9f, 0.2f), Palette::kWhite, 0, 0, false);
}

/// A standing figure, `height` tall from its feet at `feet`, in one metal: legs under a long coat, shoulders, a head
/// and the right arm raised with a burning torch; the left hand holds a book. With `hat` it wears a top hat.
void Figure(MeshKit& kit, Vec3 feet, float height, const Color& metal, bool hat) {
    // The body is laid out in units where a height of 2.6 gives a scale of 1. The raised torch
    // goes higher: its flame ends at 3.22 units, so a figure of height 4.4 (scale 1.69) needs
    // about 5.45 above its feet.
    const float s = height / 2.6f;
    // This scales and moves positions only; radii and lengths have to be multiplied by s
    // separately, or they would keep their size while the figure grows.
    const auto at = [&](float x, float y, float z) { return feet + Vec3(x, y, z) * s; };
    const Color shade = Palette::Shade(metal, 0.82f);
    for (const float x : {-0.14f, 0.14f}) {
        kit.Rod(at(x, 0, 0.02f), at(x * 0.8f, 0.75f, 0), 0.11f * s, 6, shade);
        kit.Box(at(x - 0.1f, 0, -0.06f), at(x + 0.1f, 0.1f, 0.2f), shade);
    }
    // The coat flares towards its hem, so the figure reads as a person from any side.
    kit.Cylinder(at(0, 0.45f, 0), 0.44f * s, 1.2f * s, 10, metal, metal, 0.27f * s);
    kit.Icosphere(at(0, 1.62f, 0), Vec3(0.38f, 0.16f, 0.24f) * s, metal, 0, 0, true);
    kit.Rod(at(0, 1.66f, 0), at(0, 1.86f, 0), 0.09f * s, 6, metal);
    kit.Icosphere(at(0, 2.0f, 0.02f), Vec3(0.2f, 0.23f, 0.2f) * s, metal, 0, 0, true);
    if (hat) {
        // The brim at 2.14 lies below the top of the head at 2.23, so the hat sits down on the
        // head rather than balancing on it.
        kit.Cylinder(at(0, 2.14f, 0.01f), 0.3f * s, 0.04f * s, 10, shade, shade);
        kit.Cylinder(at(0, 2.18f, 0.01f), 0.18f * s, 0.3f * s, 10, shade, shade);
    }
    // The raised arm and its torch.
    kit.Rod(at(0.32f, 1.58f, 0), at(0.5f, 1.98f, 0.06f), 0.09f * s, 6, metal);
    // The forearm starts at exactly the point where the upper arm ends; move both together, or the
    // elbow comes apart.
    kit.Rod(at(0.5f, 1.98f, 0.06f), at(0.56f, 2.42f, 0.08f), 0.08f * s, 6, metal);
    kit.Icosphere(at(0.56f, 2.45f, 0.08f), Vec3(0.09f) * s, metal, 0, 0, false);
    kit.Rod(at(0.55f, 2.3f, 0.08f), at(0.6f, 2.78f, 0.1f), 0.05f * s, 5, shade);
    kit.Cylinder(at(0.6f, 2.74f, 0.1f), 0.13f * s, 0.12f * s, 6, Palette::kGold, Palette::kGold, 0.16f * s);
    kit.Icosphere(at(0.6f, 3.0f, 0.1f), Vec3(0.13f, 0.22f, 0.13f) * s, Color::Hex(0xFF9F1C), 0, 0, false);
    kit.Icosphere(at(0.6f, 2.96f, 0.1f), Vec3(0.08f, 0.14f, 0.08f) * s, Palette::kGold, 0, 0, false);
    // The lowered arm with a book under the hand.
    kit.Rod(at(-0.32f, 1.58f, 0), at(-0.42f, 1.12f, 0.06f), 0.09f * s, 6, metal);
    // The lowered arm ends inside this box, just under its top, so the hand appears to hold the
    // book.
    kit.Box(at(-0.52f, 0.86f, -0.02f), at(-0.4f, 1.16f, 0.24f), shade, metal);
}

void Statue(MeshKit& kit) {
    kit.Box(Vec3(-1.2f, 0, -1.2f), Vec3(1.2f, 1.4f, 1.2f), kStone, Palette::kTrim);
    kit.Box(Vec3(-1.4f, 1.4f, -1.4f), Vec3(1.4f, 1.6f, 1.4f), Palette::kTrim);
    // The feet stand at 1.6, the top of the upper slab; the height here must follow any change to
    // the plinth.
    Figure(kit, Vec3(0, 1.6f, 0), 2.4f, kBronze, false);
}

void Sports(MeshKit& kit) {
    // The court stands on a lot's lawn, whose mown stripes are 0.11 high, or on paving of 0.15; its markings stand
    // clear of its top and of each other, so that no two faces share a plane.
    constexpr float top = kOverGround, mark = top + 0.03f;
    kit.Box(Vec3(-6, 0, -4), Vec3(6, top, 4), Color::Hex(0xE07B4F), Color::Hex(0xE98B5C));
    const auto line = [&](Vec3 a, Vec3 b) { kit.Box(a, b, Palette::kWhite); };
    line(Vec3(-5.6f, top, -3.6f), Vec3(5.6f, mark, -3.45f));
    line(Vec3(-5.6f, top, 3.45f), Vec3(5.6f, mark, 3.6f));
    line(Vec3(-5.6f, top, -3.6f), Vec3(-5.45f, mark, 3.6f));
    line(Vec3(5.45f, top, -3.6f), Vec3(5.6f, mark, 3.6f));
    line(Vec3(-0.07f, top, -3.6f), Vec3(0.07f, mark, 3.6f));
    // The disc rises to 0.25, above the lines at 0.23, so it covers the middle of the centre line.
    // Its second colour is also the court's second colour, which makes it read as a white ring.
    kit.Cylinder(Vec3(0, top, 0), 1.2f, mark - top + 0.02f, 12, Palette::kWhite, Color::Hex(0xE98B5C));
    for (const float x : {-5.4f, 5.4f}) {
        // The sign points away from the centre, so one set of offsets serves both ends: pole and
        // board stand at x -6 and 6, with the hoop 0.6 further in.
        const float s = x > 0 ? 1 : -1;
        kit.Rod(Vec3(x + s * 0.6f, 0, 0), Vec3(x + s * 0.6f, 3.0f, 0), 0.08f, 5, Palette::kIron);
        kit.Box(Vec3(x + s * 0.6f - 0.05f, 2.8f, -0.8f), Vec3(x + s * 0.6f + 0.05f, 3.8f, 0.8f), Palette::kWhite);
        kit.Torus(Vec3(x, 3.0f, 0), 0.3f, 0.04f, 8, 3, Palette::kRed, Palette::kRed);
    }
}

void Umbrella(MeshKit& kit) {
    // All but the low box beside it comes from Architecture::RoofProp, so changes there show up in
    // this model too.
    Architecture::RoofProp(kit, 5, Vec3(0), 4);
    kit.Box(Vec3(0.8f, 0, -0.4f), Vec3(2.6f, kOverGround, 0.4f), Palette::kBlossom);
}

void Swing(MeshKit& kit) {
    for (const float x : {-1.8f, 1.8f}) {
        // Each pair of legs spreads to z -0.9 and 0.9 at the ground and meets at the top bar's
        // height of 2.6.
        kit.Rod(Vec3(x, 0, -0.9f), Vec3(x, 2.6f, 0), 0.08f, 5, Palette::kBlue);
        kit.Rod(Vec3(x, 0, 0.9f), Vec3(x, 2.6f, 0), 0.08f, 5, Palette::kBlue);
    }
    kit.Rod(Vec3(-1.9f, 2.6f, 0), Vec3(1.9f, 2.6f, 0), 0.09f, 6, Palette::kGold);
    for (const float x : {-0.8f, 0.8f}) {
        // The ropes stop at 0.6, the seat's upper face, and stand 0.07 in from its ends.
        kit.Rod(Vec3(x - 0.25f, 2.6f, 0), Vec3(x - 0.25f, 0.6f, 0), 0.02f, 3, Palette::kIron);
        kit.Rod(Vec3(x + 0.25f, 2.6f, 0), Vec3(x + 0.25f, 0.6f, 0), 0.02f, 3, Palette::kIron);
        kit.Box(Vec3(x - 0.32f, 0.5f, -0.2f), Vec3(x + 0.32f, 0.6f, 0.2f), Palette::kRed);
    }
}

// Kind 0 is a group of three shrubs; any other value falls through to the flower bed.
void Vegetation(MeshKit& kit, int kind) {
    if (kind == 0) {
        Architecture::Shrub(kit, Vec3(0), 1.0f, 21);
        Architecture::Shrub(kit, Vec3(1.1f, 0, 0.4f), 0.7f, 22);
        Architecture::Shrub(kit, Vec3(-0.9f, 0, 0.5f), 0.6f, 23);
        return;
    }
    // A round flower bed.
    kit.Cylinder(Vec3(0), 1.6f, 0.35f, 10, kStone, Color::Hex(0x8C6B4E));
    const Color flowers[3] = {Palette::kBlossom, Palette::kGold, Palette::kWhite};
    for (int i = 0; i < 7; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 7;
        // The flowers are sunk into the soil: they reach down to 0.2 while the bed's top is at
        // 0.35. With seven flowers and three colours, the first and last, which are neighbours on
        // the ring, are both blossom.
        kit.Icosphere(Vec3(std::cos(a) * 0.9f, 0.5f, std::sin(a) * 0.9f), Vec3(0.3f), flowers[i % 3], 0, 0, false);
    }
    Architecture::Shrub(kit, Vec3(0, 0.3f, 0), 0.6f, 24);
}

// Kind 0 is the planter; any other value gives the flag pole.
void Decoration(MeshKit& kit, int kind) {
    if (kind == 0) {  // a planter with a small clipped tree
        kit.Box(Vec3(-0.6f, 0, -0.6f), Vec3(0.6f, 0.7f, 0.6f), Palette::kWood, Color::Hex(0x8C6B4E));
        kit.Rod(Vec3(0, 0.7f, 0), Vec3(0, 1.5f, 0), 0.06f, 4, Palette::kWood);
        kit.Icosphere(Vec3(0, 1.8f, 0), Vec3(0.55f), Palette::kLeavesDark, 0, 0, true);
        return;
    }
    // A flag pole.
    kit.Cylinder(Vec3(0), 0.3f, 0.3f, 6, kStone, kStone);
    kit.Rod(Vec3(0, 0.3f, 0), Vec3(0, 6.5f, 0), 0.06f, 5, Palette::kTrim);
    kit.Quad(Vec3(0, 5.2f, 0), Vec3(2.0f, 5.3f, 0), Vec3(2.0f, 6.3f, 0), Vec3(0, 6.4f, 0), Vec3(0, 0, 1),
             Palette::kRed);
    // A copy of the cloth 0.01 behind the first, with the opposite normal, gives the flag its back
    // face.
    kit.Quad(Vec3(0, 5.2f, -0.01f), Vec3(2.0f, 5.3f, -0.01f), Vec3(2.0f, 6.3f, -0.01f), Vec3(0, 6.4f, -0.01f),
             Vec3(0, 0, -1), Palette::kRed);
}

void Grass(MeshKit& kit) {
    kit.Box(Vec3(-3, 0, -3), Vec3(3, kOverGround, 3), Palette::kHedge, Palette::kGrass);
    for (int i = 0; i < 9; ++i) {
        // Each tuft takes two seeds that no other tuft uses (1 and 2, then 4 and 5, up to 25 and
        // 26), so x and z do not follow each other. The range of 2.5 keeps tufts of radius 0.18
        // inside the patch's edge at 3.
        const float x = Random::Range(i * 3 + 1, -2.5f, 2.5f), z = Random::Range(i * 3 + 2, -2.5f, 2.5f);
        kit.Cylinder(Vec3(x, kOverGround, z), 0.18f, 0.35f, 3, Palette::kLeaves, Palette::kLeaves, 0);
    }
}

/// One motif on a plinth for each district's statue, so that the statues of a city differ at a glance.
void DistrictStatue(MeshKit& kit, int index) {
    const Color colors[4] = {kBronze, Palette::kGold, kStone, Color::Hex(0x7FC7C0)};
    // As 12 is a multiple of 4, a motif gets the same colour whenever it comes round: indices 2
    // and 14 both give the torch bearer in stone. The index must not be negative, since the
    // remainder would then reach before the array.
    const Color metal = colors[index % 4];
    kit.Cylinder(Vec3(0), 2.0f, 0.5f, 10, kStone, Palette::kTrim);
    kit.Box(Vec3(-1.1f, 0.5f, -1.1f), Vec3(1.1f, 2.2f, 1.1f), kStone, Palette::kTrim);
    const Vec3 top(0, 2.2f, 0);
    switch (index % 12) {
        case 0: Figure(kit, top, 4.4f, metal, true); break;  // the city's founder in a top hat
        case 1:                                              // globe in a ring
            kit.Icosphere(top + Vec3(0, 1.6f, 0), Vec3(1.2f), Color::Hex(0x6FA8E8), 0, 0, true);
            // The ring is tilted first and moved afterwards, so it turns about the globe's centre
            // and not about the model's origin. Its inner radius of 1.4 clears the globe's 1.2.
            kit.With(glm::rotate(glm::translate(Mat4(1), top + Vec3(0, 1.6f, 0)), 0.4f, Vec3(0, 0, 1)),
                     [&] { kit.Torus(Vec3(0), 1.5f, 0.1f, 14, 4, metal, metal); });
            break;
        case 2: Figure(kit, top, 4.0f, metal, false); break;  // a figure raising a torch
        case 3:                                               // an anchor
            kit.Rod(top, top + Vec3(0, 3.2f, 0), 0.18f, 6, metal);
            kit.Torus(top + Vec3(0, 3.5f, 0), 0.35f, 0.1f, 8, 4, metal, metal);
            kit.Rod(top + Vec3(-1.2f, 0.9f, 0), top + Vec3(0, 0.1f, 0), 0.16f, 5, metal);
            kit.Rod(top + Vec3(1.2f, 0.9f, 0), top + Vec3(0, 0.1f, 0), 0.16f, 5, metal);
            kit.Rod(top + Vec3(-0.8f, 2.6f, 0), top + Vec3(0.8f, 2.6f, 0), 0.14f, 5, metal);
            break;
        case 4:  // a star on a column
            kit.Cylinder(top, 0.35f, 2.6f, 8, kStone, kStone);
            for (int i = 0; i < 5; ++i) {
                // Sine gives x and cosine gives y, so the first ray points straight up and the
                // star stands upright. The two lowest rays end at about 2.71, just over the
                // column's top at 2.6.
                const float a = 2 * kPi * static_cast<float>(i) / 5;
                kit.Rod(top + Vec3(0, 3.6f, 0), top + Vec3(std::sin(a) * 1.1f, 3.6f + std::cos(a) * 1.1f, 0), 0.25f, 4,
                        Palette::kGold);
            }
            break;
        case 5:  // a leaping fish
            kit.Icosphere(top + Vec3(0, 1.8f, 0), Vec3(0.8f, 1.6f, 0.55f), metal, 0, 0, true);
            // The tail starts at 3.2, inside the body that ends at 3.4, and widens upwards from
            // 0.1 to 0.8, so the fish is seen tail up.
            kit.Cylinder(top + Vec3(0, 3.2f, 0), 0.1f, 1.0f, 4, metal, metal, 0.8f);
            break;
        case 6:  // a lantern on a stone stand
            kit.Box(top + Vec3(-0.5f, 0, -0.5f), top + Vec3(0.5f, 1.4f, 0.5f), kStone);
            kit.Box(top + Vec3(-1.0f, 1.4f, -1.0f), top + Vec3(1.0f, 2.6f, 1.0f), Palette::kLantern, Palette::kGold);
            // Four sides and a top radius of 0 turn the cylinder into a pyramid roof.
            kit.Cylinder(top + Vec3(0, 2.6f, 0), 1.6f, 1.0f, 4, Palette::kInk, Palette::kInk, 0);
            break;
        case 7:  // stacked rings
            // Rings of radius 1.0, 0.75 and 0.5 sit 1.2 apart and step through the colour table.
            // The remainder wraps the step: index 7 uses entries 3, 0 and 1.
            for (int i = 0; i < 3; ++i)
                kit.Torus(top + Vec3(0, 0.5f + i * 1.2f, 0), 1.0f - i * 0.25f, 0.25f, 12, 5, colors[(index + i) % 4],
                          colors[(index + i) % 4]);
            break;
        case 8:  // a rocket
            kit.Cylinder(top, 0.6f, 3.0f, 8, Palette::kWhite, Palette::kWhite);
            kit.Cylinder(top + Vec3(0, 3.0f, 0), 0.6f, 1.4f, 8, Palette::kRed, Palette::kRed, 0);
            for (int i = 0; i < 3; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 3;
                kit.Box(top + Vec3(std::cos(a) * 0.6f - 0.1f, 0, std::sin(a) * 0.6f - 0.1f),
                        top + Vec3(std::cos(a) * 1.1f + 0.1f, 1.1f, std::sin(a) * 1.1f + 0.1f), Palette::kRed);
            }
            break;
        case 9:  // a bust
            kit.Cylinder(top, 0.9f, 1.0f, 8, metal, metal, 0.5f);
            kit.Icosphere(top + Vec3(0, 1.6f, 0), Vec3(0.6f, 0.75f, 0.6f), metal, 0, 0, true);
            break;
        case 10:  // a heart
            kit.Icosphere(top + Vec3(-0.55f, 2.0f, 0), Vec3(0.8f, 0.8f, 0.5f), Palette::kBlossom, 0, 0, true);
            kit.Icosphere(top + Vec3(0.55f, 2.0f, 0), Vec3(0.8f, 0.8f, 0.5f), Palette::kBlossom, 0, 0, true);
            // Half a turn about x points the four-sided cone downwards from the lobes' centre
            // height of 2.0, so its tip ends at 0.3. The lobes overlap in the middle, being 0.8
            // wide but only 0.55 off the axis.
            kit.With(glm::rotate(glm::translate(Mat4(1), top + Vec3(0, 2.0f, 0)), kPi, Vec3(1, 0, 0)),
                     [&] { kit.Cylinder(Vec3(0), 1.25f, 1.7f, 4, Palette::kBlossom, Palette::kBlossom, 0); });
            break;
        default:  // an arch of gold
            // Only a remainder of 11 arrives here. The quarter turn stands the ring upright; with
            // its centre at 1.4 and an outer radius of 1.6, its lowest part sinks 0.2 into the
            // plinth and looks like an arch.
            kit.With(glm::translate(Mat4(1), top + Vec3(0, 1.4f, 0)), [&] {
                kit.With(glm::rotate(Mat4(1), kPi / 2, Vec3(1, 0, 0)),
                         [&] { kit.Torus(Vec3(0), 1.3f, 0.3f, 14, 5, Palette::kGold, Palette::kGold); });
            });
            break;
    }
}

void Cloud(MeshKit& kit, int kind) {
    for (int i = 0; i < 7; ++i) {
        // A cloud uses seeds from kind * 17 to kind * 17 + 8, so the spacing of 17 keeps different
        // kinds from sharing any: kind 0 has 0 to 8, kind 1 has 17 to 25.
        const std::uint64_t s = static_cast<std::uint64_t>(kind) * 17 + static_cast<std::uint64_t>(i);
        const float x = (static_cast<float>(i) - 3) * 2.2f + Random::Range(s, -0.5f, 0.5f);
        // Puffs shrink with distance from the middle one, from about 2.6 to 1.25 at both ends,
        // before up to 0.3 is added or taken away.
        const float r = 2.6f - std::abs(static_cast<float>(i) - 3) * 0.45f + Random::Range(s + 1, -0.3f, 0.3f);
        kit.Icosphere(Vec3(x, r * 0.3f, Random::Range(s + 2, -1, 1)), Vec3(r, r * 0.55f, r * 0.8f), Palette::kWhite,
                      0.05f, s);
    }
}

/// A wooden cable pole, nine metres high, with a cross arm along x carrying three insulators.
void CablePole(MeshKit& kit) {
    // The arm's top at 8.42 carries insulators 0.3 high, so the wires attach at 8.72. Cable
    // repeats that height and the same three x positions; change them in both places.
    kit.Cylinder(Vec3(0), 0.2f, 9, 6, Palette::kWood, Palette::kWood, 0.14f);
    kit.Box(Vec3(-1.2f, 8.2f, -0.1f), Vec3(1.2f, 8.42f, 0.1f), Palette::Shade(Palette::kWood, 0.85f));
    for (const float x : {-1.f, 0.f, 1.f})
        kit.Cylinder(Vec3(x, 8.42f, 0), 0.09f, 0.3f, 5, Palette::kWhite, Palette::kWhite, 0.05f);
    kit.Box(Vec3(-0.25f, 6.6f, -0.4f), Vec3(0.25f, 7.3f, -0.15f), Palette::kIron);
}

/// Three wires along z from one pole's insulators to the next, ten metres apart, sagging between them; the scene
/// scales the span to the distance of the poles.
void Cable(MeshKit& kit) {
    const int steps = 6;
    for (const float x : {-1.f, 0.f, 1.f})
        for (int i = 0; i < steps; ++i) {
            const float t0 = static_cast<float>(i) / steps, t1 = static_cast<float>(i + 1) / steps;
            // A parabola that is 0 at both ends and deepest in the middle: the wire hangs at 8.72
            // for t 0 and 1, at 8.22 after the first of six pieces, and at 7.82 halfway.
            const auto sag = [](float t) { return 8.72f - 0.9f * 4 * t * (1 - t); };
            kit.Rod(Vec3(x, sag(t0), t0 * 10), Vec3(x, sag(t1), t1 * 10), 0.035f, 3, Palette::kInk);
        }
}

}  // namespace

// The names are what the models are registered under, so renaming one affects whoever looks it up.
void StreetMaker::AddTo(Catalogue& catalogue) {
    catalogue.Add("street/ParkingMeter", ParkingMeter);
    catalogue.Add("street/Streetlight", Streetlight);
    catalogue.Add("street/Lantern", Lantern);
    catalogue.Add("street/Streetsign", StreetSign);
    catalogue.Add("street/FireHydrant", Hydrant);
    // The lambda captures kind by value, so it still holds its own number after the loop has moved
    // on. The seeds 40 to 43 make kinds 0 and 1 differ in shape although their leaves have the
    // same colour.
    for (int kind = 0; kind < 4; ++kind)
        catalogue.Add("street/Tree_" + std::to_string(kind),
                      [kind](MeshKit& kit) { Tree(kit, kind, 40 + static_cast<std::uint64_t>(kind)); });
    catalogue.Add("street/Fountain", Fountain);
    catalogue.Add("street/Arch", [](MeshKit& kit) { Arch(kit, false); });
    catalogue.Add("street/Arch_Gate", [](MeshKit& kit) { Arch(kit, true); });
    catalogue.Add("street/BikeStand", BikeStand);
    catalogue.Add("street/Statue", Statue);
    catalogue.Add("street/Bench", Bench);
    catalogue.Add("street/Billboard", Billboard);
    catalogue.Add("street/Sports", Sports);
    catalogue.Add("street/Umbrella", Umbrella);
    catalogue.Add("street/Swing", Swing);
    catalogue.Add("street/Vegetation_0", [](MeshKit& kit) { Vegetation(kit, 0); });
    catalogue.Add("street/Vegetation_1", [](MeshKit& kit) { Vegetation(kit, 1); });
    catalogue.Add("street/Decoration_0", [](MeshKit& kit) { Decoration(kit, 0); });
    catalogue.Add("street/Decoration_1", [](MeshKit& kit) { Decoration(kit, 1); });
    catalogue.Add("street/Grass", Grass);
    catalogue.Add("street/Cable_Pole", CablePole);
    catalogue.Add("street/Cable", Cable);
    // The loop bound matches the remainder of 12 in DistrictStatue; a new motif needs both raised,
    // or it is never registered. Names are padded to two digits, as in District_07 and
    // District_11.
    for (int index = 0; index < 12; ++index) {
        const std::string name = (index < 10 ? "statues/District_0" : "statues/District_") + std::to_string(index);
        catalogue.Add(name, [index](MeshKit& kit) { DistrictStatue(kit, index); });
    }
    for (int kind = 0; kind < 3; ++kind)
        catalogue.Add("sky/Cloud_" + std::to_string(kind), [kind](MeshKit& kit) { Cloud(kit, kind); });
}

}  // namespace mw::models
