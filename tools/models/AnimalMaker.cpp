/*
 * Builds low-poly four-legged animals out of a handful of measurements. A Build gives sizes and
 * colours; Assemble turns it into eight jointed parts and then has MakeClip sample each ClipShape
 * into keyframes for those joints. The Joint values tie the two halves together, being both the
 * indices of the parts and the targets of the channels. AnimalMaker finds the Build by name in
 * kKinds and offers each animal to the catalogue as a callable that assembles it.
 */
#include "AnimalMaker.h"

#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "Catalogue.h"
#include "MeshKit.h"
#include "Palette.h"

namespace mw::models {
namespace {

constexpr float kPi = 3.14159265f;

// Must keep the order in which Assemble adds its parts, since these values serve as part indices
// for parents and channels. kJoints is the number of parts, not a joint.
enum Joint { kBody, kNeck, kHead, kLegFL, kLegFR, kLegBL, kLegBR, kTail, kJoints };

/// A four-legged animal's build, in metres, facing +z; the body's origin is between the hips and shoulders.
struct Build {
    float hip = 0.5f;     // height of the body's middle
    float length = 0.8f;  // of the body
    float girth = 0.4f;   // height and width of the body
    float leg = 0.4f;
    float head = 0.3f;
    Color coat;
    Color belly;
    Color hoof;
    /// What sets one animal apart: horns, a beard, floppy ears, a collar.
    std::function<void(MeshKit&, const Build&)> headExtra;
};

/// Where the joints are at one moment, in degrees (pitch x, turn y, roll z), and the body's rise.
struct Pose {
    float rise = 0;
    Vec3 body{0}, neck{0}, legFL{0}, legFR{0}, legBL{0}, legBR{0}, tail{0};
};

struct ClipShape {
    const char* name;
    float length;
    std::function<Pose(float)> pose;  // from the clip's share 0 to 1
};

// One full sine wave as u goes from 0 to 1. The phase is a share of a turn, so 0.25 starts at the
// crest.
float Swing(float u, float phase = 0) { return std::sin(2 * kPi * (u + phase)); }

// Inside the clips u is multiplied by whole numbers only, so that each wave closes at the loop's
// end; a factor of 1.5 would make the joint jump.
std::vector<ClipShape> ClipShapes(const Build& build) {
    // How far the body sinks to lie down. For the goat 0.75 - 0.55 * 0.45 = 0.5025, which leaves
    // the body's middle 0.2475 m up, slightly less than its radius of 0.275, so the belly presses
    // into the ground.
    const float fold = build.hip - build.girth * 0.45f;
    return {
        {"Idle", 3.0f,
         [](float u) {
             return Pose{.rise = 0.01f * Swing(u),
                         .neck = {-4 * Swing(u), 14 * Swing(u, 0.3f), 0},
                         .tail = {0, 25 * Swing(u * 3), 0}};
         }},
        {"Eat", 2.0f,
         [](float u) {
             // Head down in the grass, nibbling.
             return Pose{.body = {4, 0, 0},
                         .neck = {62 + 6 * Swing(u * 4), 0, 0},
                         .legFL = {-6, 0, 0},
                         .legFR = {-6, 0, 0},
                         .tail = {0, 15 * Swing(u * 2), 0}};
         }},
        {"Walk", 0.9f,
         [](float u) {
             // Legs on a diagonal share a sign and swing together, the other two against them. At
             // u = 0.25 s is 1, so FL and BR stand at 28 degrees while FR and BL stand at -28.
             const float s = Swing(u);
             return Pose{.rise = 0.02f * std::abs(Swing(u * 2, 0.25f)),
                         .neck = {4 * Swing(u * 2), 0, 0},
                         .legFL = {28 * s, 0, 0},
                         .legFR = {-28 * s, 0, 0},
                         .legBL = {-28 * s, 0, 0},
                         .legBR = {28 * s, 0, 0},
                         .tail = {0, 20 * s, 0}};
         }},
        {"Rest", 4.0f,
         [fold](float u) {
             // Lying down with the legs tucked under, the head up and looking about now and then.
             return Pose{.rise = -fold,
                         .neck = {-6, 20 * Swing(u, 0.1f), 0},
                         .legFL = {-90, 0, 0},
                         .legFR = {-90, 0, 0},
                         .legBL = {90, 0, 0},
                         .legBR = {90, 0, 0},
                         .tail = {30, 0, 0}};
         }},
    };
}

/// Rolls about z, then pitches about x (positive tips the front down), then turns about y.
Vec4 Turn(Vec3 degrees) {
    // The rightmost factor acts first. A leg hangs along -y, so a positive pitch swings its foot
    // towards -z: in Rest the back legs at 90 point behind the animal and the front legs at -90
    // point ahead.
    const Quat q = glm::angleAxis(glm::radians(degrees.y), kUp) *
                   glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0)) *
                   glm::angleAxis(glm::radians(degrees.z), Vec3(0, 0, 1));
    return {q.x, q.y, q.z, q.w};
}

// Samples the pose at 17 evenly spaced keys. With 16 steps a wave of u * 4 still gets its crests,
// as Eat's neck goes 62, 68, 62, 56, but one of u * 8 would be sampled at its zeros alone and
// vanish.
Clip MakeClip(const ClipShape& shape, const Build& build) {
    constexpr int kKeys = 16;
    Clip clip{.name = shape.name, .loop = true};
    // Pairs each moving joint with its field in Pose. The head has no entry, so it just follows
    // the neck.
    const std::array<std::pair<int, Vec3 Pose::*>, 7> turns{{{kBody, &Pose::body},
                                                             {kNeck, &Pose::neck},
                                                             {kLegFL, &Pose::legFL},
                                                             {kLegFR, &Pose::legFR},
                                                             {kLegBL, &Pose::legBL},
                                                             {kLegBR, &Pose::legBR},
                                                             {kTail, &Pose::tail}}};
    // Channel i belongs to turns[i] and the translation comes last; the key loop relies on both,
    // through the shared index and back().
    for (const auto& [joint, field] : turns) clip.channels.push_back({.part = joint});
    clip.channels.push_back({.part = kBody, .path = Channel::Path::Translation});
    for (int key = 0; key <= kKeys; ++key) {
        const float u = static_cast<float>(key) / kKeys;
        // A loop ends where it began, so that it joins without a jump.
        const Pose pose = shape.pose(key == kKeys ? 0.0f : u);
        for (std::size_t i = 0; i < turns.size(); ++i) {
            clip.channels[i].times.push_back(u * shape.length);
            clip.channels[i].values.push_back(Turn(pose.*turns[i].second));
        }
        clip.channels.back().times.push_back(u * shape.length);
        // The full height and not the rise alone, matching the pivot that Assemble gives the body.
        // The last 0 only fills the Vec4.
        clip.channels.back().values.emplace_back(0, build.hip + pose.rise, 0, 0);
    }
    return clip;
}

Model Assemble(const Build& b) {
    Model model;
    // Returns a pointer into the vector of parts, good only while that vector does not reallocate.
    // Pivots are relative to the parent part; -1 marks the root.
    const auto part = [&](const std::string& name, Vec3 pivot, int parent) {
        model.parts.push_back({.name = name, .pivot = pivot, .parent = parent});
        return &model.parts.back().mesh;
    };
    // Room for all eight parts up front, so that adding one does not move the meshes that earlier
    // pointers refer to.
    model.parts.reserve(kJoints);
    // This girth is a radius, half of b.girth. The leg cylinders below go back to the full
    // b.girth, so the two are not interchangeable.
    const float half = b.length / 2, girth = b.girth / 2;
    MeshKit* body = part("Body", Vec3(0, b.hip, 0), -1);
    body->Icosphere(Vec3(0), Vec3(girth, girth, half), b.coat);
    // Reaches down to -0.35 - 0.7 = -1.05 radii, just past the coat's -1, so the belly colour
    // shows underneath but stays hidden inside at the sides.
    body->Icosphere(Vec3(0, -girth * 0.35f, 0), Vec3(girth * 0.8f, girth * 0.7f, half * 0.85f), b.belly);
    part("Neck", Vec3(0, girth * 0.5f, half * 0.85f), kBody)
        ->Cylinder(Vec3(0), girth * 0.45f, b.head * 0.9f, 6, b.coat, b.coat, girth * 0.35f);
    // The pivot sits at the top of the neck, whose cylinder is b.head * 0.9 long; change both
    // together or the head comes off.
    MeshKit* head = part("Head", Vec3(0, b.head * 0.9f, 0), kNeck);
    head->Icosphere(Vec3(0, b.head * 0.2f, b.head * 0.25f), Vec3(b.head * 0.42f, b.head * 0.45f, b.head * 0.6f),
                    b.coat);
    head->Icosphere(Vec3(0, b.head * 0.05f, b.head * 0.75f), Vec3(b.head * 0.28f, b.head * 0.25f, b.head * 0.25f),
                    b.belly);
    for (const float x : {-1.0f, 1.0f}) {
        head->Icosphere(Vec3(x * b.head * 0.25f, b.head * 0.38f, b.head * 0.62f), Vec3(b.head * 0.08f), Palette::kWhite,
                        0, 0, false);
        // The pupil's front lies at 0.69 + 0.045 = 0.735 heads and the white's at 0.70, so it
        // pokes out instead of being swallowed.
        head->Icosphere(Vec3(x * b.head * 0.26f, b.head * 0.38f, b.head * 0.69f), Vec3(b.head * 0.045f),
                        Color::Hex(0x2A2233), 0, 0, false);
    }
    if (b.headExtra) b.headExtra(*head, b);
    const auto leg = [&](const char* name, float x, float z) {
        MeshKit* kit = part(name, Vec3(x * girth * 0.55f, -girth * 0.3f, z * half * 0.65f), kBody);
        const float length = b.leg + girth * 0.3f;
        // Starts at the foot and grows up to the pivot at 0, so that the leg turns about its top
        // end.
        kit->Cylinder(Vec3(0, -length, 0), b.girth * 0.12f, length, 6, b.coat, b.coat, b.girth * 0.16f);
        kit->Cylinder(Vec3(0, -length, 0), b.girth * 0.13f, 0.06f, 6, b.hoof, b.hoof);
    };
    leg("LegFL", -1, 1);
    leg("LegFR", 1, 1);
    leg("LegBL", -1, -1);
    leg("LegBR", 1, -1);
    part("Tail", Vec3(0, girth * 0.5f, -half * 0.95f), kBody)
        ->Cylinder(Vec3(0), girth * 0.12f, girth * 0.7f, 5, b.coat, b.coat, girth * 0.04f);
    for (const ClipShape& shape : ClipShapes(b)) model.clips.push_back(MakeClip(shape, b));
    return model;
}

// A little bigger than life, as the people are, so that they read from the city camera.
Build Goat() {
    Build b{.hip = 0.75f, .length = 1.1f, .girth = 0.55f, .leg = 0.5f, .head = 0.42f};
    b.coat = Color::Hex(0xF2EEE4);
    b.belly = Color::Hex(0xE2D9C6);
    b.hoof = Color::Hex(0x4A3A30);
    // Takes its sizes from the build passed in, since the local b is gone by the time this runs.
    // Everything scales with the head: at 0.42 m the horns start 0.231 m above the head's origin
    // and end at 0.42 m, leaning outwards and back.
    b.headExtra = [](MeshKit& kit, const Build& build) {
        const float h = build.head;
        const Color horn = Color::Hex(0x9C8468);
        for (const float x : {-1.0f, 1.0f}) {
            kit.Rod(Vec3(x * h * 0.18f, h * 0.55f, h * 0.15f), Vec3(x * h * 0.32f, h * 1.0f, -h * 0.2f), h * 0.07f, 5,
                    horn);
            kit.Box(Vec3(x * h * 0.38f - h * 0.12f, h * 0.3f, h * 0.05f),
                    Vec3(x * h * 0.38f + h * 0.12f, h * 0.38f, h * 0.3f), build.belly);
        }
        // The beard.
        kit.Cylinder(Vec3(0, -h * 0.45f, h * 0.7f), h * 0.08f, h * 0.3f, 5, Color::Hex(0xD8CFBC), Color::Hex(0xD8CFBC),
                     h * 0.02f);
    };
    return b;
}

Build Dog() {
    Build b{.hip = 0.5f, .length = 0.8f, .girth = 0.4f, .leg = 0.32f, .head = 0.36f};
    b.coat = Color::Hex(0xC88A4A);
    b.belly = Color::Hex(0xF2DDBA);
    b.hoof = Color::Hex(0x6B4226);
    b.headExtra = [](MeshKit& kit, const Build& build) {
        const float h = build.head;
        const Color ear = Color::Hex(0x6B4226);
        for (const float x : {-1.0f, 1.0f})
            kit.Box(Vec3(x * h * 0.42f - h * 0.1f, -h * 0.1f, h * 0.05f),
                    Vec3(x * h * 0.42f + h * 0.1f, h * 0.5f, h * 0.3f), ear);
        // The muzzle's front is at 0.75 + 0.25 = 1 head, so the nose is centred right at its tip.
        kit.Icosphere(Vec3(0, h * 0.12f, h * 1.0f), Vec3(h * 0.1f), Color::Hex(0x2A2233), 0, 0, false);
        // A red collar: a dog looking for a home, not a stray.
        kit.Cylinder(Vec3(0, -h * 0.35f, 0), h * 0.34f, h * 0.1f, 8, Palette::kRed, Palette::kRed);
    };
    return b;
}

struct Kind {
    const char* name;
    Build (*build)();
};

// The one list of animals: names, lookup and catalogue all read it, so a new animal needs a build
// function and a row here.
constexpr std::array<Kind, 2> kKinds{{{"Goat", &Goat}, {"Dog", &Dog}}};

}  // namespace

std::vector<std::string> AnimalMaker::Animals() {
    std::vector<std::string> names;
    for (const Kind& kind : kKinds) names.emplace_back(kind.name);
    return names;
}

// Names must match exactly, capitals included. Each call assembles a fresh model with its clips.
Model AnimalMaker::Animal(const std::string& name) {
    for (const Kind& kind : kKinds)
        if (name == kind.name) return Assemble(kind.build());
    throw std::runtime_error("no such animal: " + name);
}

void AnimalMaker::AddTo(Catalogue& catalogue) {
    // The callable keeps its own copy of the name, because the list being looped over is a
    // temporary.
    for (const std::string& name : Animals()) catalogue.Add("animals/" + name, [name] { return Animal(name); });
}

}  // namespace mw::models
