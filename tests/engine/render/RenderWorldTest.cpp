/*
 * Draws small scenes through the whole engine without a window and checks the pixels and the
 * frame's statistics. The fixture installs RenderWorld and owns a RenderTexture that plays the
 * window; helpers add a camera and boxes, and Frame runs one engine step into that texture and
 * reads it back. Counts of instances, draw calls and culled objects come from
 * RenderWorld::lastFrame, which describes the latest frame, so they are read before the next one
 * is drawn. Tests that need another window or other settings replace them after SetUp.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "../CountedAllocations.h"
#include "../scene/SceneTestSupport.h"
#include "HeadlessGl.h"
#include "TestFolder.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace mw {
namespace {

using test::Near;

// Both sides are even, so the picture drawn at half size in the dense-screen test is exactly
// 48x32.
constexpr int kWidth = 96;
constexpr int kHeight = 64;

class RenderWorldTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The skip returns from SetUp at once, but GoogleTest still calls TearDown, so its calls
        // also run when nothing was installed.
        if (!test::MakeHeadlessGl()) GTEST_SKIP() << "no EGL display for a GLES 3 context";
        RenderWorld::Install();
        // Set anew for each test, so samples, ratio or bare mode chosen by one test do not reach
        // the next.
        RenderWorld::SetSettings({.samples = 1});
        Screen::Set(kWidth, kHeight);
        // The window multisamples itself, as the browser's canvas does, where a blit could not write.
        window = std::make_unique<RenderTexture>(kWidth, kHeight, 4);
    }
    void TearDown() override {
        SceneTest::TearDown();
        RenderWorld::Shutdown();
        MeshCache::Clear();
        TextureCache::Clear();
    }

    /// One frame, drawn into a framebuffer that stands in for the window.
    Image Frame() {
        // Resolve in Draw must come before the pixels are read, because GL cannot read a
        // multisampled framebuffer directly.
        Draw();
        return window->ReadPixels();
    }
    void Draw() {
        // The engine draws its window cameras into whichever framebuffer is bound, so this has to
        // come before Engine::Frame. The allocation test calls Draw directly, since reading back
        // would build an Image.
        window->BindForDrawing();
        Engine::Frame(1.0 / 30, 0, kWidth, kHeight);
        window->Resolve();
    }

    Camera& MakeCamera(Vec3 position, Vec3 target) {
        GameObject& object = GameObject::Create("Camera");
        // Every camera made here gets the main tag. Tests that add a camera for a texture change
        // its tag afterwards, so that it is not taken for the window's.
        object.SetTag("MainCamera");
        object.transform().SetPosition(position);
        // The direction depends on the position, so the position is set first.
        object.transform().LookAt(target);
        Camera& camera = object.AddComponent<Camera>();
        // Black marks the pixels where nothing was drawn, which several tests compare against.
        camera.backgroundColor = kBlack;
        return camera;
    }

    MeshRenderer& MakeBox(const std::string& name, Vec3 position, const Color& color = kWhite) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        // The box stands on its position: it reaches 1 to each side and 2 up, so one placed at y =
        // -2 has its top at 0. Each call builds a mesh of its own, and two boxes therefore do not
        // share a draw call.
        renderer.SetMesh(MeshBuilder().Box(Vec3(-1, 0, -1), Vec3(1, 2, 1), color).Build());
        return renderer;
    }

    std::unique_ptr<RenderTexture> window;
};

TEST_F(RenderWorldTest, ACityOfThousandsDrawsInAFewCallsPerMesh) {
    std::vector<std::shared_ptr<const Mesh>> kinds;
    for (int kind = 0; kind < 40; ++kind) {
        // Heights run from 1 to 7 and repeat, but each kind is still a separate mesh. The 3600
        // lots share 40 meshes, 90 lots to each.
        const float height = 1 + float(kind % 7);
        kinds.push_back(
            MeshBuilder().Box(Vec3(-0.4f, 0, -0.4f), Vec3(0.4f, height, 0.4f), Color::Hex(0xFFB78C)).Build());
    }
    constexpr int kSide = 60;  // 3600 objects
    constexpr float kHalfSide = kSide / 2.0f;
    for (int i = 0; i < kSide * kSide; ++i) {
        GameObject& object = GameObject::Create("Lot");
        const int column = i % kSide;
        const int row = i / kSide;
        // Columns and rows run from -30 to 29, which centres the city on the origin where the
        // camera looks.
        object.transform().SetPosition(Vec3(float(column) - kHalfSide, 0, float(row) - kHalfSide));
        object.AddComponent<MeshRenderer>().SetMesh(kinds[static_cast<std::size_t>(i) % kinds.size()]);
    }
    Camera& camera = MakeCamera(Vec3(60, 60, 60), Vec3(0));
    camera.fieldOfView = 90;
    Frame();
    const RenderStats& stats = RenderWorld::lastFrame();
    EXPECT_EQ(stats.culled, 0);
    EXPECT_GE(stats.instances, kSide * kSide) << "every solid, and the shadows";
    // That makes at most 81 calls for 3600 objects, so a renderer that drew them one by one would
    // fail by far.
    EXPECT_LE(stats.drawCalls, 2 * 40 + 1) << "one call per mesh for solids and one for shadows, and the copy";

    // Looking at a corner, most of the city is dropped before drawing.
    camera.transform().SetPosition(Vec3(-40, 5, -40));
    // The camera stands outside the city, whose lots start at -30, and faces away from it. More
    // than 3240 of the 3600 objects must be culled.
    camera.transform().LookAt(Vec3(-50, 0, -50));
    Frame();
    EXPECT_GT(RenderWorld::lastFrame().culled, kSide * kSide * 9 / 10);
}

// Vehicles: a body and four wheels each, copied from one template, all moving every frame.
TEST_F(RenderWorldTest, MovingFiguresDrawInACallPerMeshWhereTheyAreAndAllocateNothing) {
    // The tiny z offset keeps the view from being exactly vertical, where a look-at with y as its
    // up axis has no defined roll.
    MakeCamera(Vec3(0, 40, 0.01f), Vec3(0));
    MeshRenderer& ground = MakeBox("Ground", Vec3(0, -2, 0), Color::Hex(0x7C7B96));
    ground.gameObject().transform().SetLocalScale(Vec3(40, 1, 40));
    // Without a shadow the ground adds exactly one instance and one draw call to the counts below.
    ground.castShadows = false;

    GameObject& car = GameObject::Create("Car");
    car.AddComponent<MeshRenderer>().SetMesh(MeshBuilder().Box(Vec3(-1, 0.3f, -2), Vec3(1, 1.5f, 2), kWhite).Build());
    // The four wheels share this one mesh, and so do the wheels of all copies, which is what lets
    // them draw in a single call.
    const auto wheel = MeshBuilder().Box(Vec3(-0.2f, 0, -0.4f), Vec3(0.2f, 0.8f, 0.4f), kBlack).Build();
    for (const Vec3& place : {Vec3(-1, 0, -1.3f), Vec3(1, 0, -1.3f), Vec3(-1, 0, 1.3f), Vec3(1, 0, 1.3f)}) {
        GameObject& child = GameObject::Create("Wheel", &car);
        child.transform().SetLocalPosition(place);
        child.AddComponent<MeshRenderer>().SetMesh(wheel);
    }
    // One car a frame along a ring, the rest in rows across the top of the view.
    car.transform().SetPosition(Vec3(-12, 0, -6));
    car.GetComponent<MeshRenderer>()->color = Color::Hex(0x3F7FB8);
    car.transform().SetLocalScale(Vec3(2));
    std::vector<GameObject*> cars{&car};
    constexpr int kCopies = 199;
    for (int i = 0; i < kCopies; ++i) {
        // The copy brings the wheels along as children and shares the meshes. It also takes the
        // scale of 2, so its own scale is set afterwards.
        GameObject& copy = GameObject::Instantiate(car);
        copy.transform().SetLocalScale(Vec3(0.3f));
        // Colours differ between cars that share a mesh, and the draw call count below shows that
        // this does not split a call.
        copy.GetComponent<MeshRenderer>()->color = kRed;
        cars.push_back(&copy);
    }
    const auto park = [&](float shift) {
        // Starts at 1 because cars[0] is the blue car, which the test moves itself. The copies
        // stand 40 to a row in five rows, from z = 8 to 12.
        for (int i = 1; i <= kCopies; ++i)
            cars[i]->transform().SetPosition(Vec3(float(i % 40) - 20 + shift, 0, 8 + float(i / 40)));
    };
    park(0);
    Frame();
    Frame();
    // Kept as a copy, because later frames are compared with it.
    const RenderStats first = RenderWorld::lastFrame();
    // Solids and shadows of bodies and wheels, the ground and the copy onto the window.
    EXPECT_EQ(first.drawCalls, 6);
    // One ground, plus a solid and a shadow for each of five parts on 200 cars: 1 + 2 * 5 * 200 =
    // 2001.
    EXPECT_EQ(first.instances, 1 + 2 * 5 * int(cars.size()));

    // Moved, the blue car shows where it went and is gone from where it was.
    const Vec3 before = Camera::main()->WorldToScreenPoint(Vec3(-12, 1.5f, -6));
    const Vec3 after = Camera::main()->WorldToScreenPoint(Vec3(12, 1.5f, -6));
    // The margin tells the car from the bluish ground: before lighting, blue exceeds red by 121 of
    // 255 on the car but by only 26 on the ground, and 0.2 is 51.
    const auto blue = [](const Color& c) { return c.b > c.r + 0.2f; };
    car.transform().SetPosition(Vec3(12, 0, -6));
    park(0.5f);
    Image image = Frame();
    EXPECT_TRUE(blue(image.At(RoundToInt(after.x), RoundToInt(after.y))));
    EXPECT_FALSE(blue(image.At(RoundToInt(before.x), RoundToInt(before.y))));
    EXPECT_EQ(RenderWorld::lastFrame().drawCalls, first.drawCalls);

    // Out of view, the car and its wheels are culled.
    car.transform().SetPosition(Vec3(500, 0, 0));
    Frame();
    // The body and its four wheels are culled one by one, which makes five.
    EXPECT_EQ(RenderWorld::lastFrame().culled, first.culled + 5);

    // Every car moves every frame, the blue one on a tween, and a steady frame allocates nothing.
    Tweens::Move(Ref<GameObject>(car), Vec3(-12, 0, -6), 10);
    for (int frame = 0; frame < 3; ++frame) park(float(frame));
    // One frame with everything moved lets buffers reach their size before the count begins.
    Frame();
    const test::CountedAllocations allocations;
    for (int frame = 0; frame < 10; ++frame) {
        park(float(frame) * 0.1f);
        Draw();
    }
    // The counter is made after the warm-up, so it covers only the ten rounds of parking and
    // drawing.
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(RenderWorldTest, OnlyEnabledRenderersOnActiveObjectsDraw) {
    MakeCamera(Vec3(0, 20, -20), Vec3(0));
    MeshRenderer& a = MakeBox("A", Vec3(-3, 0, 0));
    MeshRenderer& b = MakeBox("B", Vec3(3, 0, 0));
    b.castShadows = false;
    Frame();
    // The first box gives a solid and a shadow, the second only a solid, as its shadow is off.
    // Each later count follows from this: disabling the first leaves 1, hiding the second leaves
    // 2.
    EXPECT_EQ(RenderWorld::lastFrame().instances, 3) << "two solids and one shadow";

    a.SetEnabled(false);
    Frame();
    EXPECT_EQ(RenderWorld::lastFrame().instances, 1);

    a.SetEnabled(true);
    b.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(RenderWorld::lastFrame().instances, 2);

    GameObject::Instantiate(a.gameObject());
    GameObject::Destroy(a.gameObject());
    Frame();
    // The count is read after a second frame, so a removal that takes effect during the first is
    // done by then.
    Frame();
    EXPECT_EQ(RenderWorld::lastFrame().instances, 2) << "the copy draws, the destroyed original does not";
}

TEST_F(RenderWorldTest, WindowCamerasDrawIntoTheBoundFramebufferWithTheSceneLight) {
    MakeCamera(Vec3(0, 20, 0.01f), Vec3(0));
    MakeBox("Ground", Vec3(0, -2, 0)).gameObject().transform().SetLocalScale(Vec3(40, 1, 40));
    const Color before = Frame().At(kWidth / 2, kHeight / 2);
    // With no Light in the scene the white ground is already bright, so a default light must
    // apply.
    EXPECT_GT(test::Brightness(before), 0.9f);

    Light& light = GameObject::Create("Sun").AddComponent<Light>();
    light.skyColor = Color{0.2f, 0.2f, 0.2f};
    light.sunColor = kBlack;
    // With a black sun only the sky light is left, and a white surface facing up shows exactly its
    // colour. The default must return once the light is disabled.
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), Color{0.2f, 0.2f, 0.2f}));
    light.SetEnabled(false);
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), before));
}

// Pixels between the red box and the white ground: neither the one nor the other.
int Blended(const Image& image) {
    int blended = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.At(x, y);
            // An even mix of red and white is (1, 0.5, 0.5) and counts. Pure red fails on low
            // green, lit white on high green, and the black background on low red. A pale grey
            // such as 0.7 would count as well, so the tests that expect exactly zero turn the red
            // box's shadow off.
            blended += c.r > 0.6f && c.g > 0.15f && c.g < 0.75f && std::abs(c.g - c.b) < 0.1f;
        }
    return blended;
}

TEST_F(RenderWorldTest, AWindowThatSmoothsAsTheWorldWouldIsDrawnIntoStraightAndLooksTheSame) {
    RenderWorld::SetSettings({.samples = 4});
    MakeCamera(Vec3(3, 12, -12), Vec3(0));
    MakeBox("Ground", Vec3(0, -2, 0)).gameObject().transform().SetLocalScale(Vec3(40, 1, 40));
    // Turned by 0.4 radians, the box has edges that run slanted across the pixel grid, where
    // smoothing shows.
    MakeBox("Red", Vec3(0), kRed).gameObject().transform().SetLocalRotation(glm::angleAxis(0.4f, Vec3(0, 1, 0)));
    const Image straight = Frame();
    // The world and the window both use four samples here, so no copy is needed and this is the
    // lower count.
    const int straightCalls = RenderWorld::lastFrame().drawCalls;

    // A window that does not smooth gets the world's own smoothed picture, copied in.
    window = std::make_unique<RenderTexture>(kWidth, kHeight, 1);
    const Image copied = Frame();
    EXPECT_EQ(RenderWorld::lastFrame().drawCalls, straightCalls + 1) << "the copy";

    ASSERT_EQ(straight.pixels.size(), copied.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < straight.pixels.size(); ++i) {
        const int difference = std::abs(int(straight.pixels[i]) - int(copied.pixels[i]));
        // A byte may be off by one from rounding on the two different paths, but fewer than one
        // byte in a hundred may differ at all.
        EXPECT_LE(difference, 1) << "byte " << i;
        differing += difference > 0;
    }
    // The red box's slanted edges are smoothed in both.
    EXPECT_GT(Blended(straight), 4);
    EXPECT_LT(differing, int(straight.pixels.size()) / 100);
}

TEST_F(RenderWorldTest, APictureOfOneSampleAPixelReachesTheWindowWithItsEdgesSmoothedButTheYardstickStaysBare) {
    window = std::make_unique<RenderTexture>(kWidth, kHeight, 1);
    MakeCamera(Vec3(3, 12, -12), Vec3(0));
    MakeBox("Ground", Vec3(0, -2, 0)).gameObject().transform().SetLocalScale(Vec3(40, 1, 40));
    MeshRenderer& box = MakeBox("Red", Vec3(0), kRed);
    box.castShadows = false;
    box.gameObject().transform().SetLocalRotation(glm::angleAxis(0.4f, Vec3(0, 1, 0)));

    const Image smoothed = Frame();
    // ReadFrame gives the world's picture as it was before the copy into the window, so the two
    // images show one frame before and after smoothing.
    const Image drawn = RenderWorld::ReadFrame();
    EXPECT_EQ(Blended(drawn), 0) << "one sample a pixel: every pixel is box or ground";
    EXPECT_GT(Blended(smoothed), 20) << "the slanted edges blend on the way into the window";
    // Away from the edges the picture arrives as it was drawn.
    for (const auto& [x, y] : {std::pair{kWidth / 2, kHeight / 2}, {3, 3}, {kWidth - 4, kHeight - 4}})
        EXPECT_EQ(smoothed.At(x, y), drawn.At(x, y)) << x << "," << y;

    RenderWorld::SetSettings({.samples = 1, .bare = true});
    // In bare mode the copy leaves out the smoothing, and the window shows the same hard edges as
    // the world's picture.
    EXPECT_EQ(Blended(Frame()), 0);
}

TEST_F(RenderWorldTest, OnADenseScreenTheWorldIsDrawnAtTheCappedRatioAndStretchedOverTheWindow) {
    // The world is drawn at the window's size times the cap over the screen's ratio, but no larger
    // than the window. At ratio 3 that is 1.5 / 3, so 96x64 becomes 48x32.
    RenderWorld::SetSettings({.samples = 1, .worldPixelRatio = 1.5f});
    MakeCamera(Vec3(0, 20, 0.01f), Vec3(0));
    MakeBox("Ground", Vec3(0, -2, 0)).gameObject().transform().SetLocalScale(Vec3(40, 1, 40));
    MeshRenderer& red = MakeBox("Red", Vec3(0), kRed);
    red.castShadows = false;
    red.gameObject().transform().SetLocalRotation(glm::angleAxis(0.4f, Vec3(0, 1, 0)));
    // Wide enough that its middle lies clear of the smoothing of its edges at half the size.
    red.gameObject().transform().SetLocalScale(Vec3(3, 1, 3));

    // A screen no denser than the cap draws the world at the window's size.
    Screen::Set(kWidth, kHeight, 1.5f);
    const Image full = Frame();
    EXPECT_EQ(RenderWorld::ReadFrame().width, kWidth);

    // A window that multisamples itself has the picture drawn in; one that does not, as a phone's canvas, blitted.
    Screen::Set(kWidth, kHeight, 3);
    for (const int windowSamples : {4, 1}) {
        SCOPED_TRACE(windowSamples);
        window = std::make_unique<RenderTexture>(kWidth, kHeight, windowSamples);
        const Image stretched = Frame();
        const Image world = RenderWorld::ReadFrame();
        EXPECT_EQ(world.width, kWidth / 2);
        EXPECT_EQ(world.height, kHeight / 2);
        EXPECT_EQ(Blended(world), 0) << "one sample a pixel: a dense screen pays for no more samples than any other";
        EXPECT_GT(Blended(stretched), Blended(full)) << "smoothed at its own size, then stretched";
        // The half-size picture covers the whole window: the red box in the middle, the ground at the corners.
        ASSERT_EQ(stretched.width, kWidth);
        for (const auto& [x, y] : {std::pair{kWidth / 2, kHeight / 2}, {2, 2}, {kWidth - 3, kHeight - 3}})
            EXPECT_TRUE(Near(stretched.At(x, y), full.At(x, y), 0.05f)) << x << "," << y;
        // The middle of the window at (48, 32) matches the middle of the half-size picture at (24,
        // 16). The tolerance is wider than the default because stretching interpolates between
        // pixels.
        EXPECT_TRUE(Near(stretched.At(kWidth / 2, kHeight / 2), world.At(kWidth / 4, kHeight / 4), 0.05f));
    }
}

TEST_F(RenderWorldTest, ACameraRendersOnceIntoItsTextureOnRequest) {
    MakeBox("Red", Vec3(100, 0, 0), kRed).castShadows = false;
    Camera& preview = MakeCamera(Vec3(100, 1, -6), Vec3(100, 1, 0));
    // Untagged and disabled, this camera takes no part in ordinary frames, and only the call to
    // Render draws it.
    preview.gameObject().SetTag("Untagged");
    preview.targetTexture = std::make_shared<RenderTexture>(32, 32, 1);
    preview.SetEnabled(false);
    Frame();
    preview.Render();
    const Image picture = preview.targetTexture->ReadPixels();
    // The camera looks level at the middle of the box, so the centre pixel is red. The corner
    // pixel misses the box and keeps the black background.
    EXPECT_GT(picture.At(16, 16).r, 0.6f);
    EXPECT_LT(picture.At(16, 16).g, 0.1f);
    EXPECT_TRUE(Near(picture.At(1, 1), kBlack));
}

TEST_F(RenderWorldTest, AnOpenedPictureIsDrawnEveryFrameUntilClosedAndThenFreed) {
    // The box is 100 units away from what the window's camera sees, so red can only come from the
    // portrait camera.
    MakeBox("Red", Vec3(100, 0, 0), kRed).castShadows = false;
    MakeCamera(Vec3(0, 1, -6), Vec3(0, 1, 0));
    Camera& portrait = MakeCamera(Vec3(100, 1, -6), Vec3(100, 1, 0));
    portrait.gameObject().SetTag("Untagged");
    portrait.SetEnabled(false);
    // A weak pointer keeps the test from owning the picture. That it has not expired shows that
    // the camera holds it, and that it expires later shows that closing lets it go.
    const std::weak_ptr<RenderTexture> held = portrait.OpenPicture(32);
    ASSERT_FALSE(held.expired());
    // The camera was disabled just before, so opening the picture is what enabled it.
    EXPECT_TRUE(portrait.enabled());
    Frame();
    const Image picture = held.lock()->ReadPixels();
    EXPECT_EQ(picture.width, 32);
    EXPECT_GT(picture.At(16, 16).r, 0.6f) << "drawn with the frame, without a request";
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), kBlack)) << "the window's camera sees no box";

    portrait.ClosePicture();
    EXPECT_FALSE(portrait.enabled());
    EXPECT_TRUE(held.expired()) << "nobody holds the picture any more";
    // Nothing is checked after this; the frame only has to run with the picture gone.
    Frame();
}

TEST_F(RenderWorldTest, ScreenPointsAndRaysAgree) {
    // No frame is drawn in this test: the conversions need only the camera's transform and the
    // screen size set in SetUp.
    Camera& camera = MakeCamera(Vec3(10, 30, -20), Vec3(0));
    const Vec3 points[] = {Vec3(0), Vec3(5, 2, -3), Vec3(-8, 0, 6)};
    for (const Vec3& point : points) {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_GT(screen.z, 0) << "in front";
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        // The dot product is the distance along the ray to the spot nearest the point, which holds
        // only for a direction of unit length.
        const Vec3 nearest = ray.At(glm::dot(point - ray.origin, ray.direction));
        EXPECT_LT(glm::distance(nearest, point), 1e-3f);
    }
    const Vec3 centre = camera.WorldToScreenPoint(Vec3(0));
    // The camera looks at the origin, which must therefore land in the middle of the window, at
    // (48, 32).
    EXPECT_NEAR(centre.x, kWidth / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, kHeight / 2.0f, 1e-3f);
    // A negative z is how callers can tell a point behind the camera, whose x and y mean nothing
    // on the screen.
    EXPECT_LT(camera.WorldToScreenPoint(Vec3(20, 40, -30)).z, 0) << "behind";
    // y runs down the window, as pointer positions do.
    EXPECT_LT(camera.WorldToScreenPoint(Vec3(0, 5, 0)).y, centre.y);
}

TEST_F(RenderWorldTest, AMeshPathLoadsOnceAndAMissingOneDrawsNothing) {
    int errors = 0;
    // The sink refers to a local variable, so it is removed at the end of the test. The checks
    // here are all EXPECT, which do not return early and skip that.
    Log::SetSink([&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    MakeCamera(Vec3(0, 20, -20), Vec3(0));
    // The mesh is put under its path directly, so no file is needed for the renderer to find it by
    // name.
    MeshCache::Put("test/Box", MeshBuilder().Box(Vec3(-1), Vec3(1), kWhite).Build());
    MeshRenderer& renderer = GameObject::Create("Box").AddComponent<MeshRenderer>();
    renderer.mesh = "test/Box";
    renderer.castShadows = false;
    Frame();
    EXPECT_EQ(RenderWorld::lastFrame().instances, 1);
    renderer.mesh = "test/Nowhere";
    Frame();
    Frame();
    EXPECT_EQ(RenderWorld::lastFrame().instances, 0);
    // Two frames asked for the missing mesh, but it is reported once, because the failure stays in
    // the cache.
    EXPECT_EQ(errors, 1);
    Log::SetSink({});
}

TEST_F(RenderWorldTest, SpritesShowTheirPictureFromTheContentFolder) {
    const std::string folder = mw::test::TestFolder("render-world").string();
    // The folder has to exist before the picture is saved into it.
    std::filesystem::create_directories(folder + "/sprites");
    Resources::SetRoot(folder);
    Image picture(8, 8, Color::Hex(0xEE5350));
    picture.Set(0, 0, kWhite);
    picture.SavePng(folder + "/sprites/lock.png");
    int errors = 0;
    Log::SetSink([&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });

    MakeCamera(Vec3(0, 0, -10), Vec3(0));
    GameObject& marker = GameObject::Create("Marker");
    SpriteRenderer& sprite = marker.AddComponent<SpriteRenderer>();
    sprite.sprite = "sprites/lock.png";
    sprite.size = Vec2(4);
    // The sprite is 4 units wide and centred in the view, so the middle pixel shows the picture's
    // own colour, untouched by the light.
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), Color::Hex(0xEE5350)));
    EXPECT_EQ(errors, 0);

    sprite.sprite = "sprites/missing.png";
    EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), kBlack));
    Frame();
    // The missing picture leaves the background visible, and the second frame that asks for it
    // adds no further error.
    EXPECT_EQ(errors, 1);
    Log::SetSink({});
}

TEST_F(RenderWorldTest, ParticlesAndSpritesDrawAsInstancedQuads) {
    MakeCamera(Vec3(0, 5, -10), Vec3(0, 2, 0));
    ParticleSystem& particles = GameObject::Create("Smoke").AddComponent<ParticleSystem>();
    // At 30 a second and 30 frames a second, about one particle appears in each frame. The
    // lifetime of 5 is longer than the one second drawn, so none has died when they are counted.
    particles.main.rate = 30;
    particles.main.lifetime = 5;
    GameObject::Create("Marker").AddComponent<SpriteRenderer>().color = Color::Hex(0xFFC93C);
    Frame();
    Frame();
    EXPECT_GT(particles.particleCount(), 0u);
    for (int i = 0; i < 28; ++i) Frame();
    EXPECT_NEAR(static_cast<int>(particles.particleCount()), 30, 2);
    // The one extra instance is the marker sprite, which has no picture set and so shares the draw
    // call of the particles.
    EXPECT_EQ(RenderWorld::lastFrame().instances, static_cast<int>(particles.particleCount()) + 1);
    EXPECT_EQ(RenderWorld::lastFrame().drawCalls, 2) << "all soft dots in one call, then the copy onto the screen";
    particles.gameObject().SetActive(false);
    // Hiding the object drops its particles at once, without waiting for another frame.
    EXPECT_EQ(particles.particleCount(), 0u);
}

}  // namespace
}  // namespace mw
