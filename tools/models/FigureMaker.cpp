/*
 * Builds jointed people with their animation clips, and hats of a single part, from boxes,
 * cylinders and other simple solids. Civilian or Professional turns a figure's name into a Look;
 * Assemble makes ten parts from it in the order of Joint and adds the same clips to each figure.
 * MakeClip samples pose functions into keys that refer to parts by their Joint number, so the
 * enum, the order in Assemble and the channels must stay in step. Hats come from a table of shape
 * functions looked up by name. AddTo registers both kinds as functions that do their work when
 * called.
 */
#include "FigureMaker.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "Catalogue.h"
#include "MeshKit.h"
#include "Palette.h"
#include "Random.h"

namespace mw::models {
namespace {

constexpr float kPi = 3.14159265f;

// Proportions: a chunky 1.8 m figure with a big head, so that it reads from the city camera.
constexpr float kHipHeight = 0.8f;
// Both the top of the torso's box and the height of the neck joint over the hips. With short hair
// the figure stands 0.8 + 0.55 + 0.42 = 1.77 m tall.
constexpr float kTorso = 0.55f;
// Height of the arm joints over the hips. An arm reaches 0.04 above its joint, to 0.54, and so
// stays just below the torso's top at 0.55.
constexpr float kShoulder = 0.5f;
// The skull's box ends 0.04 below this, at 0.36, and hair and most headgear are placed from it.
// Eyes, nose and mouth have heights of their own in plain numbers and do not follow a change here.
constexpr float kHead = 0.4f;
constexpr float kArm = 0.55f;

// The joints, in the order of the file's parts. Hips carry the rest; the neck carries both heads.
enum Joint { kHips, kBody, kNakedBody, kNeck, kHeadPart, kBadHead, kArmL, kArmR, kLegL, kLegR, kJoints };

// Civilian goes through these in steps of 5. As 5 and 6 share no factor, six variants in a row get
// six different skins; a list whose length is a multiple of 5 would give them all the same one.
constexpr std::array<Color, 6> kSkins{Color::Hex(0xFFD9B8), Color::Hex(0xF2C094), Color::Hex(0xD99A6C),
                                      Color::Hex(0xB0734A), Color::Hex(0x8A5634), Color::Hex(0xFFE4CF)};
// The last entry is left out of the general round in Civilian, so a new colour for everyone
// belongs before it. Professional takes entries 2 and 5 by number, and putting a colour ahead of
// those changes the nurse and the doctor.
constexpr std::array<Color, 7> kHairs{Color::Hex(0x3B2A22), Color::Hex(0x6B4226), Color::Hex(0xE3B55B),
                                      Color::Hex(0xB8502E), Color::Hex(0x1E1A24), Color::Hex(0xC9C3CC),
                                      Color::Hex(0x8C5AA8)};
// Civilian goes through these in steps of 3, which shares no factor with 10, so ten variants in a
// row wear ten different shirts.
constexpr std::array<Color, 10> kShirts{
    Palette::kRed,        Palette::kBlue,       Color::Hex(0x2FA6A0), Color::Hex(0xF2A23C), Color::Hex(0xFFD970),
    Color::Hex(0xF9A3A8), Color::Hex(0xA5E0C2), Color::Hex(0x9A6FD0), Color::Hex(0x7CCB45), Color::Hex(0xFFF0D2)};
constexpr std::array<Color, 5> kTrousers{Color::Hex(0x3D5A96), Color::Hex(0x38305A), Color::Hex(0xB79A6A),
                                         Color::Hex(0x6C6F80), Color::Hex(0x4E7A52)};
constexpr Color kShoe = Color::Hex(0x3A2E3A);
constexpr Color kEye = Color::Hex(0x2A2233);
constexpr Color kMouth = Color::Hex(0xB5434A);

// HairShape has one case for each style and no default: a style added here without a case there
// leaves the head without hair.
enum class Hair { Short, Long, Bun, Bald, Spiky };

/// What a figure wears and looks like; `head` and `body` add what sets a profession apart.
struct Look {
    // The defaults make a complete figure by themselves, so a profession sets only what differs
    // from them.
    Color skin = kSkins[0];
    Color hair = kHairs[0];
    Hair hairStyle = Hair::Short;
    Color shirt = kShirts[0];
    Color trousers = kTrousers[0];
    Color shoes = kShoe;
    /// Sleeves to the wrist, or short ones with bare forearms.
    bool longSleeves = true;
    // Kept apart from the shirt so that a vest can go over another colour. Changing the shirt
    // alone leaves the sleeves as they were.
    Color sleeves = kShirts[0];
    /// A skirt, dress or coat hanging from the hips down to this far below them; 0 for none.
    float skirt = 0;
    Color skirtColor = kShirts[0];
    /// Shorts: bare legs below the knee.
    bool shorts = false;
    /// The head's part name: a name with a hat word in it tells the game that the head wears one already.
    std::string headName = "Head";
    // Runs after the face and hair, in the neck joint's space, and draws on top of them. May be
    // left empty.
    std::function<void(MeshKit&)> head;
    // Runs after the torso and skirt, in the hips' space, and goes on the clothed body only. May
    // be left empty.
    std::function<void(MeshKit&)> body;
};

// ---- Parts, each in its joint's space ----

void TorsoShape(MeshKit& kit, const Color& shirt, const Color& belt) {
    // The shirt ends at 0.08 and the belt takes over below it, 0.01 narrower on each side. The
    // same two boxes serve as the bare body, with skin for the shirt and an off-white for the
    // belt.
    kit.Box(Vec3(-0.2f, 0.08f, -0.12f), Vec3(0.2f, kTorso, 0.12f), shirt);
    kit.Box(Vec3(-0.19f, -0.02f, -0.115f), Vec3(0.19f, 0.08f, 0.115f), belt);
}

// Starts this length below the hips and ends 0.02 above them, within the belt, so that no gap
// opens at the waist. It belongs to the body's mesh: it turns with the hips and does not follow
// the swing of the legs.
void SkirtShape(MeshKit& kit, float length, const Color& color) {
    kit.Cylinder(Vec3(0, -length, 0), 0.27f, length + 0.02f, 6, color, color, 0.2f);
}

// Both heads use this, so the face stays the same under the bad haircut. The skull's front lies at
// z = 0.16, and the features stand out from it by 0.005 (mouth) to 0.04 (nose). Whatever is to
// cover the eyes must reach past z = 0.17.
void FaceShape(MeshKit& kit, const Color& skin) {
    kit.Box(Vec3(-0.17f, 0.02f, -0.16f), Vec3(0.17f, kHead - 0.04f, 0.16f), skin);
    // Neck below, a nose, eyes and a smile on the front.
    kit.Box(Vec3(-0.06f, -0.04f, -0.05f), Vec3(0.06f, 0.03f, 0.05f), Palette::Shade(skin, 0.9f));
    kit.Box(Vec3(-0.025f, 0.13f, 0.16f), Vec3(0.025f, 0.19f, 0.2f), Palette::Shade(skin, 0.92f));
    for (const float x : {-0.075f, 0.075f})
        kit.Box(Vec3(x - 0.025f, 0.2f, 0.16f), Vec3(x + 0.025f, 0.26f, 0.17f), kEye);
    kit.Box(Vec3(-0.05f, 0.09f, 0.16f), Vec3(0.05f, 0.11f, 0.165f), kMouth);
}

void HairShape(MeshKit& kit, Hair style, const Color& hair) {
    // The skull's top, 0.36. The caps of hair begin below it and end above it, and at 0.18 or more
    // to each side they lie outside the skull's 0.17, so that the two never share a plane and
    // flicker.
    const float top = kHead - 0.04f;
    switch (style) {
        // Only a fringe round the back of the head, from 0.14 to 0.24; the crown stays bare skin.
        case Hair::Bald: kit.Box(Vec3(-0.18f, 0.14f, -0.17f), Vec3(0.18f, 0.24f, -0.05f), hair); return;
        case Hair::Short:
            kit.Box(Vec3(-0.18f, top - 0.08f, -0.17f), Vec3(0.18f, top + 0.06f, 0.17f), hair);
            kit.Box(Vec3(-0.18f, 0.14f, -0.17f), Vec3(0.18f, top, -0.08f), hair);
            return;
        case Hair::Spiky:
            kit.Box(Vec3(-0.18f, top - 0.06f, -0.17f), Vec3(0.18f, top + 0.03f, 0.17f), hair);
            // Four spikes in a row at x = -0.12, -0.04, 0.04 and 0.12, standing on the top of the
            // cap.
            for (int i = 0; i < 4; ++i) {
                const float x = -0.12f + 0.08f * static_cast<float>(i);
                kit.Cylinder(Vec3(x, top + 0.03f, 0), 0.05f, 0.1f, 4, hair, hair, 0);
            }
            return;
        case Hair::Long:
        case Hair::Bun:
            // Long hair and the bun share these blocks and differ in their lower edges. The back
            // falls to -0.12, below the neck joint, for long hair and stops at 0.12 for the bun;
            // the sides stop at 0 and 0.16.
            kit.Box(Vec3(-0.185f, top - 0.1f, -0.175f), Vec3(0.185f, top + 0.06f, 0.175f), hair);
            kit.Box(Vec3(-0.19f, style == Hair::Long ? -0.12f : 0.12f, -0.18f), Vec3(0.19f, top, -0.06f), hair);
            kit.Box(Vec3(-0.19f, style == Hair::Long ? 0.0f : 0.16f, -0.06f), Vec3(-0.17f, top, 0.12f), hair);
            kit.Box(Vec3(0.17f, style == Hair::Long ? 0.0f : 0.16f, -0.06f), Vec3(0.19f, top, 0.12f), hair);
            if (style == Hair::Bun) kit.Icosphere(Vec3(0, top + 0.06f, -0.12f), Vec3(0.09f), hair, 0, 0, false);
            return;
    }
}

/// The same for both arms, so that the two share a mesh.
void ArmShape(MeshKit& kit, const Look& look) {
    // The joint is at the shoulder and the arm hangs down to -0.55. The last 0.1 is the hand, so a
    // long sleeve ends at -0.45. A short one ends at -0.22, and bare forearm fills the stretch
    // down to the hand.
    const float sleeveEnd = look.longSleeves ? -kArm + 0.1f : -0.22f;
    kit.Box(Vec3(-0.055f, sleeveEnd, -0.055f), Vec3(0.055f, 0.04f, 0.055f), look.sleeves);
    if (!look.longSleeves) kit.Box(Vec3(-0.045f, -kArm + 0.1f, -0.045f), Vec3(0.045f, sleeveEnd, 0.045f), look.skin);
    kit.Box(Vec3(-0.05f, -kArm, -0.05f), Vec3(0.05f, -kArm + 0.1f, 0.05f), look.skin);
}

void LegShape(MeshKit& kit, const Look& look) {
    // -0.8 * 0.45 = -0.36. There is no joint here: it only marks where shorts end and the bare leg
    // begins.
    const float knee = -kHipHeight * 0.45f;
    kit.Box(Vec3(-0.07f, look.shorts ? knee : -kHipHeight + 0.08f, -0.07f), Vec3(0.07f, 0.02f, 0.07f), look.trousers);
    if (look.shorts) kit.Box(Vec3(-0.055f, -kHipHeight + 0.08f, -0.055f), Vec3(0.055f, knee, 0.055f), look.skin);
    // The sole lies at -0.8, which with the hips' joint at 0.8 puts it on the ground at y = 0. The
    // shoe reaches further towards +z, the figure's front.
    kit.Box(Vec3(-0.075f, -kHipHeight, -0.08f), Vec3(0.075f, -kHipHeight + 0.08f, 0.12f), look.shoes);
}

// ---- Clips ----

/// Where the joints are at one moment: turns in degrees (pitch x, turn y, roll z) and the hips' rise.
struct Pose {
    // Added to the standing height of the hips, so 0 means standing and a negative value sinks the
    // whole figure.
    float rise = 0;
    // A joint that a clip does not mention stays at zero turn, and MakeClip still writes keys for
    // it.
    Vec3 hips{0}, neck{0}, armL{0}, armR{0}, legL{0}, legR{0};
};

struct ClipShape {
    const char* name;
    float length;
    // A looping clip's pose function is never asked for the share 1, since MakeClip closes the
    // loop with the pose at 0; that of a clip played once is.
    bool loop;
    std::function<Pose(float)> pose;  // from the clip's share 0 to 1
};

float Swing(float u, float phase = 0) { return std::sin(2 * kPi * (u + phase)); }

// The signs follow Turn: a negative pitch swings an arm or leg forwards. A negative roll moves the
// left arm away from the body and a positive one the right arm, which is why the two sides often
// carry opposite rolls.
std::vector<ClipShape> ClipShapes() {
    return {
        {"Running", 0.6f, true,
         [](float u) {
             // Arms and legs take the same sine with opposite signs, so the left arm goes forward
             // as the left leg goes back. The extra -10 holds the arms ahead of the body: they
             // range from -65 to 45 degrees.
             const float s = Swing(u);
             return Pose{.rise = 0.05f * std::abs(Swing(u * 2, 0.25f)),
                         .hips = {12, 0, 0},
                         .neck = {-8, 0, 0},
                         .armL = {-55 * s - 10, 0, -8},
                         .armR = {55 * s - 10, 0, 8},
                         .legL = {50 * s, 0, 0},
                         .legR = {-50 * s, 0, 0}};
         }},
        {"Texting", 2.0f, true,
         [](float u) {
             // Four taps in a clip of sixteen key steps leave four steps to a tap, and the keys
             // fall on 0, 4, 0 and -4 degrees. At eight taps each key would fall on a zero of the
             // sine and the movement would vanish.
             const float tap = 4 * Swing(u * 4);
             return Pose{.rise = 0.005f * Swing(u),
                         .neck = {28, 0, 0},
                         .armL = {-70 + tap, 0, 22},
                         .armR = {-70 - tap, 0, -22},
                         .legL = {0, 0, -2},
                         .legR = {0, 0, 2}};
         }},
        {"Waving", 1.0f, true,
         [](float u) {
             // 150 degrees out from hanging puts the hand above the shoulder. The wave sweeps
             // between 128 and 172 and so stays short of 180, where the arm would point straight
             // up.
             return Pose{.neck = {0, 10, 6 * Swing(u)}, .armL = {0, 0, -4}, .armR = {0, 0, 150 + 22 * Swing(u)}};
         }},
        {"Walking", 1.0f, true,
         [](float u) {
             const float s = Swing(u);
             return Pose{.rise = 0.025f * std::abs(Swing(u * 2, 0.25f)),
                         .hips = {3, 4 * s, 0},
                         .armL = {-28 * s, 0, -5},
                         .armR = {28 * s, 0, 5},
                         .legL = {30 * s, 0, 0},
                         .legR = {-30 * s, 0, 0}};
         }},
        {"Idle", 3.0f, true,
         [](float u) {
             // The head's turn runs a fifth of a cycle ahead of the breathing, so the clip begins
             // with the head at 12 * sin(72 degrees), about 11.4. That does no harm to the loop,
             // as its last key has the same value.
             const float breath = Swing(u);
             return Pose{.rise = 0.008f * breath,
                         .neck = {2 * breath, 12 * Swing(u, 0.2f), 0},
                         .armL = {3 * breath, 0, -5},
                         .armR = {-3 * breath, 0, 5}};
         }},
        {"Interact", 1.2f, true,
         [](float u) {
             // The maximum cuts off the lower half of the sine. In the first half of the clip the
             // arms go from -60 to -25 degrees and back, and in the second they hold still: a
             // stroke, then a pause.
             const float hit = 35 * std::max(0.0f, Swing(u));
             return Pose{.rise = -0.02f * std::max(0.0f, Swing(u)),
                         .hips = {8, 0, 0},
                         .neck = {18, 0, 0},
                         .armL = {-60 + hit, 0, 10},
                         .armR = {-60 + hit, 0, -10},
                         .legL = {-8, 0, 0},
                         .legR = {8, 0, 0}};
         }},
        {"Falling", 1.0f, false,
         [](float u) {
             // Over backwards, arms flung up, and lying flat on the back from three quarters on.
             const float k = std::min(1.0f, u / 0.75f);
             // k grows evenly and its square starts slowly and gathers speed, as a fall does. At u
             // = 0.375, k is 0.5 but this only 0.25: the arms have made half their way while the
             // hips have tipped 22.5 of their 90 degrees.
             const float fall = k * k;
             // At the end the rise is -0.66, which leaves the hips 0.14 above the ground, a little
             // more than the 0.12 from the middle of the torso to its back.
             return Pose{.rise = -(kHipHeight - 0.14f) * fall,
                         .hips = {-90 * fall, 0, 0},
                         .neck = {-15 * fall, 0, 0},
                         .armL = {-150 * k, 0, -20 * k},
                         .armR = {-150 * k, 0, 20 * k},
                         .legL = {-70 * fall, 0, -8 * k},
                         .legR = {-80 * fall, 0, 8 * k}};
         }},
        {"ZombieIdle", 2.5f, true,
         [](float u) {
             // Arms near -90 degrees are stretched straight ahead; the opposite signs of the sway
             // make one sink as the other lifts. The head never comes upright: its roll stays
             // between 22 and 34 degrees.
             const float sway = Swing(u);
             return Pose{.rise = 0.01f * sway,
                         .hips = {6, 0, 5 * sway},
                         .neck = {14, 0, 28 + 6 * sway},
                         .armL = {-88 + 5 * sway, 0, 4},
                         .armR = {-84 - 5 * sway, 0, -4}};
         }},
        {"ZombieDumbWalk", 1.6f, true,
         [](float u) {
             const float s = Swing(u);
             // The absolute value peaks twice in a cycle, at u = 0.25 and 0.75, so the body heaves
             // up once for each step, when the legs are furthest apart.
             return Pose{.rise = 0.03f * std::abs(s),
                         .hips = {10, 6 * s, 9 * s},
                         .neck = {16, 0, 25 - 8 * s},
                         .armL = {-90 + 8 * s, 0, 3},
                         .armR = {-86 - 8 * s, 0, -3},
                         .legL = {18 * s, 0, -4},
                         .legR = {-18 * s, 0, 4}};
         }},
    };
}

/// Rolls about z, then pitches about x (positive tips the front down), then turns about y, as the engine's
/// angles go.
Vec4 Turn(Vec3 degrees) {
    // A product of quaternions acts from right to left, so the roll on the right comes first.
    // Another order would change each pose that turns a joint about more than one axis.
    const Quat q = glm::angleAxis(glm::radians(degrees.y), kUp) * glm::angleAxis(glm::radians(degrees.x), kRight) *
                   glm::angleAxis(glm::radians(degrees.z), kForward);
    // The vector part first and w last, written out by member so that the order does not hang on
    // how glm stores or constructs a quaternion.
    return {q.x, q.y, q.z, q.w};
}

// Samples the pose function at 17 even moments and writes a turn for each of six joints and a
// position for the hips. The bodies and heads get no channel of their own, as they only go along
// with the hips and the neck.
Clip MakeClip(const ClipShape& shape) {
    constexpr int kKeys = 16;
    Clip clip{.name = shape.name, .loop = shape.loop};
    // Pairs each joint with the field of Pose that turns it. A place in this array is also the
    // place of its channel in the clip, which the loops below rely on.
    const std::array<std::pair<int, Vec3 Pose::*>, 6> turns{{{kHips, &Pose::hips},
                                                             {kNeck, &Pose::neck},
                                                             {kArmL, &Pose::armL},
                                                             {kArmR, &Pose::armR},
                                                             {kLegL, &Pose::legL},
                                                             {kLegR, &Pose::legR}}};
    for (const auto& [joint, field] : turns) clip.channels.push_back({.part = joint});
    // Comes after the six turns, because the keys for the hips' position are written to the last
    // channel.
    clip.channels.push_back({.part = kHips, .path = Channel::Path::Translation});
    // Both ends are included, so sixteen steps make seventeen keys. For the running clip of 0.6 s
    // they lie 0.0375 s apart.
    for (int key = 0; key <= kKeys; ++key) {
        const float u = static_cast<float>(key) / kKeys;
        // A loop ends where it began, so that it joins without a jump.
        const Pose pose = shape.pose(shape.loop && key == kKeys ? 0.0f : u);
        for (std::size_t i = 0; i < turns.size(); ++i) {
            // The time comes from u even where the pose was taken at 0, so a loop's closing key
            // stands at the clip's full length and the times keep rising.
            clip.channels[i].times.push_back(u * shape.length);
            clip.channels[i].values.push_back(Turn(pose.*turns[i].second));
        }
        clip.channels.back().times.push_back(u * shape.length);
        // The hips' whole height and not an offset. It repeats the height of the pivot that
        // Assemble gives them, so that a rise of 0 leaves the figure standing where it was built.
        clip.channels.back().values.emplace_back(0, kHipHeight + pose.rise, 0, 0);
    }
    return clip;
}

// ---- Figures ----

Model Assemble(const Look& look) {
    // The parts must be added in the order of Joint, since parents and channels name them by
    // index. Pivots are relative to the parent: the neck's 0.55 over the hips' 0.8 puts it 1.35
    // above the ground.
    Model model;
    // Adds a part and returns a pointer to its mesh inside the model's vector, which holds only as
    // long as the vector does not move its elements.
    const auto part = [&](const std::string& name, Vec3 pivot, int parent, bool hidden = false) {
        model.parts.push_back({.name = name, .pivot = pivot, .parent = parent, .hidden = hidden});
        return &model.parts.back().mesh;
    };
    // Room for all ten parts at once, so that adding one does not move the others and leave
    // earlier mesh pointers dangling.
    model.parts.reserve(kJoints);
    part("Hips", Vec3(0, kHipHeight, 0), -1);
    MeshKit* body = part("Body", Vec3(0), kHips);
    TorsoShape(*body, look.shirt, Palette::Shade(look.trousers, 0.8f));
    if (look.skirt > 0) SkirtShape(*body, look.skirt, look.skirtColor);
    if (look.body) look.body(*body);
    // Hidden at first. It has the same pivot and parent as the clothed body and can take its place
    // without any other change.
    MeshKit* naked = part("NakedBody", Vec3(0), kHips, true);
    TorsoShape(*naked, look.skin, Color::Hex(0xF4F4F8));
    part("Neck", Vec3(0, kTorso, 0), kHips);
    // The name changes with the headgear, but the index stays kHeadPart; code that goes by the
    // index is not touched by it.
    MeshKit* head = part(look.headName, Vec3(0), kNeck);
    FaceShape(*head, look.skin);
    HairShape(*head, look.hairStyle, look.hair);
    if (look.head) look.head(*head);
    // The bad haircut: a lopsided tuft and a shaved side, whatever the hair was.
    MeshKit* bad = part("BadHead", Vec3(0), kNeck, true);
    FaceShape(*bad, look.skin);
    bad->Box(Vec3(-0.18f, kHead - 0.12f, -0.17f), Vec3(0.02f, kHead + 0.02f, 0.17f), look.hair);
    bad->Cylinder(Vec3(-0.1f, kHead + 0.02f, 0.05f), 0.07f, 0.16f, 4, look.hair, look.hair, 0.0f);
    bad->Box(Vec3(0.1f, kHead - 0.06f, -0.05f), Vec3(0.18f, kHead - 0.02f, 0.05f), look.hair);
    // At 0.26 from the middle, an arm 0.055 wide to each side begins at 0.205, just clear of the
    // torso's 0.2.
    ArmShape(*part("ArmL", Vec3(-0.26f, kShoulder, 0), kHips), look);
    ArmShape(*part("ArmR", Vec3(0.26f, kShoulder, 0), kHips), look);
    // Legs 0.14 wide with their joints 0.1 from the middle leave a gap of 0.06 between them.
    LegShape(*part("LegL", Vec3(-0.1f, 0, 0), kHips), look);
    LegShape(*part("LegR", Vec3(0.1f, 0, 0), kHips), look);
    // All figures have the same joints, so each can carry the full set of clips, the zombie's
    // among them.
    for (const ClipShape& shape : ClipShapes()) model.clips.push_back(MakeClip(shape));
    return model;
}

/// Everyday people: colours, hair and clothes from the variant, women with long hair or a bun and often a skirt.
Look Civilian(bool male, int variant) {
    // Depends on the kind and variant alone, so a name gives the same seed on each run. The eight
    // men take 1000 to 1119 and the eight women 2000 to 2119, and the two never meet.
    const std::uint64_t seed = (male ? 1000u : 2000u) + static_cast<std::uint64_t>(variant) * 17u;
    Look look;
    // Skins and hairs go round their lists, so that neighbouring variants never look alike; the violet hair is one
    // woman's.
    const auto v = static_cast<std::size_t>(variant);
    // Men begin at entry 0 and go 0, 5, 4, 3, while women begin at 2 and go 2, 1, 0, 5. After six
    // variants the round starts again, so variant 6 has the skin of variant 0.
    look.skin = kSkins[(v * 5 + (male ? 0 : 2)) % kSkins.size()];
    // Reads as (male or not variant 5) ? the round : the last entry. Steps of 4 through six
    // colours touch three of them: men get entries 1, 5, 3 in turn and women 0, 4, 2.
    look.hair = male || variant != 5 ? kHairs[(v * 4 + (male ? 1 : 0)) % (kHairs.size() - 1)] : kHairs.back();
    look.shirt = kShirts[static_cast<std::size_t>((variant * 3 + (male ? 0 : 5)) % kShirts.size())];
    // The only choice here drawn from the seed; the rest is arithmetic on the variant, so
    // neighbours may well wear the same trousers.
    look.trousers = kTrousers[static_cast<std::size_t>(Random::Below(seed + 2, kTrousers.size()))];
    look.sleeves = look.shirt;
    // Variants 1, 4 and 7 have short sleeves, men and women alike.
    look.longSleeves = variant % 3 != 1;
    if (male) {
        constexpr std::array<Hair, 4> styles{Hair::Short, Hair::Spiky, Hair::Short, Hair::Bald};
        look.hairStyle = styles[static_cast<std::size_t>(variant) % styles.size()];
        look.shorts = variant == 5;
        if (variant == 6) {
            // A cap turned forward.
            look.headName = "Head_cap";
            // The colour is captured by value, because the function runs in Assemble after this
            // one has returned. For variant 6 the index is (6 + 4) % 10 = 0, while the shirt is 18
            // % 10 = 8, so cap and shirt differ.
            look.head = [color = kShirts[(static_cast<std::size_t>(variant) + 4) % kShirts.size()]](MeshKit& kit) {
                kit.Box(Vec3(-0.19f, kHead - 0.06f, -0.18f), Vec3(0.19f, kHead + 0.06f, 0.18f), color);
                kit.Box(Vec3(-0.15f, kHead - 0.06f, 0.18f), Vec3(0.15f, kHead - 0.03f, 0.32f), color);
            };
        }
    } else {
        look.hairStyle = variant % 2 == 0 ? Hair::Long : Hair::Bun;
        // Variants 2 and 5 wear trousers alone; 0, 3 and 6 get the short skirt and 1, 4 and 7 the
        // longer one.
        if (variant % 3 != 2) {
            look.skirt = variant % 3 == 0 ? 0.35f : 0.5f;
            // Never the shirt's colour: the two would match only if 4 * variant left 3 when
            // divided by 10, and an even number cannot. Variant 3, for one, has skirt 23 % 10 = 3
            // and shirt 14 % 10 = 4.
            look.skirtColor = kShirts[static_cast<std::size_t>(variant * 7 + 2) % kShirts.size()];
        }
        if (variant == 7) {
            look.headName = "Head_beret";
            look.head = [](MeshKit& kit) {
                kit.Cylinder(Vec3(0.02f, kHead + 0.0f, 0), 0.2f, 0.07f, 8, Palette::kRed, Palette::kRed, 0.16f);
            };
        }
    }
    return look;
}

// A band, a crown above it and a peak to the front. The height counts from kHead, and short hair
// reaches 0.02 above that, so the crown needs more than 0.02 to cover it.
void Cap(MeshKit& kit, const Color& color, const Color& band, float height) {
    kit.Box(Vec3(-0.19f, kHead - 0.08f, -0.18f), Vec3(0.19f, kHead - 0.02f, 0.18f), band);
    kit.Box(Vec3(-0.2f, kHead - 0.02f, -0.19f), Vec3(0.2f, kHead + height, 0.19f), color);
    kit.Box(Vec3(-0.16f, kHead - 0.07f, 0.18f), Vec3(0.16f, kHead - 0.04f, 0.3f), band);
}

void Brim(MeshKit& kit, const Color& color, float radius, float height, const Color& crown) {
    // The brim runs from 0.35 to 0.38 and the crown begins exactly there. The corner of short
    // hair, at 0.18 by 0.17, lies 0.248 from the axis, just inside the crown's 0.26 at the base.
    kit.Cylinder(Vec3(0, kHead - 0.05f, 0), radius, 0.03f, 8, color, color);
    // Wide enough over the hair's corners.
    kit.Cylinder(Vec3(0, kHead - 0.02f, 0), 0.26f, height, 8, crown, crown, 0.21f);
}

Look Professional(const std::string& name) {
    Look look;
    std::uint64_t seed = 0;
    // Mixes the name into a number so that each profession keeps its skin from run to run. The
    // cast to unsigned char gives the same value whether or not char is signed, and overflow
    // simply wraps.
    for (const char c : name) seed = seed * 131 + static_cast<unsigned char>(c);
    // Chosen before the branches, because some of them read the skin (the runner's sleeves, the
    // nun's hair) and the zombie replaces it.
    look.skin = kSkins[static_cast<std::size_t>(Random::Below(seed, kSkins.size()))];
    // Sets the sleeves along with the shirt, so a branch that wants other sleeves must set them
    // after this call.
    const auto dress = [&](Color shirt, Color trousers) {
        look.shirt = look.sleeves = shirt;
        look.trousers = trousers;
    };
    if (name == "doctor") {
        // A long white coat over teal scrubs, a stethoscope and a head mirror.
        dress(Palette::kWhite, Color::Hex(0x2FA6A0));
        look.skirt = 0.42f;
        look.skirtColor = Palette::kWhite;
        look.hair = kHairs[5];
        look.body = [](MeshKit& kit) {
            // The layers are stacked outwards: the scrubs' panel fills z = 0.12 to 0.125 on the
            // coat's front, and the next piece starts at 0.125.
            kit.Box(Vec3(-0.07f, 0.2f, 0.12f), Vec3(0.07f, kTorso, 0.125f), Color::Hex(0x2FA6A0));
            kit.Box(Vec3(-0.09f, 0.18f, 0.125f), Vec3(0.09f, 0.22f, 0.135f), Palette::kIron);
        };
        look.head = [](MeshKit& kit) {
            kit.Box(Vec3(-0.18f, 0.28f, -0.175f), Vec3(0.18f, 0.31f, 0.175f), Palette::kIron);
            kit.Cylinder(Vec3(0.0f, 0.3f, 0.17f), 0.06f, 0.02f, 6, Palette::kConcrete, Color::Hex(0xE4E6EE));
        };
    } else if (name == "nurse") {
        dress(Color::Hex(0xFFD3E0), Palette::kWhite);
        look.skirt = 0.45f;
        look.skirtColor = Color::Hex(0xFFD3E0);
        look.longSleeves = false;
        look.hairStyle = Hair::Bun;
        look.hair = kHairs[2];
        look.headName = "Head_nurse";
        look.head = [](MeshKit& kit) {
            kit.Box(Vec3(-0.14f, kHead - 0.04f, -0.06f), Vec3(0.14f, kHead + 0.1f, 0.08f), Palette::kWhite);
            // Two crossing bars make the red cross, each 0.005 proud of the cap's front at z =
            // 0.08.
            kit.Box(Vec3(-0.02f, kHead + 0.01f, 0.08f), Vec3(0.02f, kHead + 0.09f, 0.085f), Palette::kRed);
            kit.Box(Vec3(-0.045f, kHead + 0.035f, 0.08f), Vec3(0.045f, kHead + 0.065f, 0.085f), Palette::kRed);
        };
    } else if (name == "police") {
        dress(Color::Hex(0x2F5FC4), Color::Hex(0x1F2E5C));
        look.headName = "Head_police";
        look.body = [](MeshKit& kit) { kit.Box(Vec3(0.06f, 0.38f, 0.12f), Vec3(0.14f, 0.46f, 0.13f), Palette::kGold); };
        look.head = [](MeshKit& kit) {
            Cap(kit, Color::Hex(0x1F2E5C), Palette::kIron, 0.1f);
            // Sits on the front of the crown that Cap has just drawn, which ends at z = 0.19.
            kit.Box(Vec3(-0.04f, kHead, 0.19f), Vec3(0.04f, kHead + 0.07f, 0.2f), Palette::kGold);
        };
    } else if (name == "worker_fire") {
        // Heavy coat with bright bands and the red helmet with its long back brim.
        dress(Color::Hex(0x3A3A46), Color::Hex(0x3A3A46));
        look.body = [](MeshKit& kit) {
            // A box right round the torso, 0.005 wider on each side, so that the band shows from
            // the front, sides and back.
            kit.Box(Vec3(-0.205f, 0.22f, -0.125f), Vec3(0.205f, 0.28f, 0.125f), Color::Hex(0xF2E14C));
        };
        look.headName = "Head_worker";
        look.head = [](MeshKit& kit) {
            kit.Icosphere(Vec3(0, kHead - 0.02f, 0), Vec3(0.22f, 0.14f, 0.22f), Color::Hex(0xE23B34), 0, 0, false);
            kit.Box(Vec3(-0.2f, kHead - 0.08f, -0.3f), Vec3(0.2f, kHead - 0.04f, 0.0f), Color::Hex(0xB82E28));
            kit.Box(Vec3(-0.05f, kHead + 0.02f, 0.19f), Vec3(0.05f, kHead + 0.1f, 0.21f), Palette::kGold);
        };
    } else if (name == "bandit") {
        // Stripes, a beanie and the mask over the eyes.
        dress(Palette::kWhite, Palette::kInk);
        look.body = [](MeshKit& kit) {
            // Stripes start at 0.14, 0.24, 0.34 and 0.44; the last ends at 0.49, below the torso's
            // top at 0.55. Each is 0.005 larger than the shirt, which shows white between them.
            for (int i = 0; i < 4; ++i) {
                const float y = 0.14f + 0.1f * static_cast<float>(i);
                kit.Box(Vec3(-0.205f, y, -0.125f), Vec3(0.205f, y + 0.05f, 0.125f), Palette::kInk);
            }
        };
        look.sleeves = Palette::kInk;
        look.headName = "Head_bandit";
        look.head = [](MeshKit& kit) {
            // Reaches z = 0.175 and so buries the eyes of FaceShape, which end at 0.17; that is
            // why eyes are drawn again further out. Its lower edge at 0.19 is the nose's upper
            // edge, so the nose stays free.
            kit.Box(Vec3(-0.175f, 0.19f, -0.165f), Vec3(0.175f, 0.27f, 0.175f), Palette::kInk);
            // Eye holes, and the eyes in them.
            for (const float x : {-0.075f, 0.075f}) {
                kit.Box(Vec3(x - 0.035f, 0.2f, 0.175f), Vec3(x + 0.035f, 0.26f, 0.18f), Palette::kWhite);
                kit.Box(Vec3(x - 0.015f, 0.21f, 0.18f), Vec3(x + 0.015f, 0.25f, 0.185f), kEye);
            }
            kit.Box(Vec3(-0.19f, kHead - 0.1f, -0.18f), Vec3(0.19f, kHead + 0.06f, 0.18f), Palette::kInk);
        };
    } else if (name == "santa") {
        dress(Color::Hex(0xE23B34), Color::Hex(0xE23B34));
        look.shoes = Palette::kInk;
        look.skirt = 0.2f;
        look.skirtColor = Color::Hex(0xE23B34);
        look.hair = Palette::kWhite;
        look.hairStyle = Hair::Bald;
        look.body = [](MeshKit& kit) {
            kit.Box(Vec3(-0.22f, 0.02f, -0.14f), Vec3(0.22f, 0.1f, 0.14f), Palette::kInk);
            kit.Box(Vec3(-0.05f, 0.03f, 0.14f), Vec3(0.05f, 0.09f, 0.15f), Palette::kGold);
            kit.Box(Vec3(-0.03f, 0.1f, 0.12f), Vec3(0.03f, kTorso, 0.13f), Palette::kWhite);
        };
        look.headName = "Head_santahat";
        look.head = [](MeshKit& kit) {
            kit.Icosphere(Vec3(0, 0.06f, 0.14f), Vec3(0.17f, 0.14f, 0.08f), Palette::kWhite, 0.1f, 7, false);
            kit.Box(Vec3(-0.19f, kHead - 0.06f, -0.18f), Vec3(0.19f, kHead + 0.02f, 0.18f), Palette::kWhite);
            // The cone starts on the white rim at 0.42 and ends at 0.68; the bobble is centred at
            // 0.7 and covers the tip.
            kit.Cylinder(Vec3(0, kHead + 0.02f, 0), 0.17f, 0.26f, 6, Color::Hex(0xE23B34), Color::Hex(0xE23B34), 0.03f);
            kit.Icosphere(Vec3(0, kHead + 0.3f, 0), Vec3(0.05f), Palette::kWhite, 0, 0, false);
        };
    } else if (name == "marathon_runner") {
        dress(Color::Hex(0xFFC21A), Palette::kBlue);
        look.longSleeves = false;
        // With skin-coloured short sleeves the whole arm looks bare, as under a sleeveless vest.
        look.sleeves = look.skin;
        look.shorts = true;
        look.shoes = Palette::kRed;
        look.hairStyle = Hair::Spiky;
        look.body = [](MeshKit& kit) {
            kit.Box(Vec3(-0.1f, 0.2f, 0.12f), Vec3(0.1f, 0.36f, 0.13f), Palette::kWhite);
            kit.Box(Vec3(-0.05f, 0.26f, 0.13f), Vec3(0.05f, 0.3f, 0.135f), Palette::kInk);
        };
        look.head = [](MeshKit& kit) {
            kit.Box(Vec3(-0.18f, 0.28f, -0.17f), Vec3(0.18f, 0.32f, 0.17f), Palette::kRed);
        };
    } else if (name == "farmer") {
        dress(Color::Hex(0xD8352F), Color::Hex(0x3D5A96));
        look.body = [](MeshKit& kit) {
            // Dungarees: the bib and the straps over a red shirt.
            kit.Box(Vec3(-0.14f, 0.08f, 0.12f), Vec3(0.14f, 0.36f, 0.13f), Color::Hex(0x3D5A96));
            // These are left edges of straps 0.03 wide: -0.12 to -0.09 and 0.09 to 0.12, a
            // mirrored pair.
            for (const float x : {-0.12f, 0.09f})
                kit.Box(Vec3(x, 0.36f, 0.12f), Vec3(x + 0.03f, kTorso, 0.13f), Color::Hex(0x3D5A96));
        };
        look.headName = "Head_farmer";
        look.head = [](MeshKit& kit) { Brim(kit, Color::Hex(0xE9CF93), 0.32f, 0.12f, Color::Hex(0xE9CF93)); };
    } else if (name == "butcher") {
        dress(Palette::kWhite, Palette::kInk);
        look.longSleeves = false;
        look.hairStyle = Hair::Bald;
        look.body = [](MeshKit& kit) {
            // The striped apron down to the knees.
            kit.Box(Vec3(-0.17f, -0.4f, 0.12f), Vec3(0.17f, 0.4f, 0.14f), Palette::kWhite);
            // Stripes begin at x = -0.15, -0.065, 0.02 and 0.105, and the last ends at 0.135,
            // inside the apron's edge at 0.17.
            for (int i = 0; i < 4; ++i) {
                const float x = -0.15f + 0.085f * static_cast<float>(i);
                kit.Box(Vec3(x, -0.4f, 0.14f), Vec3(x + 0.03f, 0.4f, 0.145f), Palette::kRed);
            }
        };
        look.headName = "Head_cap";
        look.head = [](MeshKit& kit) {
            kit.Cylinder(Vec3(0, kHead - 0.06f, 0), 0.19f, 0.14f, 8, Palette::kWhite, Palette::kWhite);
        };
    } else if (name == "nun") {
        dress(Palette::kInk, Palette::kInk);
        // 0.76 long, so the hem hangs 0.04 above the ground.
        look.skirt = kHipHeight - 0.04f;
        look.skirtColor = Palette::kInk;
        look.hairStyle = Hair::Bald;
        // Bald still draws a fringe at the back; in the skin's colour it does not stand out as
        // hair.
        look.hair = look.skin;
        look.body = [](MeshKit& kit) {
            kit.Box(Vec3(-0.12f, kTorso - 0.12f, 0.12f), Vec3(0.12f, kTorso, 0.13f), Palette::kWhite);
        };
        look.headName = "Head_veil";
        look.head = [](MeshKit& kit) {
            // The veil is four slabs, for the back, the two sides and the top, leaving the face
            // open. The white band comes last and reaches z = 0.175, 0.005 in front of the black
            // edge.
            kit.Box(Vec3(-0.2f, 0.0f, -0.2f), Vec3(0.2f, kHead + 0.04f, -0.06f), Palette::kInk);
            kit.Box(Vec3(-0.2f, 0.1f, -0.06f), Vec3(-0.17f, kHead + 0.04f, 0.17f), Palette::kInk);
            kit.Box(Vec3(0.17f, 0.1f, -0.06f), Vec3(0.2f, kHead + 0.04f, 0.17f), Palette::kInk);
            kit.Box(Vec3(-0.2f, kHead - 0.02f, -0.06f), Vec3(0.2f, kHead + 0.04f, 0.17f), Palette::kInk);
            kit.Box(Vec3(-0.17f, kHead - 0.06f, 0.16f), Vec3(0.17f, kHead - 0.02f, 0.175f), Palette::kWhite);
        };
    } else if (name == "M_minionWork") {
        // The builder: orange vest over a blue shirt, yellow hard hat.
        dress(Color::Hex(0xFF8A1F), Color::Hex(0x3D5A96));
        // Set after dress, which had made the sleeves orange like the vest.
        look.sleeves = Color::Hex(0x4C7BE0);
        look.shoes = Color::Hex(0x7A4A2A);
        look.body = [](MeshKit& kit) {
            kit.Box(Vec3(-0.205f, 0.26f, -0.125f), Vec3(0.205f, 0.3f, 0.125f), Color::Hex(0xE4E6EE));
        };
        look.headName = "Head_worker";
        look.head = [](MeshKit& kit) {
            kit.Icosphere(Vec3(0, kHead - 0.02f, 0), Vec3(0.2f, 0.13f, 0.2f), Color::Hex(0xFFC21A), 0, 0, false);
            kit.Box(Vec3(-0.14f, kHead - 0.06f, 0.16f), Vec3(0.14f, kHead - 0.03f, 0.28f), Color::Hex(0xFFC21A));
        };
    } else if (name == "M_minionFarm") {
        // The gardener: green dungarees, a straw hat with a flower.
        dress(Color::Hex(0xFFD970), Color::Hex(0x4E9A48));
        look.body = [](MeshKit& kit) {
            kit.Box(Vec3(-0.14f, 0.08f, 0.12f), Vec3(0.14f, 0.36f, 0.13f), Color::Hex(0x4E9A48));
        };
        look.headName = "Head_strawhat";
        look.head = [](MeshKit& kit) {
            Brim(kit, Color::Hex(0xF2D27A), 0.3f, 0.1f, Color::Hex(0xF2D27A));
            kit.Icosphere(Vec3(0.15f, kHead + 0.05f, 0.1f), Vec3(0.05f), Color::Hex(0xFFB0C6), 0, 0, false);
        };
    } else if (name == "zombie") {
        // The quest's zombie: grey-green skin, rags of a shirt with a hole, one trouser leg torn short.
        look.skin = Color::Hex(0x9DBF86);
        dress(Color::Hex(0x7A7F8C), Color::Hex(0x4B4A5E));
        look.longSleeves = false;
        look.hair = Color::Hex(0x4A4A3A);
        look.hairStyle = Hair::Spiky;
        look.body = [](MeshKit& kit) {
            // The hole in the shirt is a patch in the skin's colour. The function captures
            // nothing, so the colour is written out again and must be changed together with
            // look.skin.
            kit.Box(Vec3(-0.06f, 0.2f, 0.12f), Vec3(0.06f, 0.3f, 0.13f), Color::Hex(0x9DBF86));
            kit.Box(Vec3(0.08f, 0.38f, 0.12f), Vec3(0.14f, 0.42f, 0.13f), Color::Hex(0xB5434A));
        };
        look.head = [](MeshKit& kit) {
            // A dark patch over the lower two thirds of one eye: it covers y = 0.2 to 0.24 of an
            // eye that goes up to 0.26.
            kit.Box(Vec3(-0.14f, 0.2f, 0.17f), Vec3(-0.04f, 0.24f, 0.18f), Color::Hex(0x5C3A4A));
        };
    } else {
        // A name that matches no branch stops here and does not become a default figure, so a name
        // added to Figures needs a branch above.
        throw std::runtime_error("no such figure: " + name);
    }
    return look;
}

// ---- Hats: each stands on the top of a head at its origin, about as wide as the head ----

const std::map<std::string, std::function<void(MeshKit&)>>& HatShapes() {
    // Built at the first call and kept, so the returned reference and the iterators that Hat takes
    // from it stay valid.
    static const std::map<std::string, std::function<void(MeshKit&)>> shapes{
        {"m_CactusHat01",
         [](MeshKit& kit) {
             const Color green = Color::Hex(0x5DAE4A), pot = Color::Hex(0xD9774A);
             kit.Cylinder(Vec3(0), 0.16f, 0.1f, 8, pot, Palette::Shade(pot, 0.8f), 0.19f);
             kit.Cylinder(Vec3(0, 0.1f, 0), 0.08f, 0.34f, 6, green, green, 0.06f);
             // Each arm is two upright pieces side by side from the same height, a short one next
             // to the stem and a taller one outside it, which together look like a bent branch.
             kit.Cylinder(Vec3(0.06f, 0.2f, 0), 0.04f, 0.08f, 5, green, green);
             kit.Cylinder(Vec3(0.12f, 0.2f, 0), 0.04f, 0.12f, 5, green, green);
             kit.Cylinder(Vec3(-0.06f, 0.26f, 0), 0.035f, 0.06f, 5, green, green);
             kit.Cylinder(Vec3(-0.11f, 0.26f, 0), 0.035f, 0.1f, 5, green, green);
             kit.Icosphere(Vec3(0, 0.46f, 0), Vec3(0.04f), Color::Hex(0xFF6FA0), 0, 0, false);
         }},
        {"m_Bunnyears01",
         [](MeshKit& kit) {
             const Color white = Palette::kWhite, pink = Color::Hex(0xFFB0C6);
             kit.Box(Vec3(-0.2f, -0.06f, -0.03f), Vec3(0.2f, 0.02f, 0.03f), pink);
             for (const float x : {-0.09f, 0.09f}) {
                 // The angle takes its sign from x, so the two ears mirror each other; 0.09 * 2.5
                 // is 0.225 radians, about 13 degrees.
                 kit.With(glm::rotate(glm::translate(Mat4(1), Vec3(x, 0, 0)), x * 2.5f, kForward), [&] {
                     kit.Box(Vec3(-0.05f, 0, -0.025f), Vec3(0.05f, 0.38f, 0.025f), white);
                     kit.Box(Vec3(-0.028f, 0.05f, 0.025f), Vec3(0.028f, 0.33f, 0.03f), pink);
                 });
             }
         }},
        {"m_SailorHat01",
         [](MeshKit& kit) {
             kit.Cylinder(Vec3(0), 0.22f, 0.1f, 10, Palette::kWhite, Palette::kWhite, 0.24f);
             kit.Cylinder(Vec3(0, 0.02f, 0), 0.225f, 0.04f, 10, Palette::kBlue, Palette::kBlue);
             kit.Cylinder(Vec3(0, 0.1f, 0), 0.24f, 0.03f, 10, Palette::kWhite, Palette::kWhite, 0.2f);
             kit.Icosphere(Vec3(0, 0.14f, 0), Vec3(0.035f), Palette::kRed, 0, 0, false);
         }},
        {"m_SharkHat01",
         [](MeshKit& kit) {
             const Color grey = Color::Hex(0x7D94B5), belly = Palette::kWhite;
             kit.Icosphere(Vec3(0, 0.08f, 0.02f), Vec3(0.21f, 0.15f, 0.28f), grey, 0, 0, false);
             kit.Box(Vec3(-0.16f, -0.02f, 0.12f), Vec3(0.16f, 0.04f, 0.26f), belly);
             // Five teeth at x = -0.12 to 0.12, 0.06 apart.
             for (int i = 0; i < 5; ++i) {
                 const float x = -0.12f + 0.06f * static_cast<float>(i);
                 kit.Cylinder(Vec3(x, 0.04f, 0.24f), 0.025f, 0.05f, 3, belly, belly, 0);
             }
             for (const float x : {-0.13f, 0.13f})
                 kit.Box(Vec3(x - 0.02f, 0.12f, 0.2f), Vec3(x + 0.02f, 0.16f, 0.24f), Palette::kInk);
             // The turn is about the hat's origin and not the fin's foot, so it moves the fin as
             // well as tilting it: the foot at y = 0.18, z = -0.08 ends up near y = 0.142, z =
             // -0.137.
             kit.With(glm::rotate(Mat4(1), -0.35f, kRight),
                      [&] { kit.Cylinder(Vec3(0, 0.18f, -0.08f), 0.08f, 0.2f, 3, grey, grey, 0); });
         }},
        {"m_ToyWinderHat01",
         [](MeshKit& kit) {
             const Color gold = Palette::kGold;
             kit.Cylinder(Vec3(0), 0.08f, 0.05f, 8, Palette::Shade(gold, 0.8f), gold);
             kit.Rod(Vec3(0, 0.05f, 0), Vec3(0, 0.2f, 0), 0.025f, 6, gold);
             for (const float x : {-0.11f, 0.11f}) {
                 const std::array<Vec2, 6> lobe{Vec2(-0.09f, 0), Vec2(-0.045f, 0.08f), Vec2(0.045f, 0.08f),
                                                Vec2(0.09f, 0),  Vec2(0.045f, -0.08f), Vec2(-0.045f, -0.08f)};
                 kit.With(glm::rotate(glm::translate(Mat4(1), Vec3(x, 0.26f, 0)), kPi / 2, kForward),
                          [&] { kit.Prism(lobe, -0.02f, 0.02f, gold, Palette::Shade(gold, 0.9f)); });
             }
         }},
        {"m_UmbrellaHat01",
         [](MeshKit& kit) {
             kit.Cylinder(Vec3(0), 0.2f, 0.05f, 8, Palette::kInk, Palette::kInk);
             kit.Rod(Vec3(0, 0.05f, 0), Vec3(0, 0.3f, 0), 0.015f, 4, Palette::kWood);
             // Twelve panels, red and white by turns.
             constexpr int kPanels = 12;
             for (int i = 0; i < kPanels; ++i) {
                 const float a = 2 * kPi * static_cast<float>(i) / kPanels,
                             b = 2 * kPi * static_cast<float>(i + 1) / kPanels;
                 const Vec3 tip(0, 0.42f, 0), p(0.45f * std::cos(a), 0.26f, 0.45f * std::sin(a)),
                     q(0.45f * std::cos(b), 0.26f, 0.45f * std::sin(b));
                 // The cross product may point either way depending on the order of the corners;
                 // flipping it when y is negative makes it point upwards.
                 const Vec3 out = glm::normalize(glm::cross(p - tip, q - tip));
                 const Vec3 up = out.y < 0 ? -out : out;
                 kit.Triangle(tip, p, q, up, i % 2 == 0 ? Palette::kRed : Palette::kWhite);
                 // The same panel again facing down and darker, so that the umbrella can also be
                 // seen from below.
                 kit.Triangle(tip, p, q, -up, Palette::Shade(i % 2 == 0 ? Palette::kRed : Palette::kWhite, 0.7f));
             }
         }},
        {"m_UnicornHat01",
         [](MeshKit& kit) {
             kit.Box(Vec3(-0.2f, -0.05f, -0.19f), Vec3(0.2f, 0.06f, 0.19f), Palette::kWhite);
             // A tall horn leaning forward a little, so that it shows from the city camera.
             kit.With(glm::rotate(Mat4(1), 0.2f, kRight),
                      [&] { kit.Cylinder(Vec3(0, 0.04f, 0.06f), 0.07f, 0.42f, 6, Palette::kGold, Palette::kGold, 0); });
             const std::array<Color, 4> mane{Color::Hex(0xFFB0C6), Color::Hex(0xC9A6F2), Color::Hex(0x9ADCF2),
                                             Color::Hex(0xFFF0A0)};
             // Four tufts from front to back, their front edges at z = 0.1, 0.01, -0.08 and -0.17.
             // Each is 0.02 lower than the one before and 0.04 behind it.
             for (std::size_t i = 0; i < mane.size(); ++i) {
                 const float z = 0.1f - 0.09f * static_cast<float>(i);
                 kit.Box(Vec3(-0.04f, 0.04f, z - 0.05f), Vec3(0.04f, 0.14f - 0.02f * static_cast<float>(i), z),
                         mane[i]);
             }
             for (const float x : {-0.14f, 0.14f})
                 kit.Cylinder(Vec3(x, 0.05f, -0.02f), 0.04f, 0.1f, 4, Palette::kWhite, Palette::kWhite, 0);
         }},
        {"m_VikingHelmet01",
         [](MeshKit& kit) {
             const Color steel = Color::Hex(0xA7AFC2), horn = Color::Hex(0xFFF3D6);
             kit.Cylinder(Vec3(0, -0.06f, 0), 0.215f, 0.08f, 10, Palette::kWood, Palette::kWood);
             kit.Icosphere(Vec3(0, 0.02f, 0), Vec3(0.21f, 0.2f, 0.21f), steel, 0, 0, false);
             for (const float side : {-1.0f, 1.0f}) {
                 // The shift stands outside the turn, so each horn turns about its own foot. One
                 // radian outwards brings the tip to about x = 0.38 and y = 0.21 on the right,
                 // mirrored on the left.
                 kit.With(glm::rotate(glm::translate(Mat4(1), Vec3(side * 0.18f, 0.08f, 0)), -side * 1.0f, kForward),
                          [&] { kit.Cylinder(Vec3(0), 0.05f, 0.24f, 5, horn, horn, 0); });
             }
         }},
        {"m_PirateHat01",
         [](MeshKit& kit) {
             const std::array<Vec2, 3> tricorn{Vec2(0, 0.3f), Vec2(0.3f, -0.2f), Vec2(-0.3f, -0.2f)};
             kit.Prism(tricorn, -0.04f, 0.02f, Palette::kInk, Palette::kInk);
             kit.Cylinder(Vec3(0, 0.02f, 0), 0.17f, 0.14f, 8, Palette::kInk, Palette::Shade(Palette::kInk, 1.3f),
                          0.13f);
             kit.Box(Vec3(-0.05f, 0.06f, 0.16f), Vec3(0.05f, 0.13f, 0.17f), Palette::kWhite);
             kit.Box(Vec3(-0.22f, -0.035f, 0.05f), Vec3(0.22f, -0.005f, 0.07f), Palette::kGold);
         }},
        {"m_Paperbag01",
         [](MeshKit& kit) {
             // Over the whole head, with eye holes and a crumpled top.
             const Color paper = Color::Hex(0xC99A62);
             // Reaches 0.46 below the origin, more than the head's 0.4, and at 0.22 by 0.2 it is
             // wider than any of the hairstyles.
             kit.Box(Vec3(-0.22f, -0.46f, -0.2f), Vec3(0.22f, 0.06f, 0.2f), paper, Palette::Shade(paper, 1.1f));
             for (const float x : {-0.08f, 0.08f})
                 kit.Box(Vec3(x - 0.04f, -0.22f, 0.2f), Vec3(x + 0.04f, -0.15f, 0.205f), Palette::kInk);
             kit.Box(Vec3(-0.07f, -0.33f, 0.2f), Vec3(0.07f, -0.3f, 0.205f), Palette::kInk);
             kit.Box(Vec3(-0.22f, 0.06f, -0.03f), Vec3(0.22f, 0.1f, 0.03f), Palette::Shade(paper, 0.9f));
         }},
        {"m_TinfoilHat01",
         [](MeshKit& kit) {
             const Color foil = Color::Hex(0xD9DEE8);
             // The cone ends at -0.04 + 0.36 = 0.32, inside the small ball centred at 0.33.
             kit.Cylinder(Vec3(0, -0.04f, 0), 0.21f, 0.36f, 7, foil, foil, 0.02f);
             kit.Icosphere(Vec3(0, 0.33f, 0), Vec3(0.04f), Color::Hex(0xB8C0CE), 0.2f, 3, false);
         }},
    };
    return shapes;
}

}  // namespace

// Sixteen civilians and thirteen professions. Figure must understand each name: the civilians by
// their prefix and number, the others by a branch in Professional.
std::vector<std::string> FigureMaker::Figures() {
    std::vector<std::string> names;
    for (const char* kind : {"male", "female"})
        for (int variant = 0; variant < 8; ++variant)
            names.push_back(std::string("civilian_") + kind + "_" + std::to_string(variant));
    for (const char* name : {"doctor", "nurse", "police", "worker_fire", "bandit", "santa", "marathon_runner", "farmer",
                             "butcher", "nun", "M_minionWork", "M_minionFarm", "zombie"})
        names.emplace_back(name);
    return names;
}

// Each name must be a key of HatShapes, or Hat throws when the entry is made. This list, and not
// the map's sorted order, sets the order in the catalogue.
std::vector<std::string> FigureMaker::Hats() {
    return {"m_CactusHat01",    "m_Bunnyears01",   "m_SailorHat01",  "m_SharkHat01",
            "m_ToyWinderHat01", "m_UmbrellaHat01", "m_UnicornHat01", "m_VikingHelmet01",
            "m_PirateHat01",    "m_Paperbag01",    "m_TinfoilHat01"};
}

std::vector<std::string> FigureMaker::ClipNames() {
    std::vector<std::string> names;
    // The names are copied into strings, so nothing refers to the temporary list once the loop is
    // over.
    for (const ClipShape& shape : ClipShapes()) names.emplace_back(shape.name);
    return names;
}

Model FigureMaker::Figure(const std::string& name) {
    // The prefix is 14 characters long and the rest is read as the variant; for women it is 16.
    // stoi throws if no number follows.
    if (name.starts_with("civilian_male_")) return Assemble(Civilian(true, std::stoi(name.substr(14))));
    if (name.starts_with("civilian_female_")) return Assemble(Civilian(false, std::stoi(name.substr(16))));
    return Assemble(Professional(name));
}

Model FigureMaker::Hat(const std::string& name) {
    const auto found = HatShapes().find(name);
    if (found == HatShapes().end()) throw std::runtime_error("no such hat: " + name);
    Model model;
    // The part has to exist before body() is asked for the mesh to draw into.
    model.parts.push_back({.name = name});
    found->second(model.body());
    return model;
}

void FigureMaker::AddTo(Catalogue& catalogue) {
    // The name is captured by value, as the list goes away after the loop while the function stays
    // in the catalogue. It takes no argument and returns a Model, which selects the first form of
    // Add.
    for (const std::string& name : Figures()) catalogue.Add("people/" + name, [name] { return Figure(name); });
    for (const std::string& name : Hats()) catalogue.Add("hats/" + name, [name] { return Hat(name); });
}

}  // namespace mw::models
