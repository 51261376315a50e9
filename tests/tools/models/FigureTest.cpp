/*
 * Tests animated figures from the file format up to the crowd on screen. The first tests write or
 * assemble small glTF files in memory, parse them into a Rig and follow one point of it through a
 * ClipPlayer. The fixture's tests load the real people and hats from the content folder, checking
 * their clips, parts and sizes, then drive an Animator by engine frames. The last test draws
 * crowds and compares the number of draw calls, for which it needs a GL context and installs the
 * renderer itself.
 */
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "FigureMaker.h"
#include "GlbWriter.h"
#include "HeadlessGl.h"
#include "engine/Engine.h"
#include "engine/core/Base64.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Rig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace mw {
namespace {

using models::FigureMaker;

// The order counts: the clips of every figure file are compared with this list as a whole, so a
// clip added, dropped or moved in the files must change here too.
const std::vector<std::string> kStates{"Running",  "Texting", "Waving",     "Walking",       "Idle",
                                       "Interact", "Falling", "ZombieIdle", "ZombieDumbWalk"};

/// An arm on a shoulder at (1, 2, 3) that turns a quarter about y over one second, written and read back.
std::shared_ptr<Rig> SwingingArm(bool loop) {
    // The parts are found by index: Shoulder is 0 and Arm, its child, is 1. The arm has no pivot
    // of its own and so sits on the shoulder.
    models::Model model;
    model.parts.push_back({.name = "Shoulder", .pivot = Vec3(1, 2, 3)});
    model.parts.push_back({.name = "Arm", .parent = 0, .hidden = true});
    model.parts[1].mesh.Box(Vec3(0, 0, 0), Vec3(0.1f, 0.1f, 1), kWhite);
    const Quat quarter = AngleAxis(90, kUp);
    // Both channels drive the shoulder and the arm only follows. The first turns it, with
    // quaternions as x, y, z, w; the second lifts it from y 2 to y 4, starting at the pivot so
    // that the clip begins in the rest pose.
    model.clips.push_back(
        {.name = "Swing",
         .loop = loop,
         .channels = {{.part = 0,
                       .times = {0, 1},
                       .values = {Vec4(0, 0, 0, 1), Vec4(quarter.x, quarter.y, quarter.z, quarter.w)}},
                      {.part = 0,
                       .path = models::Channel::Path::Translation,
                       .times = {0, 1},
                       .values = {Vec4(1, 2, 3, 0), Vec4(1, 4, 3, 0)}}}});
    return GltfLoader::ParseRig(models::GlbWriter::Write(model), "");
}

// Follows the far end of the arm, (0, 0, 1) in the arm's own space, through matrix 1. The last 1
// of the vector makes the translation count; at rest the result is (1, 2, 3) + (0, 0, 1) = (1, 2,
// 4).
Vec3 HandAt(const ClipPlayer& player) {
    std::vector<Mat4> matrices;
    player.ModelMatrices(matrices);
    return Vec3(matrices[1] * Vec4(0, 0, 1, 1));
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(RigTest, PartsKeepTheirPlacesAndClipsMoveThemInGameSpace) {
    const auto rig = SwingingArm(true);
    ASSERT_EQ(rig->parts.size(), 2u);
    EXPECT_EQ(rig->parts[1].parent, 0);
    EXPECT_TRUE(rig->parts[1].hidden);
    EXPECT_FALSE(rig->parts[0].hidden);
    ASSERT_EQ(rig->clips.size(), 1u);
    EXPECT_NEAR(rig->clips[0].length, 1, 1e-6f);
    // The arm's own mesh stays in its own space.
    EXPECT_NEAR(rig->parts[1].mesh->bounds().max.z, 1, 1e-5f);

    ClipPlayer player(rig);
    ExpectNear(HandAt(player), Vec3(1, 2, 4));  // at rest, before any clip
    ASSERT_TRUE(player.Play("Swing"));
    player.Advance(0.5f);
    // Halfway: an eighth turn about y carries +z towards +x, and the shoulder is halfway up.
    ExpectNear(HandAt(player), Vec3(1 + std::sqrt(0.5f), 3, 3 + std::sqrt(0.5f)));
    // This quarter second still runs at speed 1 and brings the clip to 0.75. The new speed counts
    // for the next step alone: 0.75 + 2 * 0.125 = 1. A clip that held its end there would leave
    // the hand at (2, 4, 3).
    player.Advance(0.25f);
    player.speed = 2;
    player.Advance(0.125f);                     // a quarter of a second at twice the speed: the end of the clip
    ExpectNear(HandAt(player), Vec3(1, 2, 4));  // a loop is back where it began
}

TEST(RigTest, AClipThatDoesNotLoopHoldsItsEndAndAnUnknownClipChangesNothing) {
    ClipPlayer player(SwingingArm(false));
    ASSERT_TRUE(player.Play("Swing"));
    // Five times the clip's length: the time must stop at 1 and not run on or wrap.
    player.Advance(5);
    EXPECT_NEAR(player.time(), 1, 1e-6f);
    ExpectNear(HandAt(player), Vec3(2, 4, 3));
    // A refused name must leave the current clip and its time as they were, which the next checks
    // rely on.
    EXPECT_FALSE(player.Play("Dance"));
    EXPECT_EQ(player.clip(), "Swing");
    // Playing the clip that plays already goes on with it.
    EXPECT_TRUE(player.Play("Swing"));
    EXPECT_NEAR(player.time(), 1, 1e-6f);
}

/// A one-node file whose single animation is put together from the pieces given, over a buffer of times
/// {0, 1, 0.5} and three quarter turns.
std::string Animated(int input, int output, const char* interpolation = "LINEAR", int sampler = 0,
                     const char* children = "[]") {
    // Three times and three quaternions of four floats make 15 floats, the 60 bytes the buffer
    // declares. The quaternions start at byte 12, after the times.
    std::vector<float> data{0, 1, 0.5f};
    for (int i = 0; i < 3; ++i) data.insert(data.end(), {0, 0.7071f, 0, 0.7071f});
    const std::string buffer =
        Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size() * sizeof(float)));
    // Doubled braces come out as single ones; each lone pair takes the next argument. Accessor 0
    // reads the times 0 and 1, accessor 1 starts a float later and reads 1 and 0.5, accessor 2
    // holds two turns and accessor 3 three. The input and output numbers choose among them.
    return fmt::format(
        R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],)"
        R"("nodes":[{{"name":"Arm","children":{}}}],)"
        R"("buffers":[{{"byteLength":60,"uri":"data:application/octet-stream;base64,{}"}}],)"
        R"("bufferViews":[{{"buffer":0,"byteOffset":0,"byteLength":12}},{{"buffer":0,"byteOffset":12,"byteLength":48}}],)"
        R"("accessors":[{{"bufferView":0,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]}},)"
        R"({{"bufferView":0,"byteOffset":4,"componentType":5126,"count":2,"type":"SCALAR","min":[0.5],"max":[1]}},)"
        R"({{"bufferView":1,"componentType":5126,"count":2,"type":"VEC4"}},)"
        R"({{"bufferView":1,"componentType":5126,"count":3,"type":"VEC4"}}],)"
        R"("animations":[{{"name":"Turn","samplers":[{{"input":{},"output":{},"interpolation":"{}"}}],)"
        R"("channels":[{{"sampler":{},"target":{{"node":0,"path":"rotation"}}}}]}}]}})",
        children, buffer, input, output, interpolation, sampler);
}

std::shared_ptr<Rig> ParseText(const std::string& text) {
    return GltfLoader::ParseRig(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), "");
}

TEST(RigTest, AFileWithBrokenKeysOrNodesIsRefusedWithAReason) {
    // The sound file goes first. Each case below differs from it in one piece, so a refusal is
    // owed to that piece and not to the shared text.
    const auto good = ParseText(Animated(0, 2));
    ASSERT_EQ(good->clips.size(), 1u);
    EXPECT_NEAR(good->clips[0].length, 1, 1e-6f);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"keys out of order", Animated(1, 2)},
        {"more values than keys", Animated(0, 3)},
        {"cubic keys", Animated(0, 2, "CUBICSPLINE")},
        {"a channel without its sampler", Animated(0, 2, "LINEAR", 4)},
        {"a node that is its own child", Animated(0, 2, "LINEAR", 0, "[0]")},
    };
    // The parser must throw and not merely return an empty rig. A node that is its own child is
    // the case where following children without a check would never end.
    for (const auto& c : cases) EXPECT_THROW(ParseText(c.text), std::runtime_error) << c.what;
}

class FigureFilesTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(MARROWICK_TEST_CONTENT);
        Engine::Reset();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(FigureFilesTest, EveryFigureHasItsNineClipsItsHeadsAndBodiesAndAFewHundredTriangles) {
    for (const std::string& name : FigureMaker::Figures()) {
        SCOPED_TRACE(name);
        const auto rig = GltfLoader::LoadRig("models/people/" + name + ".glb");
        std::vector<std::string> clips;
        for (const Rig::Clip& clip : rig->clips) {
            // Gathers the names in file order for the comparison with kStates. Falling is the one
            // clip that must play once and stop.
            clips.push_back(clip.name);
            EXPECT_GT(clip.length, 0);
            EXPECT_EQ(clip.loop, clip.name != "Falling");
        }
        EXPECT_EQ(clips, kStates);
        std::size_t triangles = 0, heads = 0;
        for (const Rig::Part& part : rig->parts) {
            // Hidden parts count too, so the limits hold for everything a figure carries. A part
            // without a mesh only moves others.
            if (part.mesh) triangles += part.mesh->indices().size() / 3;
            // Looks at the start of the name, so BadHead is not counted and exactly one ordinary
            // head must remain.
            if (part.name.starts_with("Head")) ++heads;
        }
        EXPECT_EQ(heads, 1u);
        EXPECT_GT(triangles, 150u);
        EXPECT_LT(triangles, 700u);
        for (const char* part : {"Body", "NakedBody", "BadHead", "ArmL", "ArmR", "LegL", "LegR"})
            EXPECT_GE(rig->FindPart(part), 0) << part;
        EXPECT_TRUE(rig->parts[static_cast<std::size_t>(rig->FindPart("NakedBody"))].hidden);
        EXPECT_TRUE(rig->parts[static_cast<std::size_t>(rig->FindPart("BadHead"))].hidden);
        // Both arms and both legs are one mesh each, drawn in one call for every figure of the kind.
        const auto mesh = [&](const char* part) {
            return rig->parts[static_cast<std::size_t>(rig->FindPart(part))].mesh;
        };
        // Compares the mesh pointers, not their shapes: two equal copies would fail, as they could
        // not share a draw call.
        EXPECT_EQ(mesh("ArmL"), mesh("ArmR"));
        EXPECT_EQ(mesh("LegL"), mesh("LegR"));
        // Standing on the ground at its origin, a little under two metres tall.
        const Bounds box = GltfLoader::Load("models/people/" + name + ".glb")->bounds();
        EXPECT_NEAR(box.min.y, 0, 0.02f);
        EXPECT_GT(box.max.y, 1.6f);
        EXPECT_LT(box.max.y, 2.3f);
    }
}

TEST_F(FigureFilesTest, EveryHatIsAboutAsWideAsAHead) {
    ASSERT_EQ(FigureMaker::Hats().size(), 11u);
    for (const std::string& name : FigureMaker::Hats()) {
        const Bounds box = GltfLoader::Load("models/hats/" + name + ".glb")->bounds();
        EXPECT_GT(box.max.x - box.min.x, 0.15f) << name;
        EXPECT_LT(box.max.x - box.min.x, 1.0f) << name;
        EXPECT_GT(box.max.y, 0.05f) << name;
    }
}

TEST_F(FigureFilesTest, TheAnimatorSwitchesStatesByNameAndMovesThePartsOnGameTime) {
    GameObject& figure = GameObject::Create("Figure");
    Animator& animator = figure.AddComponent<Animator>();
    animator.rig = "people/civilian_female_2";
    ASSERT_TRUE(animator.Play("Walking"));
    EXPECT_EQ(animator.state(), "Walking");
    GameObject* leg = animator.Part("LegL");
    ASSERT_NE(leg, nullptr);
    // Parts marked hidden in the file start as inactive objects, and the ordinary head starts
    // active.
    EXPECT_FALSE(animator.Part("BadHead")->activeSelf());
    EXPECT_TRUE(animator.Part("Head")->activeSelf());

    const Quat before = leg->transform().localRotation();
    for (int i = 0; i < 8; ++i) Engine::Frame(1.0 / 30, 0, 0, 0);
    // The dot product of two unit quaternions is the cosine of half the angle between them and is
    // 1 for equal ones. The limit asks for a turn of more than about 1.6 degrees after 8 / 30 of a
    // second.
    EXPECT_GT(std::abs(glm::dot(before, leg->transform().localRotation()) - 1), 1e-4f) << "the leg did not swing";

    animator.SetBool("Waving", true);
    EXPECT_EQ(animator.state(), "Waving");
    EXPECT_TRUE(animator.GetBool("Waving"));
    // Clearing the flag does not leave the state: it is still Waving below, after the unknown name
    // has been refused as well.
    animator.SetBool("Waving", false);
    EXPECT_FALSE(animator.GetBool("Waving"));
    EXPECT_FALSE(animator.Play("Moonwalk"));
    EXPECT_EQ(animator.state(), "Waving");

    // A copy finds the parts it was copied with rather than making a second set, and plays on from the state.
    GameObject& copy = GameObject::Instantiate(figure);
    Animator& copied = *copy.GetComponent<Animator>();
    EXPECT_TRUE(copied.Play("Idle"));
    // A second set of parts would raise the child count. The parent check then shows that the
    // copy's leg hangs from the copy's own hips and not from those of the original.
    EXPECT_EQ(copy.childCount(), figure.childCount());
    EXPECT_EQ(copied.Part("LegL")->transform().parent(), &copied.Part("Hips")->transform());

    // A part that something else destroys is left alone from then on.
    GameObject::Destroy(*animator.Part("ArmR"));
    // The animator has to go on posing the figure without the destroyed arm; afterwards it returns
    // null for that part and still finds the other arm.
    Engine::Frame(1.0 / 30, 0, 0, 0);
    Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_EQ(animator.Part("ArmR"), nullptr);
    EXPECT_NE(animator.Part("ArmL"), nullptr);

    // At speed 0 the pose holds.
    animator.speed = 0;
    const float at = animator.time();
    Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_EQ(animator.time(), at);
}

// Every kind and every hat draws from one pool of corners: a crowd costs calls by the sizes of its parts, not by
// its kinds, and a walker more of any kind costs none.
TEST_F(FigureFilesTest, FiguresOfEveryKindWithTheirHatsDrawInAFewCallsHoweverManyKindsWalk) {
    if (!test::MakeHeadlessGl()) GTEST_SKIP() << "no EGL display for a GLES 3 context";
    constexpr int kWidth = 96, kHeight = 64;
    RenderWorld::Install();
    RenderWorld::SetSettings({.samples = 1});
    Screen::Set(kWidth, kHeight);
    RenderTexture window(kWidth, kHeight, 1);
    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    // The tiny z keeps the view from being exactly vertical, where its direction would be parallel
    // to the up axis and LookAt would have no defined sideways direction.
    eye.transform().SetPosition(Vec3(0, 60, 0.01f));
    eye.transform().LookAt(Vec3(0));
    eye.AddComponent<Camera>();
    // The main camera is enabled, so the engine's frame draws it into the bound window by itself.
    // The window must be bound before the frame, and the counts returned are those of that frame.
    const auto draw = [&] {
        window.BindForDrawing();
        Engine::Frame(1.0 / 30, 0, kWidth, kHeight);
        window.Resolve();
        return RenderWorld::lastFrame();
    };
    int placed = 0;
    const auto walker = [&placed](const std::string& kind, const std::string& hat = {}) {
        GameObject& figure = GameObject::Create("Figure");
        // Ten figures to a row, 2 apart: number 23 stands in row 2, column 3, at x = 3 * 2 - 10 =
        // -4 and z = 2 * 2 - 10 = -6.
        figure.transform().SetPosition(Vec3(float(placed % 10) * 2 - 10, 0, float(placed / 10) * 2 - 10));
        ++placed;
        Animator& animator = figure.AddComponent<Animator>();
        animator.rig = "people/" + kind;
        animator.Play("Walking");
        if (hat.empty()) return;
        GameObject* head = animator.Part("Neck");
        ASSERT_NE(head, nullptr);
        GameObject& worn = GameObject::Create("Hat", head);
        worn.transform().SetLocalPosition(Vec3(0, 0.4f, 0));
        worn.AddComponent<MeshRenderer>().mesh = "hats/" + hat;
    };
    const std::vector<std::string> kinds = FigureMaker::Figures();
    const std::vector<std::string> hats = FigureMaker::Hats();
    for (std::size_t i = 0; i < kinds.size() / 2; ++i) walker(kinds[i]);
    // After every change one frame is drawn without being measured, so that work done once for the
    // newcomers does not enter the counts compared below.
    draw();
    const RenderStats half = draw();
    // There are more kinds than hats, so the hats repeat: with 11 of them, kind 14 wears hat 3.
    // The next loop gives out each hat once more, so none is left out whatever the number of
    // kinds.
    for (std::size_t i = kinds.size() / 2; i < kinds.size(); ++i) walker(kinds[i], hats[i % hats.size()]);
    for (std::size_t i = 0; i < hats.size(); ++i) walker(kinds[i], hats[i]);
    draw();
    const RenderStats all = draw();
    EXPECT_GE(kinds.size(), 28u);
    EXPECT_GT(all.instances, half.instances * 2);
    // Solids and shadows, one call each for every size of part (up to six), and the copy into the window.
    EXPECT_LE(all.drawCalls, 2 * 6 + 1);
    // A further size costs one call for solids and one for shadows, so two sizes more come to 2 *
    // 2 = 4.
    EXPECT_LE(all.drawCalls, half.drawCalls + 4) << "twice the kinds and every hat, at most two sizes more";
    // Forty more walkers, but no new kind or hat. The calls must stay exactly the same, since the
    // newcomers may only add instances to them.
    for (int i = 0; i < 40; ++i) walker(kinds[static_cast<std::size_t>(i) % kinds.size()], hats[i % hats.size()]);
    draw();
    EXPECT_EQ(draw().drawCalls, all.drawCalls);
    // TearDown resets only the engine, so the renderer and the meshes loaded for it are put away
    // here.
    RenderWorld::Shutdown();
    MeshCache::Clear();
}

}  // namespace
}  // namespace mw
