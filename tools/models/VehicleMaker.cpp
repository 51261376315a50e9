/*
 * Builds the meshes of road, rail, water and air vehicles together with the data that says how
 * each is put together. A Design ties the two: a VehicleLook with the body's name, its turning
 * parts and the driver's eye, and a function that draws the body. Fleet and Aircraft give out the
 * looks, while Body and AddTo run or register the drawing functions, so the names in a look are
 * the keys to the registered meshes. The turning parts in a look are separate meshes, drawn about
 * their own pivot. Forward is +z and the ground lies at y = 0.
 */
#include "VehicleMaker.h"

#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "MeshKit.h"
#include "Palette.h"

namespace mw::models {
namespace {

constexpr float kPi = 3.14159265f;

constexpr Color kTyre = Palette::kInk;
constexpr Color kHub = Palette::kConcrete;
constexpr Color kHeadlight = Color::Hex(0xFFF3B0);
constexpr Color kChrome = Color::Hex(0xE4E6EE);
constexpr Color kPoliceBlue = Color::Hex(0x2F5FC4);
constexpr Color kSchoolYellow = Color::Hex(0xFFC21A);
constexpr Color kFireRed = Color::Hex(0xE23B34);

// The paint of each city's cars: 0 the town's bright colours, 1 art deco pastels with cream, 2 lacquer (vermilion,
// black, jade, gold), 3 the riverside's muted sage, slate, brick and cream.
constexpr std::array<std::array<Color, 5>, 4> kPaint{{
    {Palette::kRed, Palette::kBlue, Color::Hex(0x2FA6A0), Color::Hex(0xF2A23C), Palette::kWhite},
    {Color::Hex(0xA5E0C2), Color::Hex(0xF9A3A8), Color::Hex(0xFFF0D2), Color::Hex(0x9CCFF2), Color::Hex(0xE8B04A)},
    {Color::Hex(0xD8352F), Color::Hex(0x2A2633), Color::Hex(0x3E9C78), Color::Hex(0xE6B43C), Color::Hex(0xF4EEE2)},
    {Color::Hex(0x8FA68A), Color::Hex(0x6C7F99), Color::Hex(0xA95A48), Color::Hex(0xE6DCC3), Color::Hex(0x4E5B5E)},
}};
// Each city's bus: its body and its band.
constexpr std::array<std::array<Color, 2>, 4> kBusPaint{{
    {Palette::kGold, Color::Hex(0x14939B)},
    {Color::Hex(0xFFF0D2), Color::Hex(0x3FA98A)},
    {Color::Hex(0xD8352F), Color::Hex(0xE6B43C)},
    {Color::Hex(0x6F8F78), Color::Hex(0xE6DCC3)},
}};

// Each pair is a wheel's radius and width. AddTo draws the mesh with them and Wheels lifts the
// axle by the same radius, so size and height stay in step.
constexpr float kCarWheel = 0.33f, kCarTyre = 0.24f;
constexpr float kBigWheel = 0.5f, kBigTyre = 0.32f;
// Wheels writes these names into the looks and AddTo registers the meshes under them, so both have
// to use the constants.
const std::string kWheel = "vehicles/Wheel";
const std::string kBigWheelMesh = "vehicles/Wheel_Large";

/// A wheel centred on its origin, its axle along x: an eight-sided tyre with a five-sided hub on each face, so that
/// it shows turning.
void WheelShape(MeshKit& kit, float radius, float width) {
    // The half step turns the ring so that the eight-sided tyre has an edge, not a corner, at the
    // bottom: measured from y, its corners fall at 22.5 degrees, 67.5 degrees and so on.
    const auto ring = [](int sides, float r, float x) {
        std::vector<Vec3> corners;
        for (int i = 0; i < sides; ++i) {
            const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
            corners.emplace_back(x, r * std::cos(a), r * std::sin(a));
        }
        return corners;
    };
    const float half = width / 2;
    const auto left = ring(8, radius, -half), right = ring(8, radius, half);
    // The remainder joins the last corner to the first. The sum of two neighbouring corners with x
    // dropped points straight out from the axle through the middle of the edge, which is the
    // normal wanted here.
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::size_t next = (i + 1) % left.size();
        kit.Quad(left[i], left[next], right[next], right[i], (left[i] + left[next]) * Vec3(0, 1, 1), kTyre);
    }
    kit.Polygon(right, Vec3(1, 0, 0), kTyre);
    kit.Polygon(left, Vec3(-1, 0, 0), kTyre);
    // The hubs stand 0.01 outside the tyre's faces; in the same plane the two would flicker.
    kit.Polygon(ring(5, radius * 0.55f, half + 0.01f), Vec3(1, 0, 0), kHub);
    kit.Polygon(ring(5, radius * 0.55f, -half - 0.01f), Vec3(-1, 0, 0), kHub);
}

/// Four wheels at `halfTrack` either side and `axle` fore and aft.
std::vector<TurningPart> Wheels(float halfTrack, float axle, float rear, bool big = false) {
    // The rear pair comes first, and in each pair the wheel on the negative x side. rear is a
    // position along z, so it is passed with its sign, as in -Axle(s). No axis is given, so
    // TurningPart's default applies.
    const float radius = big ? kBigWheel : kCarWheel;
    std::vector<TurningPart> wheels;
    for (const float z : {rear, axle})
        for (const float x : {-halfTrack, halfTrack})
            wheels.push_back({.mesh = big ? kBigWheelMesh : kWheel, .pivot = Vec3(x, radius, z), .radius = radius});
    return wheels;
}

/// Windows all round a cabin from `y0` to `y1`, a little inside the body's outline, under a roof of `roof`.
void Glasshouse(MeshKit& kit, Vec2 min, Vec2 max, float y0, float y1, float inset, const Color& roof,
                float pillars = 0) {
    // A profile point is an offset outwards from the rectangle and a height. The -inset therefore
    // draws the glass in towards the top and makes the windows lean, and the roof's quad uses the
    // same inset to meet it.
    const std::array profile{Vec2(0, y0), Vec2(-inset, y1)};
    kit.Loft(min, max, profile, Palette::kGlassLow);
    // Pillars between the windows along the long sides.
    const int count = pillars > 0 ? static_cast<int>((max.y - min.y) / pillars) : 0;
    // count is the number of bays, rounded down, and posts stand just between bays: a bus of 11 m
    // at 1.8 gives 6 bays and 5 posts a side, 1.83 apart. Fewer than two bays give none. The posts
    // are upright and do not follow leaning glass, which suits the inset of 0.02 that the callers
    // with pillars pass.
    for (int i = 1; i < count; ++i) {
        const float z = min.y + (max.y - min.y) * static_cast<float>(i) / static_cast<float>(count);
        for (const float x : {min.x - 0.02f, max.x - 0.06f})
            kit.Box(Vec3(x, y0, z - 0.1f), Vec3(x + 0.08f, y1, z + 0.1f), Palette::kTrim);
    }
    kit.Quad(Vec3(min.x + inset, y1, min.y + inset), Vec3(max.x - inset, y1, min.y + inset),
             Vec3(max.x - inset, y1, max.y - inset), Vec3(min.x + inset, y1, max.y - inset), kUp, roof);
}

/// A lower body from `bottom` to `top` over the rectangle, its edges chamfered by `round` above and below.
void Hull(MeshKit& kit, Vec2 min, Vec2 max, float bottom, float top, float round, const Color& paint) {
    // From below, the outline starts `round` inside the rectangle, reaches it at bottom + round
    // and turns in again at the top. The height has to be at least 2 * round, or the profile would
    // fold back on itself; the tightest car, kDecoCoupe, has 0.58 against 0.5.
    const std::array profile{Vec2(-round, bottom), Vec2(0, bottom + round), Vec2(0, top - round), Vec2(-round, top)};
    kit.Loft(min, max, profile, paint);
    kit.Quad(Vec3(min.x + round, top, min.y + round), Vec3(max.x - round, top, min.y + round),
             Vec3(max.x - round, top, max.y - round), Vec3(min.x + round, top, max.y - round), kUp, paint);
}

/// Head lamps at the front and tail lamps at the back of a body `halfWidth` wide, from z `rear` to `front`.
void Lamps(MeshKit& kit, float halfWidth, float rear, float front, float y) {
    for (const float side : {-1.0f, 1.0f}) {
        // On the negative side the outer edge is the smaller x: with a half width of 0.9, inner is
        // -0.45 and outer -0.8. std::min and std::max put the box's corners back in order.
        const float inner = side * (halfWidth - 0.45f), outer = side * (halfWidth - 0.1f);
        kit.Box(Vec3(std::min(inner, outer), y, front), Vec3(std::max(inner, outer), y + 0.2f, front + 0.03f),
                kHeadlight);
        kit.Box(Vec3(std::min(inner, outer), y + 0.05f, rear - 0.03f), Vec3(std::max(inner, outer), y + 0.2f, rear),
                Palette::kRed);
    }
}

/// A light bar across a roof at height `y`, blue on the left and red on the right.
void LightBar(MeshKit& kit, float y, float z, const Color& left = kPoliceBlue, const Color& right = Palette::kRed) {
    kit.Box(Vec3(-0.55f, y, z - 0.15f), Vec3(0, y + 0.16f, z + 0.15f), left);
    kit.Box(Vec3(0, y, z - 0.15f), Vec3(0.55f, y + 0.16f, z + 0.15f), right);
}

// --- Cars and vans ---

/// The proportions of a car: its half width and half length, the height of its waist and roof, and where its cabin
/// runs along z.
struct CarShape {
    // The defaults are the sedan and the shapes below name just what differs, so a changed default
    // reaches every shape that leaves the field out.
    float halfWidth = 0.9f, halfLength = 2.1f;
    float waist = 0.95f, roof = 1.55f;
    // Both ends have to lie within halfLength. What is left in front of the cabin becomes the
    // bonnet.
    float cabinRear = -1.5f, cabinFront = 0.9f;
    // How far the roof stands in from the cabin's foot on every side. It also moves the dashboard
    // and the driver's eye back, to stay behind the leaning windscreen.
    float inset = 0.25f;
    float round = 0.1f;
    /// Art deco mudguards standing out over each wheel.
    bool fenders = false;
};

// Also the shape of the police car, and of the taxi in each city whose first shape has no fenders.
constexpr CarShape kSedan{};
constexpr CarShape kHatch{.halfLength = 1.85f, .roof = 1.6f, .cabinRear = -1.75f, .cabinFront = 0.6f, .inset = 0.2f};
constexpr CarShape kEstate{.halfLength = 2.25f, .roof = 1.6f, .cabinRear = -2.15f, .cabinFront = 0.9f, .inset = 0.15f};
constexpr CarShape kVan{
    .halfLength = 2.35f, .roof = 2.1f, .cabinRear = -2.35f, .cabinFront = 1.3f, .inset = 0.05f, .round = 0.05f};
constexpr CarShape kDecoSedan{.halfLength = 2.2f,
                              .waist = 0.9f,
                              .roof = 1.5f,
                              .cabinRear = -1.3f,
                              .cabinFront = 0.6f,
                              .inset = 0.3f,
                              .round = 0.22f,
                              .fenders = true};
constexpr CarShape kDecoCoupe{.halfWidth = 0.85f,
                              .halfLength = 2.15f,
                              .waist = 0.88f,
                              .roof = 1.42f,
                              .cabinRear = -1.0f,
                              .cabinFront = 0.4f,
                              .inset = 0.32f,
                              .round = 0.25f,
                              .fenders = true};
constexpr CarShape kDecoWagon{.halfLength = 2.25f,
                              .waist = 0.9f,
                              .roof = 1.6f,
                              .cabinRear = -2.0f,
                              .cabinFront = 0.7f,
                              .inset = 0.2f,
                              .round = 0.2f,
                              .fenders = true};
constexpr CarShape kBox{.halfWidth = 0.8f,
                        .halfLength = 1.7f,
                        .roof = 1.85f,
                        .cabinRear = -1.65f,
                        .cabinFront = 0.9f,
                        .inset = 0.06f,
                        .round = 0.06f};
// A van with a cab at the front and a box behind it, up to `kBoxTop`.
constexpr CarShape kCabVan{
    .halfLength = 2.35f, .roof = 1.85f, .cabinRear = 0.1f, .cabinFront = 1.3f, .inset = 0.12f, .round = 0.05f};
// Stands 0.4 above the cab's own roof. The ambulance's roof cross, the ice cream cone and the
// television van's masts are placed from it.
constexpr float kBoxTop = 2.25f;
constexpr CarShape kMiniVan{.halfLength = 2.3f, .roof = 1.85f, .cabinRear = -2.2f, .cabinFront = 1.2f, .inset = 0.1f};

// The three shapes of regular car in each city style.
constexpr std::array<std::array<CarShape, 3>, 4> kCarShapes{{
    {kSedan, kHatch, kEstate},
    {kDecoSedan, kDecoCoupe, kDecoWagon},
    {kBox, kSedan, kMiniVan},
    {kHatch, kSedan, kVan},
}};

/// The axle of a car's front wheels, 0.6 m inside its nose; the rear one as far inside its tail.
float Axle(const CarShape& s) { return s.halfLength - 0.65f; }

void CarBody(MeshKit& kit, const CarShape& s, const Color& paint, const Color& roof) {
    // The hull runs from 0.3 to the waist and the glass from there to the roof, 0.05 narrower on
    // each side. No arches are cut for the wheels; CarLook sets them slightly outside the body
    // instead.
    const Vec2 min(-s.halfWidth, -s.halfLength), max(s.halfWidth, s.halfLength);
    Hull(kit, min, max, 0.3f, s.waist, s.round, paint);
    Glasshouse(kit, Vec2(-s.halfWidth + 0.05f, s.cabinRear), Vec2(s.halfWidth - 0.05f, s.cabinFront), s.waist, s.roof,
               s.inset, roof);
    Lamps(kit, s.halfWidth, -s.halfLength, s.halfLength, s.waist - 0.35f);
    // The dashboard under the windscreen, which the driver sees before the bonnet.
    kit.Box(Vec3(-s.halfWidth + 0.1f, s.waist, s.cabinFront - s.inset - 0.15f),
            Vec3(s.halfWidth - 0.1f, s.waist + 0.08f, s.cabinFront - 0.05f), Palette::kInk);
    if (s.fenders) {
        // The choice by side keeps the smaller x first. A guard hangs over the top of the wheel,
        // which is at 0.66, and reaches 0.07 out from the body, past the tyre's 0.04.
        for (const float z : {-Axle(s), Axle(s)})
            for (const float side : {-1.0f, 1.0f})
                kit.Box(Vec3(side > 0 ? s.halfWidth - 0.05f : -s.halfWidth - 0.07f, 0.62f, z - 0.55f),
                        Vec3(side > 0 ? s.halfWidth + 0.07f : -s.halfWidth + 0.05f, 0.78f, z + 0.55f),
                        Palette::Shade(paint, 0.8f));
        // A chrome strake along each side and a grille.
        kit.Box(Vec3(-s.halfWidth - 0.01f, s.waist - 0.2f, -s.halfLength + 0.3f),
                Vec3(s.halfWidth + 0.01f, s.waist - 0.15f, s.halfLength - 0.3f), kChrome);
        kit.Box(Vec3(-0.25f, 0.4f, s.halfLength), Vec3(0.25f, s.waist - 0.1f, s.halfLength + 0.04f), kChrome);
    }
}

/// The driver's eye, on the left of the cabin behind the windscreen.
Vec3 CarEye(const CarShape& s) {
    // For the sedan this gives (-0.36, 1.37, 0.35), 70 percent of the way up the glass. CarBody
    // starts the dashboard 0.15 further forward, at 0.5, and both follow cabinFront and inset, so
    // the eye stays behind it in every shape.
    return Vec3(-s.halfWidth * 0.4f, s.waist + (s.roof - s.waist) * 0.7f, s.cabinFront - s.inset - 0.3f);
}

VehicleLook CarLook(std::string kind, std::string body, const CarShape& s) {
    // s has to be the shape the body is drawn with, since wheels and eye are worked out from it. A
    // tyre 0.24 wide, centred 0.08 inside the body's side, sticks out by 0.04 and so can be seen.
    // The sedan's axles lie at 2.1 - 0.65 = 1.45 either way.
    return {.kind = std::move(kind),
            .body = std::move(body),
            .parts = Wheels(s.halfWidth - 0.08f, Axle(s), -Axle(s)),
            .eye = CarEye(s)};
}

void Taxi(MeshKit& kit, const CarShape& s, const Color& paint) {
    CarBody(kit, s, paint, paint);
    // The roof sign and a chequered band.
    kit.Box(Vec3(-0.35f, s.roof, -0.45f), Vec3(0.35f, s.roof + 0.28f, 0.05f), Palette::kTrim, kHeadlight);
    // A box runs through the whole car and 0.01 beyond, so it marks both sides at once. On the
    // sedan the six go from -1.4 to 1.35, with gaps of 0.25 as long as the marks.
    for (int i = 0; i < 6; ++i) {
        const float z = -s.halfLength + 0.7f + static_cast<float>(i) * 0.5f;
        kit.Box(Vec3(-s.halfWidth - 0.01f, s.waist - 0.25f, z), Vec3(s.halfWidth + 0.01f, s.waist - 0.13f, z + 0.25f),
                Palette::kInk);
    }
}

void Police(MeshKit& kit) {
    CarBody(kit, kSedan, Palette::kWhite, Palette::kWhite);
    kit.Box(Vec3(-kSedan.halfWidth - 0.01f, 0.45f, -1.2f), Vec3(kSedan.halfWidth + 0.01f, 0.85f, 1.2f), kPoliceBlue);
    // The panel on the bonnet starts at z 1.0, just ahead of the cabin's front at 0.9, and rises
    // 0.01 above the waist so that it covers the white paint.
    kit.Box(Vec3(-kSedan.halfWidth + 0.05f, 0.75f, kSedan.halfLength - 1.1f),
            Vec3(kSedan.halfWidth - 0.05f, kSedan.waist + 0.01f, kSedan.halfLength - 0.05f), kPoliceBlue);
    LightBar(kit, kSedan.roof, -0.3f);
}

void Van(MeshKit& kit, const Color& paint, const Color& roof) {
    const CarShape& s = kCabVan;
    CarBody(kit, s, paint, roof);
    // The box overlaps the cab: its front at 0.15 passes the foot of the glass at 0.1, and its
    // underside is 0.01 below the waist, so no slit opens between them.
    kit.Box(Vec3(-s.halfWidth, s.waist - 0.01f, -s.halfLength), Vec3(s.halfWidth, kBoxTop, s.cabinRear + 0.05f), paint,
            roof);
}

void Ambulance(MeshKit& kit) {
    const CarShape& s = kCabVan;
    Van(kit, Palette::kWhite, Palette::kWhite);
    // A red band round the box, a red cross on each side and on the roof.
    kit.Box(Vec3(-s.halfWidth - 0.01f, 1.0f, -s.halfLength - 0.01f),
            Vec3(s.halfWidth + 0.01f, 1.2f, s.cabinRear + 0.06f), Palette::kRed);
    for (const float side : {-1.0f, 1.0f}) {
        // x0 is the smaller x on either side, 0.9 or -0.92, which puts the bars on the outside of
        // the wall. They cross at height 1.7 and z -1.2.
        const float x0 = side > 0 ? s.halfWidth : -s.halfWidth - 0.02f, x1 = x0 + 0.02f;
        kit.Box(Vec3(x0, 1.6f, -1.6f), Vec3(x1, 1.8f, -0.8f), Palette::kRed);
        kit.Box(Vec3(x0, 1.3f, -1.3f), Vec3(x1, 2.1f, -1.1f), Palette::kRed);
    }
    kit.Box(Vec3(-0.4f, kBoxTop, -1.3f), Vec3(0.4f, kBoxTop + 0.02f, -1.1f), Palette::kRed);
    kit.Box(Vec3(-0.1f, kBoxTop, -1.6f), Vec3(0.1f, kBoxTop + 0.02f, -0.8f), Palette::kRed);
    // Stands on the cab's roof, not on the higher box behind, with the default colours changed
    // over.
    LightBar(kit, s.roof, 0.7f, Palette::kRed, kPoliceBlue);
}

void IceCreamVan(MeshKit& kit, const Color& paint) {
    const CarShape& s = kCabVan;
    Van(kit, paint, Palette::kWhite);
    // A striped awning over the serving hatch on the right, and the giant cone on the roof.
    kit.Box(Vec3(s.halfWidth, 1.2f, -1.8f), Vec3(s.halfWidth + 0.02f, 1.85f, 0.2f), Palette::kTrim);
    // Four stripes of 0.55 touch each other from -1.9 to 0.3, so the awning overhangs the hatch by
    // 0.1 at both ends.
    for (int i = 0; i < 4; ++i) {
        const float z = -1.9f + static_cast<float>(i) * 0.55f;
        kit.Box(Vec3(s.halfWidth, 1.95f, z), Vec3(s.halfWidth + 0.4f, 2.02f, z + 0.55f),
                i % 2 == 0 ? Palette::kRed : Palette::kWhite);
    }
    // The last argument is the radius at the top, so the cone widens from 0.06 to 0.42. The ball
    // reaches down to 0.6 above the roof, inside the cone's 0.85, and the cherry sinks into the
    // ball in the same way.
    kit.Cylinder(Vec3(0, kBoxTop, -0.8f), 0.06f, 0.85f, 8, Palette::kWood, Color::Hex(0xF4C7D8), 0.42f);
    kit.Icosphere(Vec3(0, kBoxTop + 1.0f, -0.8f), Vec3(0.45f, 0.4f, 0.45f), Color::Hex(0xFFA5C4), 0, 0, false);
    kit.Icosphere(Vec3(0, kBoxTop + 1.42f, -0.8f), Vec3(0.09f), Palette::kRed, 0, 0, false);
}

void TvVan(MeshKit& kit) {
    const CarShape& s = kCabVan;
    Van(kit, Palette::kWhite, Palette::kConcrete);
    kit.Box(Vec3(-s.halfWidth - 0.01f, 0.4f, -s.halfLength - 0.01f),
            Vec3(s.halfWidth + 0.01f, 0.85f, s.halfLength + 0.01f), Color::Hex(0x5B4FC4));
    // The mast and the dish, tilted up towards the sky behind.
    kit.Rod(Vec3(0, kBoxTop, -1.2f), Vec3(0, kBoxTop + 0.9f, -1.2f), 0.06f, 4, Palette::kIron);
    // The dish is tilted first and then moved, so it leans about its own foot on the mast. The
    // negative angle about x tips its axis towards -z.
    kit.With(glm::rotate(glm::translate(Mat4(1), Vec3(0, kBoxTop + 0.95f, -1.2f)), -0.7f, Vec3(1, 0, 0)), [&] {
        kit.Cylinder(Vec3(0, -0.1f, 0), 0.1f, 0.25f, 8, Palette::kConcrete, Palette::kWhite, 0.7f);
        kit.Rod(Vec3(0, 0.15f, 0), Vec3(0, 0.6f, 0), 0.03f, 3, Palette::kIron);
    });
    kit.Rod(Vec3(0.6f, kBoxTop, -2.0f), Vec3(0.6f, kBoxTop + 1.4f, -2.0f), 0.025f, 3, Palette::kIron);
}

// --- Big road vehicles ---

constexpr float kBusHalfWidth = 1.25f, kBusHalfLength = 5.5f;

void Bus(MeshKit& kit, int style) {
    const Vec2 min(-kBusHalfWidth, -kBusHalfLength), max(kBusHalfWidth, kBusHalfLength);
    const Color paint = kBusPaint[static_cast<std::size_t>(style)][0];
    const Color band = kBusPaint[static_cast<std::size_t>(style)][1];
    // The body is stacked without gaps: hull to 1.4, glass to 2.6, roof to 3.0. Style 1 gets the
    // rounder edges that its cars have too.
    Hull(kit, min, max, 0.4f, 1.4f, style == 1 ? 0.2f : 0.05f, paint);
    kit.Box(Vec3(min.x - 0.02f, 0.9f, min.y - 0.02f), Vec3(max.x + 0.02f, 1.1f, max.y + 0.02f), band);
    Glasshouse(kit, min, max, 1.4f, 2.6f, 0.02f, paint, 1.8f);
    kit.Box(Vec3(min.x, 2.6f, min.y), Vec3(max.x, 3.0f, max.y), paint, Palette::kTrim);
    kit.Box(Vec3(-0.8f, 3.0f, -3), Vec3(0.8f, 3.3f, 0), Palette::kConcrete);
    // The destination sign over the windscreen.
    kit.Box(Vec3(-0.9f, 2.65f, max.y), Vec3(0.9f, 2.9f, max.y + 0.03f), Palette::kInk);
    Lamps(kit, kBusHalfWidth, min.y, max.y, 0.6f);
}

void SchoolBus(MeshKit& kit) {
    constexpr float w = 1.25f, front = 5.2f, cab = 3.8f, rear = -5.2f;
    // The bonnet before the windscreen, then the long box of the body.
    Hull(kit, Vec2(-w + 0.15f, cab), Vec2(w - 0.15f, front), 0.4f, 1.6f, 0.12f, kSchoolYellow);
    Hull(kit, Vec2(-w, rear), Vec2(w, cab), 0.4f, 1.5f, 0.05f, kSchoolYellow);
    Glasshouse(kit, Vec2(-w, rear), Vec2(w, cab), 1.5f, 2.5f, 0.02f, kSchoolYellow, 1.1f);
    kit.Box(Vec3(-w, 2.5f, rear), Vec3(w, 2.85f, cab), kSchoolYellow, Palette::kTrim);
    // These bands end at the cab, unlike those round the other vehicles; the bonnet is 0.15
    // narrower on each side, and they would float beside it.
    for (const float y : {0.75f, 1.25f})
        kit.Box(Vec3(-w - 0.02f, y, rear - 0.02f), Vec3(w + 0.02f, y + 0.1f, cab), Palette::kInk);
    kit.Box(Vec3(-0.5f, 0.55f, front), Vec3(0.5f, 1.3f, front + 0.04f), Palette::kInk);
    // The stop sign folded against the driver's side.
    kit.Box(Vec3(-w - 0.05f, 1.6f, 2.6f), Vec3(-w - 0.02f, 2.1f, 3.1f), Palette::kRed);
    Lamps(kit, w - 0.15f, rear, front, 0.8f);
    LightBar(kit, 2.85f, cab - 0.3f, Color::Hex(0xFF8A2A), Color::Hex(0xFF8A2A));
}

void FireTruck(MeshKit& kit) {
    constexpr float w = 1.2f, front = 4.0f, cab = 2.2f, rear = -4.0f;
    Hull(kit, Vec2(-w, cab), Vec2(w, front), 0.4f, 1.5f, 0.08f, kFireRed);
    Glasshouse(kit, Vec2(-w + 0.05f, cab + 0.1f), Vec2(w - 0.05f, front - 0.2f), 1.5f, 2.5f, 0.1f, kFireRed);
    Hull(kit, Vec2(-w, rear), Vec2(w, cab), 0.4f, 2.3f, 0.05f, kFireRed);
    // White bands, the lockers' shutters and the ladder on top.
    kit.Box(Vec3(-w - 0.02f, 0.95f, rear - 0.02f), Vec3(w + 0.02f, 1.1f, front + 0.02f), Palette::kWhite);
    // The shutters start at -3.7, -1.7 and 0.3 and are 1.7 long, so the last ends at 2.0, short of
    // the cab at 2.2. One box serves both sides of the truck.
    for (int i = 0; i < 3; ++i) {
        const float z = rear + 0.3f + static_cast<float>(i) * 2.0f;
        kit.Box(Vec3(-w - 0.02f, 1.25f, z), Vec3(w + 0.02f, 2.1f, z + 1.7f), kChrome);
    }
    for (const float x : {-0.45f, 0.45f})
        kit.Box(Vec3(x - 0.06f, 2.5f, rear - 0.3f), Vec3(x + 0.06f, 2.65f, 3.2f), kChrome);
    // Nine rungs from -4.0 to 2.8, kept between 2.52 and 2.6 so that they stay within the rails'
    // 2.5 to 2.65.
    for (int i = 0; i < 9; ++i) {
        const float z = rear + static_cast<float>(i) * 0.85f;
        kit.Box(Vec3(-0.45f, 2.52f, z), Vec3(0.45f, 2.6f, z + 0.08f), kChrome);
    }
    // Fills the 0.2 between the body's top at 2.3 and the underside of the ladder.
    kit.Box(Vec3(-0.3f, 2.3f, -1.0f), Vec3(0.3f, 2.5f, 0.2f), Palette::kIron);
    Lamps(kit, w, rear, front, 0.7f);
    LightBar(kit, 2.5f, 3.2f, Palette::kRed, Palette::kRed);
}

// --- Rail and water ---

void Tram(MeshKit& kit) {
    const Vec2 min(-1.2f, -7), max(1.2f, 7);
    kit.Box(Vec3(min.x, 0.3f, min.y), Vec3(max.x, 1.3f, max.y), Palette::kRed);
    Glasshouse(kit, min, max, 1.3f, 2.6f, 0.02f, Palette::kTrim, 2.0f);
    kit.Box(Vec3(min.x - 0.02f, 1.05f, min.y - 0.02f), Vec3(max.x + 0.02f, 1.25f, max.y + 0.02f), Palette::kGold);
    kit.Box(Vec3(min.x, 2.6f, min.y), Vec3(max.x, 2.9f, max.y), Palette::kRed, Palette::kConcrete);
    // The pantograph.
    kit.Rod(Vec3(0, 2.9f, -1), Vec3(0, 3.9f, 0.5f), 0.05f, 3, Palette::kIron);
    // Starts at the knee where the lower arm ends and folds back to the collector at 4.4.
    kit.Rod(Vec3(0, 3.9f, 0.5f), Vec3(0, 4.4f, -0.6f), 0.05f, 3, Palette::kIron);
    kit.Box(Vec3(-0.8f, 4.4f, -0.7f), Vec3(0.8f, 4.5f, -0.5f), Palette::kIron);
    for (const float z : {-5.0f, 5.0f})
        kit.Box(Vec3(min.x + 0.1f, 0, z - 1), Vec3(max.x - 0.1f, 0.3f, z + 1), Palette::kIron);
    kit.Box(Vec3(-0.9f, 2.3f, max.y), Vec3(0.9f, 2.55f, max.y + 0.03f), Palette::kInk);
}

// From the middle of one car to the middle of the next: the cars are 18 long, which leaves a gap
// of 0.5.
constexpr float kCoupling = 18.5f;

void TrainCar(MeshKit& kit, bool engine) {
    const Vec2 min(-1.4f, -9), max(1.4f, 9);
    const Color body = engine ? Color::Hex(0x3F5C8C) : Color::Hex(0xE6DCC3);
    kit.Box(Vec3(min.x, 0.6f, min.y), Vec3(max.x, 2.0f, max.y), body);
    kit.Box(Vec3(min.x - 0.02f, 1.6f, min.y - 0.02f), Vec3(max.x + 0.02f, 1.85f, max.y + 0.02f), Color::Hex(0xE3B34A));
    if (engine) {
        // The engine's glass covers just its front 3 m, from z 6 to 9; the driver's eye in
        // RailAndWaterDesigns, at z 7.6, looks out from there. The closed part behind is 0.2
        // higher.
        Glasshouse(kit, Vec2(min.x, max.y - 3.0f), max, 2.0f, 3.2f, 0.1f, body);
        kit.Box(Vec3(min.x, 2.0f, min.y), Vec3(max.x, 3.4f, max.y - 3.0f), body, Palette::kConcrete);
        kit.Box(Vec3(-0.5f, 3.4f, -3), Vec3(0.5f, 3.8f, 3), Palette::kIron);
        Lamps(kit, 1.4f, min.y, max.y, 1.0f);
    } else {
        Glasshouse(kit, min, max, 2.0f, 3.2f, 0.02f, Color::Hex(0xA95A48), 2.0f);
    }
    for (const float z : {min.y + 2.5f, max.y - 2.5f})
        kit.Box(Vec3(min.x + 0.2f, 0, z - 1.5f), Vec3(max.x - 0.2f, 0.6f, z + 1.5f), Palette::kIron);
}

/// The engine at the origin and two carriages coupled behind it.
void Train(MeshKit& kit) {
    // All the cars go into one mesh, so the train is rigid and cannot bend in a curve. The origin
    // is the middle of the engine; the carriages are centred at -18.5 and -37, and the last one
    // ends at -46.
    TrainCar(kit, true);
    for (const float z : {-kCoupling, -2 * kCoupling})
        kit.With(glm::translate(Mat4(1), Vec3(0, 0, z)), [&] { TrainCar(kit, false); });
}

void SailBoat(MeshKit& kit) {
    // The outline holds x and z, from the bow at z 3.2 round by the stern. The prism reaches 0.3
    // below the origin's height.
    const std::array hull{Vec2(0, 3.2f), Vec2(1.1f, 1.4f), Vec2(1.0f, -2.6f), Vec2(-1.0f, -2.6f), Vec2(-1.1f, 1.4f)};
    kit.Prism(hull, -0.3f, 0.6f, Palette::kWhite, Palette::kWood);
    kit.Rod(Vec3(0, 0.6f, 0.6f), Vec3(0, 6.0f, 0.6f), 0.07f, 4, Palette::kIron);
    // A sail is a flat triangle drawn once for each side with opposite normals, which also lets
    // the mainsail have another colour on its other side.
    kit.Triangle(Vec3(0, 1.2f, 0.4f), Vec3(0, 5.8f, 0.45f), Vec3(0, 1.2f, -2.3f), Vec3(1, 0, 0), Palette::kWhite);
    kit.Triangle(Vec3(0, 1.2f, 0.4f), Vec3(0, 5.8f, 0.45f), Vec3(0, 1.2f, -2.3f), Vec3(-1, 0, 0), Palette::kTrim);
    kit.Triangle(Vec3(0, 1.0f, 0.9f), Vec3(0, 5.0f, 0.75f), Vec3(0, 0.9f, 3.0f), Vec3(1, 0, 0), Palette::kRed);
    kit.Triangle(Vec3(0, 1.0f, 0.9f), Vec3(0, 5.0f, 0.75f), Vec3(0, 0.9f, 3.0f), Vec3(-1, 0, 0), Palette::kRed);
}

void MotorBoat(MeshKit& kit) {
    const std::array hull{Vec2(0, 3.6f), Vec2(1.3f, 1.6f), Vec2(1.2f, -2.8f), Vec2(-1.2f, -2.8f), Vec2(-1.3f, 1.6f)};
    kit.Prism(hull, -0.3f, 0.8f, Palette::kRoofs[2], Palette::kTrim);
    kit.Box(Vec3(-0.9f, 0.8f, -1.6f), Vec3(0.9f, 1.8f, 0.6f), Palette::kWhite, Palette::kWhite);
    kit.Quad(Vec3(-0.85f, 1.1f, 0.62f), Vec3(0.85f, 1.1f, 0.62f), Vec3(0.85f, 1.7f, 0.62f), Vec3(-0.85f, 1.7f, 0.62f),
             Vec3(0, 0, 1), Palette::kGlassHigh);
    kit.Box(Vec3(-0.3f, 0.2f, -3.2f), Vec3(0.3f, 1.0f, -2.8f), Palette::kIron);
}

/// A motor yacht of 13 m: a white hull with a navy band, two decks of cabins and a flying bridge.
void Yacht(MeshKit& kit) {
    const std::array hull{Vec2(0, 6.5f),      Vec2(1.4f, 4.2f),  Vec2(2.0f, 1.0f), Vec2(2.0f, -6.0f),
                          Vec2(-2.0f, -6.0f), Vec2(-2.0f, 1.0f), Vec2(-1.4f, 4.2f)};
    kit.Prism(hull, -0.4f, 0.5f, Color::Hex(0x27366B), Palette::kWood);
    // The same outline again, from the height where the navy part stops, so the sides run on
    // flush.
    kit.Prism(hull, 0.5f, 1.3f, Palette::kWhite, Palette::kWood);
    kit.Box(Vec3(-1.6f, 1.3f, -4.5f), Vec3(1.6f, 2.5f, 2.4f), Palette::kWhite);
    // The band is 0.02 larger than the cabin at the sides and the front, but its back at -4.2 lies
    // inside the cabin, which ends at -4.5. The glass thus shows on three sides, and the deck
    // above works the same way.
    kit.Loft(Vec2(-1.62f, -4.2f), Vec2(1.62f, 2.42f), std::array{Vec2(0, 1.6f), Vec2(0, 2.2f)}, Palette::kGlassLow);
    kit.Box(Vec3(-1.2f, 2.5f, -3.0f), Vec3(1.2f, 3.3f, 1.2f), Palette::kWhite);
    kit.Loft(Vec2(-1.22f, -2.8f), Vec2(1.22f, 1.22f), std::array{Vec2(0, 2.7f), Vec2(0, 3.1f)}, Palette::kGlassLow);
    // The flying bridge's windscreen and mast.
    kit.Box(Vec3(-0.9f, 3.3f, 0.4f), Vec3(0.9f, 3.7f, 0.6f), Palette::kGlassHigh);
    kit.Rod(Vec3(0, 3.3f, -1.5f), Vec3(0, 4.8f, -1.8f), 0.05f, 3, Palette::kIron);
    // Ends at z 1.0, where the hull begins to narrow; further forward the box would stick out
    // beside the bow.
    kit.Box(Vec3(-2.02f, 0.9f, -6.0f), Vec3(2.02f, 1.0f, 1.0f), Color::Hex(0x27366B));
}

// --- Aircraft ---

constexpr Vec3 kMainRotor{0, 2.75f, 0};
// AircraftDesigns uses both points as pivots, so the body has to be there to meet them: the boom's
// side is at x 0.22 and the engine housing's top at 2.7.
constexpr Vec3 kTailRotor{0.22f, 2.1f, -5.6f};

/// A helicopter standing on its skids at its origin: a cabin in `paint` with a `trim` band, its glass reaching down
/// the nose so that the pilot sees the ground ahead, its tail boom towards -z.
void Helicopter(MeshKit& kit, const Color& paint, const Color& trim, bool camera) {
    // The belly, the glass over the cabin and the engine housing behind it.
    Hull(kit, Vec2(-0.85f, -1.6f), Vec2(0.85f, 1.9f), 0.5f, 1.0f, 0.12f, paint);
    kit.Box(Vec3(-0.87f, 0.62f, -1.6f), Vec3(0.87f, 0.8f, 1.7f), trim);
    Glasshouse(kit, Vec2(-0.85f, -0.2f), Vec2(0.85f, 1.9f), 1.0f, 2.3f, 0.3f, paint);
    // Takes over from the glass at z -0.2 and rises to 2.4, a little above the cabin's roof at
    // 2.3.
    Hull(kit, Vec2(-0.85f, -1.6f), Vec2(0.85f, -0.2f), 1.0f, 2.4f, 0.15f, paint);
    kit.Box(Vec3(-0.4f, 2.4f, -1.2f), Vec3(0.4f, 2.7f, 0.3f), Palette::kIron);
    // The tail boom, its fin and the skids.
    kit.Box(Vec3(-0.22f, 1.6f, -5.8f), Vec3(0.22f, 2.0f, -1.6f), paint);
    kit.Triangle(Vec3(0, 1.9f, -5.8f), Vec3(0, 3.0f, -6.2f), Vec3(0, 1.9f, -5.0f), Vec3(1, 0, 0), trim);
    kit.Triangle(Vec3(0, 1.9f, -5.8f), Vec3(0, 3.0f, -6.2f), Vec3(0, 1.9f, -5.0f), Vec3(-1, 0, 0), trim);
    kit.Box(Vec3(-1.0f, 1.8f, -5.4f), Vec3(1.0f, 1.85f, -5.0f), paint);
    for (const float x : {-0.9f, 0.9f}) {
        kit.Rod(Vec3(x, 0.05f, -1.6f), Vec3(x, 0.05f, 1.8f), 0.06f, 4, Palette::kIron);
        // The struts lean in from 0.9 at the skid to 0.63 and end at 0.55, just inside the belly,
        // which starts at 0.5.
        for (const float z : {-0.9f, 0.8f})
            kit.Rod(Vec3(x, 0.05f, z), Vec3(x * 0.7f, 0.55f, z), 0.04f, 3, Palette::kIron);
    }
    if (camera) kit.Icosphere(Vec3(0, 0.3f, 1.7f), Vec3(0.25f), Palette::kInk, 0, 0, false);
}

void MainRotor(MeshKit& kit) {
    // With the pivot at 2.75, the hub's foot at -0.05 lands on the engine housing's top at 2.7.
    kit.Cylinder(Vec3(0, -0.05f, 0), 0.18f, 0.2f, 6, Palette::kIron, Palette::kIron);
    for (int i = 0; i < 4; ++i)
        kit.With(glm::rotate(Mat4(1), static_cast<float>(i) * kPi / 2, kUp),
                 [&] { kit.Box(Vec3(-0.14f, 0.05f, 0.15f), Vec3(0.14f, 0.1f, 5.0f), Palette::kInk); });
}

void TailRotor(MeshKit& kit) {
    // A box runs through the axle from -0.8 to 0.8, so two of them make four blades, whereas
    // MainRotor's boxes start at the hub and need four turns.
    for (int i = 0; i < 2; ++i)
        kit.With(glm::rotate(Mat4(1), static_cast<float>(i) * kPi / 2, Vec3(1, 0, 0)),
                 [&] { kit.Box(Vec3(-0.04f, -0.8f, -0.07f), Vec3(0.04f, 0.8f, 0.07f), Palette::kInk); });
}

// The height of the envelope's axis. Its radius is 3.2, so its underside hangs at 4.3.
constexpr float kEnvelopeHeight = 7.5f;
// Zeppelin builds the arms and pods to these points and AircraftDesigns takes them as pivots, so
// pods and blades move together.
constexpr std::array kPropellers{Vec3(-1.5f, 1.0f, -1.6f), Vec3(1.5f, 1.0f, -1.6f)};

/// An airship over its gondola, which stands on the ground at the origin.
void Zeppelin(MeshKit& kit) {
    const Color skin = Color::Hex(0xE8E4F0), fin = Color::Hex(0xCF4B57);
    kit.Icosphere(Vec3(0, kEnvelopeHeight, 0), Vec3(3.2f, 3.2f, 10.5f), skin);
    kit.Box(Vec3(-3.25f, kEnvelopeHeight - 0.3f, -2.0f), Vec3(3.25f, kEnvelopeHeight + 0.3f, 2.0f), fin);
    // Four fins at the tail.
    for (int i = 0; i < 4; ++i)
        kit.With(glm::rotate(glm::translate(Mat4(1), Vec3(0, kEnvelopeHeight, 0)), static_cast<float>(i) * kPi / 2,
                             Vec3(0, 0, 1)),
                 [&] {
                     // One fin pointing up from the envelope's axis, which the four quarter turns
                     // about z repeat. Its front corner at 1.8 is buried in the skin, whose radius
                     // there is about 2.4.
                     const Vec3 a(0, 1.8f, -7.0f), b(0, 4.2f, -10.6f), c(0, 1.2f, -10.2f);
                     kit.Triangle(a, b, c, Vec3(1, 0, 0), fin);
                     kit.Triangle(a, b, c, Vec3(-1, 0, 0), fin);
                 });
    // The gondola and the engines' pods either side of it.
    kit.Box(Vec3(-0.9f, 0, -2.5f), Vec3(0.9f, 1.8f, 2.5f), Palette::kTrim);
    kit.Loft(Vec2(-0.92f, -2.2f), Vec2(0.92f, 2.52f), std::array{Vec2(0, 0.8f), Vec2(0, 1.5f)}, Palette::kGlassLow);
    // Ends at 4.5, which is 0.2 inside the envelope, so the gondola hangs from it without a gap.
    kit.Rod(Vec3(0, 1.8f, 0), Vec3(0, kEnvelopeHeight - 3.0f, 0), 0.2f, 4, Palette::kIron);
    for (const Vec3& at : kPropellers) {
        kit.Rod(Vec3(0, at.y, at.z), at, 0.06f, 3, Palette::kIron);
        // The pod stops 0.05 behind the pivot. The blades are 0.03 thick to either side of it, so
        // they turn just in front of the pod.
        kit.Box(at - Vec3(0.25f, 0.25f, 0.9f), at + Vec3(0.25f, 0.25f, -0.05f), fin);
    }
}

void Propeller(MeshKit& kit) {
    for (int i = 0; i < 3; ++i)
        kit.With(glm::rotate(Mat4(1), static_cast<float>(i) * 2 * kPi / 3, Vec3(0, 0, 1)),
                 [&] { kit.Box(Vec3(-0.06f, 0.05f, -0.03f), Vec3(0.06f, 0.7f, 0.03f), Palette::kInk); });
}

// --- The fleet ---

/// One vehicle's look together with the faces of its body.
struct Design {
    // Body and AddTo go by the name in look.body and use the first design that has it, so designs
    // that share a name have to draw the same shape.
    VehicleLook look;
    std::function<void(MeshKit&)> shapes;
};

std::string Style(int style) { return std::to_string(style); }

// style indexes the tables directly and has to be 0 to 3; Fleet checks it and AllDesigns counts
// through just these. The result is 17 designs, nine cars and eight special vehicles.
std::vector<Design> RoadDesigns(int style) {
    const auto& paint = kPaint[static_cast<std::size_t>(style)];
    const auto& shapes = kCarShapes[static_cast<std::size_t>(style)];
    std::vector<Design> designs;
    // Three colours of each of the city's three shapes.
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        for (std::size_t colour = 0; colour < 3; ++colour) {
            const CarShape s = shapes[shape];
            // Steps of two through five paints: the shapes take 0, 1, 2, then 2, 3, 4, then 4, 0,
            // 1, so every paint of the city is used.
            const Color body = paint[(shape * 2 + colour) % paint.size()];
            // In style 1 the roof is cream whatever the body's colour.
            const Color roof = style == 1 ? paint[2] : body;
            // The numbers are style, shape and colour, as in vehicles/Car_1_2_0.
            const std::string path =
                "vehicles/Car_" + Style(style) + "_" + std::to_string(shape) + "_" + std::to_string(colour);
            // [=] copies s, body and roof into the function. It runs after this loop is over, when
            // references to them would be dangling.
            designs.push_back({CarLook("REGULAR", path, s), [=](MeshKit& kit) { CarBody(kit, s, body, roof); }});
        }
    }
    // Just style 1 has a first shape with fenders, so its taxi keeps that shape and the other
    // cities share the sedan.
    const CarShape taxiShape = shapes[0].fenders ? shapes[0] : kSedan;
    const Color taxiPaint = style == 2 ? Color::Hex(0x3E9C78) : Color::Hex(0xFFC83A);
    designs.push_back({CarLook("TAXI", "vehicles/Taxi_" + Style(style), taxiShape),
                       [=](MeshKit& kit) { Taxi(kit, taxiShape, taxiPaint); }});
    designs.push_back({{.kind = "BUS",
                        .body = "vehicles/Bus_" + Style(style),
                        .parts = Wheels(kBusHalfWidth - 0.15f, 3.8f, -3.8f, true),
                        .eye = Vec3(-0.6f, 2.2f, kBusHalfLength - 0.5f)},
                       [style](MeshKit& kit) { Bus(kit, style); }});
    // The name has no style in it, and neither have those of the police car, the ambulance, the
    // fire truck and the television van: each looks the same in every city.
    designs.push_back({{.kind = "SCOOLBUS",
                        .body = "vehicles/SchoolBus",
                        .parts = Wheels(1.1f, 4.1f, -3.4f, true),
                        .eye = Vec3(-0.55f, 2.1f, 3.3f)},
                       SchoolBus});
    designs.push_back({CarLook("POLICE", "vehicles/Police", kSedan), Police});
    designs.push_back({CarLook("AMBULANCE", "vehicles/Ambulance", kCabVan), Ambulance});
    designs.push_back({{.kind = "FIREDEP",
                        .body = "vehicles/FireTruck",
                        .parts = Wheels(1.05f, 3.0f, -2.8f, true),
                        .eye = Vec3(-0.5f, 2.0f, 3.2f)},
                       FireTruck});
    const Color cream = style == 2 ? Color::Hex(0xA5E0C2) : Color::Hex(0xFFD3E2);
    designs.push_back({CarLook("ICECREAM", "vehicles/IceCreamVan_" + Style(style), kCabVan),
                       [=](MeshKit& kit) { IceCreamVan(kit, cream); }});
    designs.push_back({CarLook("TV", "vehicles/TvVan", kCabVan), TvVan});
    return designs;
}

// Rail and water vehicles are the same in every city that has them.
std::vector<Design> RailAndWaterDesigns() {
    // No parts are listed, so nothing on these bodies turns. The sailing boat's eye is at x 0.55
    // because the sails lie in the plane x = 0.
    return {
        {{.kind = "TRAM", .body = "vehicles/Tram", .eye = Vec3(-0.5f, 2.0f, 6.2f)}, Tram},
        {{.kind = "TRAIN", .body = "vehicles/Train", .eye = Vec3(-0.6f, 2.6f, 7.6f)}, Train},
        {{.kind = "SAILBOAT", .body = "vehicles/Boat_Sail", .eye = Vec3(0.55f, 1.7f, -1.8f)}, SailBoat},
        {{.kind = "YACHT", .body = "vehicles/Yacht", .eye = Vec3(0, 4.1f, -0.2f)}, Yacht},
    };
}

std::vector<Design> AircraftDesigns() {
    // Both helicopters carry the same two rotors. The main one turns about the vertical; the tail
    // rotor leaves the axis at its default, as the wheels do.
    const std::vector<TurningPart> rotors{{.mesh = "vehicles/Heli_Rotor", .pivot = kMainRotor, .axis = kUp},
                                          {.mesh = "vehicles/Heli_TailRotor", .pivot = kTailRotor}};
    std::vector<TurningPart> propellers;
    for (const Vec3& at : kPropellers)
        propellers.push_back({.mesh = "vehicles/Zeppelin_Propeller", .pivot = at, .axis = Vec3(0, 0, 1)});
    const Vec3 pilot(0.35f, 1.6f, 1.5f);
    return {
        {{.kind = "NEWS", .body = "vehicles/Heli_News", .parts = rotors, .eye = pilot},
         [](MeshKit& kit) { Helicopter(kit, Color::Hex(0x3A62C8), Palette::kWhite, true); }},
        {{.kind = "SERVICE", .body = "vehicles/Heli_Service", .parts = rotors, .eye = pilot},
         [](MeshKit& kit) { Helicopter(kit, Color::Hex(0xF07A2A), Palette::kWhite, false); }},
        {{.kind = "ZEPPELIN", .body = "vehicles/Zeppelin", .parts = propellers, .eye = Vec3(0, 1.2f, 1.9f)}, Zeppelin},
    };
}

std::vector<Design> AllDesigns() {
    // The list comes to 4 * 17 + 4 + 3 = 75 designs, the vehicles without a style in their name
    // four times over. Style 0 goes first, so its copies are the ones Body finds and AddTo keeps.
    std::vector<Design> all;
    for (int style = 0; style < 4; ++style)
        for (Design& design : RoadDesigns(style)) all.push_back(std::move(design));
    // The vector returned by more() lives until the inner loop ends, so its designs can be moved
    // out instead of copied.
    for (auto* more : {RailAndWaterDesigns, AircraftDesigns})
        for (Design& design : more()) all.push_back(std::move(design));
    return all;
}

// Takes the list by value and keeps just the looks; the drawing functions are dropped with it.
std::vector<VehicleLook> Looks(std::vector<Design> designs) {
    std::vector<VehicleLook> looks;
    looks.reserve(designs.size());
    for (Design& design : designs) looks.push_back(std::move(design.look));
    return looks;
}

}  // namespace

std::vector<VehicleLook> VehicleMaker::Fleet(int style) {
    // Has to come before RoadDesigns, which uses the number as an index: -1 turned into
    // std::size_t would be huge.
    if (style < 0 || style > 3) throw std::invalid_argument("no city style " + std::to_string(style));
    std::vector<Design> designs = RoadDesigns(style);
    for (Design& design : RailAndWaterDesigns()) designs.push_back(std::move(design));
    return Looks(std::move(designs));
}

std::vector<VehicleLook> VehicleMaker::Aircraft() { return Looks(AircraftDesigns()); }

// Builds the whole list of designs on each call and searches it, so a loop over many bodies is
// costly. The names of wheels, rotors, propellers and the motor boat are not in that list and
// throw as well. When it throws this way, nothing has been drawn into the kit.
void VehicleMaker::Body(const std::string& body, MeshKit& kit) {
    for (const Design& design : AllDesigns())
        if (design.look.body == body) return design.shapes(kit);
    throw std::invalid_argument("no vehicle body " + body);
}

void VehicleMaker::AddTo(Catalogue& catalogue) {
    std::set<std::string> added;
    // insert reports whether the name was new, so a body shared by the cities is added once, which
    // leaves 60 of the 75. The shapes can be moved out because the list is not used again.
    for (Design& design : AllDesigns())
        if (added.insert(design.look.body).second) catalogue.Add(design.look.body, std::move(design.shapes));
    catalogue.Add(kWheel, [](MeshKit& kit) { WheelShape(kit, kCarWheel, kCarTyre); });
    catalogue.Add(kBigWheelMesh, [](MeshKit& kit) { WheelShape(kit, kBigWheel, kBigTyre); });
    // AircraftDesigns repeats these three names, and both places have to agree, or a look would
    // name a mesh that is not registered here.
    catalogue.Add("vehicles/Heli_Rotor", MainRotor);
    catalogue.Add("vehicles/Heli_TailRotor", TailRotor);
    catalogue.Add("vehicles/Zeppelin_Propeller", Propeller);
    // The motor boat moored in harbours; it does not take to the water lanes.
    catalogue.Add("vehicles/Boat_Motor", MotorBoat);
}

}  // namespace mw::models
