/*
 * Draws small scenes into an off-screen target of 64 by 64 pixels, reads it back and compares
 * pixels with colours worked out on the CPU. The fixture owns the renderer, the target and a draw
 * list; a test fills the list, calls Draw with a camera and looks at single pixels. Lit and
 * Shadowed repeat the expected shading in C++, so a change to the renderer's light formula has to
 * be made there too. GroundPixel fits only images taken with the TopDown camera.
 */
#include <gtest/gtest.h>

#include "HeadlessGl.h"
#include "TestFolder.h"
#include "engine/render/Image.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace mw {
namespace {

using test::Brightness;
using test::Near;

constexpr int kSize = 64;
constexpr float kHalf = 16;  // the top-down camera sees 32 m across, half a metre a pixel

// The aspect ratio of 1 fits the square target. up must not run parallel to the line of sight, or
// the view has no defined sideways axis.
CameraView LookAt(Vec3 eye, Vec3 target, Vec3 up = kUp) {
    CameraView camera;
    camera.view = glm::lookAtLH(eye, target, up);
    camera.projection = glm::perspectiveLH_NO(glm::radians(40.0f), 1.0f, 0.3f, 200.0f);
    camera.clearColor = kBlack;
    return camera;
}

// Straight down is parallel to kUp, so kForward serves as up: +z points to the top of the image
// and +x to the right. The orthographic view puts a point at the same pixel whatever its height.
CameraView TopDown() {
    CameraView camera;
    camera.view = glm::lookAtLH(Vec3(0, 50, 0), Vec3(0), kForward);
    camera.projection = glm::orthoLH_NO(-kHalf, kHalf, -kHalf, kHalf, 0.1f, 100.0f);
    camera.clearColor = kBlack;
    return camera;
}

/// The pixel that the top-down camera shows at ground point (x, z).
Color GroundPixel(const Image& image, float x, float z) {
    // Point (-8, 8) lands in column (-8 + 16) / 0.5 = 16 and row (16 - 8) / 0.5 = 16. z is
    // subtracted because row 0 is the top of the image.
    const float perPixel = 2 * kHalf / float(image.width);
    return image.At(FloorToInt((x + kHalf) / perPixel), FloorToInt((kHalf - z) / perPixel));
}

// The sun counts by the cosine of its angle to the normal, and not at all from behind. The ambient
// part slides from ground to sky as the normal turns up: 0 for an underside, 0.5 for a wall, 1 for
// a roof. normal needs unit length, and each channel is capped at 1.
Color Lit(const Color& color, Vec3 normal, const LightSettings& light = {}) {
    const float facing = std::max(glm::dot(normal, glm::normalize(light.sunDirection)), 0.0f);
    const float up = normal.y * 0.5f + 0.5f;
    const auto part = [&](float c, float sky, float ground, float sun) {
        return std::min(c * (ground + (sky - ground) * up + sun * facing), 1.0f);
    };
    return {part(color.r, light.sky.r, light.ground.r, light.sun.r),
            part(color.g, light.sky.g, light.ground.g, light.sun.g),
            part(color.b, light.sky.b, light.ground.b, light.sun.b), 1};
}

// The alpha of the shadow colour is the weight of the mix, so the colour itself goes in as opaque.
Color Shadowed(const Color& lit, const LightSettings& light = {}) {
    return Mix(lit, light.shadow.WithAlpha(1), light.shadow.a);
}

class RendererTest : public test::GlTest {
protected:
    void SetUp() override {
        test::GlTest::SetUp();
        // A skip in the base SetUp returns from that function alone; without this check the
        // renderer would still be created for a skipped test.
        if (IsSkipped()) return;
        renderer = std::make_unique<Renderer>(RenderSettings{.samples = 1});
        target = std::make_unique<RenderTexture>(kSize, kSize, 1);
    }

    Image Draw(const CameraView& camera) {
        renderer->Render(camera, list, *target);
        return target->ReadPixels();
    }

    // Use the returned reference before the next Add, which can move the entries.
    MeshDraw& Add(const std::shared_ptr<Mesh>& mesh, Vec3 position = Vec3(0), bool castShadows = false) {
        // The draw holds a raw pointer, so the fixture keeps the mesh alive; callers may pass a
        // temporary.
        meshes.push_back(mesh);
        MeshDraw& draw = list.meshes.emplace_back();
        draw.mesh = mesh.get();
        draw.model = glm::translate(Mat4(1), position);
        draw.castShadows = castShadows;
        return draw;
    }

    std::shared_ptr<Mesh> Ground(const Color& color) {
        return MeshBuilder().Box(Vec3(-40, -1, -40), Vec3(40, 0, 40), color).Build();
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTexture> target;
    std::vector<std::shared_ptr<Mesh>> meshes;
    DrawList list;
};

TEST_F(RendererTest, EachSideTakesTheSkyGroundAndSunOfItsFacing) {
    const Color wall = Color::Hex(0xFFD970);
    // High above the ground, where walls are not shaded.
    Add(MeshBuilder().Box(Vec3(-2, 10, -2), Vec3(2, 14, 2), wall).Build());
    struct Case {
        Vec3 normal;
        const char* side;
    };
    const Case cases[] = {{kUp, "roof"},
                          {kForward, "towards the sun"},
                          {-kRight, "half to the sun"},
                          {kRight, "away from the sun"},
                          {-kForward, "away from the sun"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const Vec3 center(0, 12, 0);
        // The roof is seen from straight above, where kUp would be parallel to the line of sight.
        const Vec3 up = c.normal == kUp ? kForward : kUp;
        const Image image = Draw(LookAt(center + c.normal * 20.0f, center, up));
        EXPECT_TRUE(Near(image.At(kSize / 2, kSize / 2), Lit(wall, c.normal)));
    }
    // From +z the camera sees the sunlit wall, from +x the one turned away. The two pixels are
    // compared with each other, so this part does not lean on Lit.
    const Image sunny = Draw(LookAt(Vec3(0, 12, 20), Vec3(0, 12, 0)));
    const Image cool = Draw(LookAt(Vec3(20, 12, 0), Vec3(0, 12, 0)));
    const Color warm = sunny.At(kSize / 2, kSize / 2), shade = cool.At(kSize / 2, kSize / 2);
    EXPECT_GT(Brightness(warm), Brightness(shade) + 0.1f);
    EXPECT_GT(warm.r - warm.b, shade.r - shade.b) << "the sunny side is the warmer one";
}

TEST_F(RendererTest, WallsDarkenTowardsTheGround) {
    Add(MeshBuilder().Box(Vec3(-3, 0, -3), Vec3(3, 8, 3), kWhite).Build());
    const Image image = Draw(LookAt(Vec3(30, 4, 0), Vec3(0, 4, 0)));
    // Scan the middle column for the lowest and highest rows the wall covers.
    int bottom = -1, top = -1;
    for (int y = 0; y < kSize; ++y) {
        // Exact zero marks the background, which works because the camera clears to black.
        if (Brightness(image.At(kSize / 2, y)) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    // The wall is 8 m high and 27 m away, which makes about 26 rows. If nothing was drawn both
    // stay at -1, and the test stops before it reads a row of -1.
    ASSERT_GT(bottom - top, 10);
    const Color full = Lit(kWhite, kRight);
    EXPECT_TRUE(Near(image.At(kSize / 2, top + 1), full));
    const Color low = image.At(kSize / 2, bottom);
    // Dividing by the full colour leaves just the darkening: about 0.82 of the light remains at
    // the foot of the wall.
    EXPECT_NEAR(low.g / full.g, 0.82f, 0.02f);
}

TEST_F(RendererTest, AShadowDarkensTheGroundOnceWhereTwoOverlap) {
    const Color grass = Color::Hex(0x9CD158);
    Add(Ground(grass));
    // Two solids whose shadows overlap in part.
    const auto box = MeshBuilder().Box(Vec3(-1, 0, -1), Vec3(1, 4, 1), kWhite).Build();
    Add(box, Vec3(0), true);
    // Half a metre further along -z, so this shadow ends near z = -4.3 and the first one's near
    // -3.8. At z = -2.6 both cover the ground, and darkening it twice would miss the expected
    // colour.
    Add(box, Vec3(0, 0, -0.5f), true);
    const Image image = Draw(TopDown());
    const Color lit = Lit(grass, kUp);
    EXPECT_TRUE(Near(GroundPixel(image, -8, 8), lit));
    // The sun stands towards -x, +z, so shadows fall towards +x, -z: about 1.9 m and 2.8 m for a height of 4.
    const Color one = GroundPixel(image, 1.9f, -3.9f);
    const Color both = GroundPixel(image, 1.9f, -2.6f);
    EXPECT_TRUE(Near(one, Shadowed(lit)));
    EXPECT_TRUE(Near(both, Shadowed(lit)));
    EXPECT_TRUE(Near(GroundPixel(image, -1.9f, 2.8f), lit)) << "no shadow on the side of the sun";
}

TEST_F(RendererTest, TheShadowMapShadesTheGroundAndLowerRoofs) {
    // These are whole new settings, so samples has to be given again or it falls back to its
    // default.
    renderer->SetSettings({.shadowMap = true, .shadowMapSize = 1024, .samples = 1});
    const Color grass = Color::Hex(0x9CD158);
    Add(Ground(grass), Vec3(0), true);
    Add(MeshBuilder().Box(Vec3(-1, 0, -1), Vec3(1, 8, 1), kWhite).Build(), Vec3(0), true);
    // A low block where the tower's shadow falls, at about (3.8, -5.7) for its top.
    Add(MeshBuilder().Box(Vec3(1.5f, 0, -5), Vec3(5.5f, 1, -3), kWhite).Build(), Vec3(0), true);
    const Image image = Draw(TopDown());
    const Color lit = Lit(grass, kUp);
    // The ground casts shadows too, so this open spot also shows that it does not shade itself.
    EXPECT_TRUE(Near(GroundPixel(image, -8, 8), lit, 4.0f / 255));
    EXPECT_TRUE(Near(GroundPixel(image, 1.5f, -2.0f), Shadowed(lit), 4.0f / 255));
    EXPECT_TRUE(Near(GroundPixel(image, 3.0f, -4.0f), Shadowed(Lit(kWhite, kUp)), 4.0f / 255))
        << "the shadow falls on the lower roof";
    // The shadow moves about 0.48 m in x for each metre of height. On this roof at y = 1 the 8 m
    // tower's shadow ends near x = 1 + 7 * 0.48, about 4.4, so x = 5 is in the sun.
    EXPECT_TRUE(Near(GroundPixel(image, 5.0f, -3.3f), Lit(kWhite, kUp), 4.0f / 255));
}

TEST_F(RendererTest, TintMultipliesAndFadesTheColour) {
    Add(Ground(kWhite)).tint = Color::Hex(0xEE5350);
    EXPECT_TRUE(Near(GroundPixel(Draw(TopDown()), 0, 0), Lit(Color::Hex(0xEE5350), kUp)));

    list.meshes.back().tint = kWhite.WithAlpha(0.5f);
    const Color half = GroundPixel(Draw(TopDown()), 0, 0);
    EXPECT_TRUE(Near(half, Mix(kBlack, Lit(kWhite, kUp), 0.5f), 4.0f / 255)) << "half over the black background";

    // Alpha goes back to 1, so that the ramp alone changes the colour.
    list.meshes.back().tint = kWhite;
    list.meshes.back().ramp = 0.8f;
    const Color ramped = GroundPixel(Draw(TopDown()), 0, 0);
    EXPECT_GT(ramped.b, ramped.g + 0.05f) << "land not yet bought turns violet";
}

TEST_F(RendererTest, CullingDropsWhatIsOutOfViewAndCopiesOfAMeshShareACall) {
    const auto a = MeshBuilder().Box(Vec3(-0.5f), Vec3(0.5f), kWhite).Build();
    const auto b = MeshBuilder().Box(Vec3(-0.3f), Vec3(0.3f), kRed).Build();
    for (int i = 0; i < 10; ++i) {
        // The meshes are added in turn, so sharing a call means gathering entries that are not
        // neighbours in the list. x runs from -10 to 8 here, inside the 16 m that the camera sees
        // to each side.
        Add(a, Vec3(float(i) * 2 - 10, 0, 0));
        Add(b, Vec3(float(i) * 2 - 10, 0, 3));
        Add(a, Vec3(float(i) * 2 + 100, 0, 0));  // far to the side
    }
    renderer->ResetStats();
    const Image image = Draw(TopDown());
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    EXPECT_EQ(renderer->stats().instances, 20);
    EXPECT_EQ(renderer->stats().culled, 10);
    EXPECT_EQ(renderer->stats().triangles, 10L * (a->indexCount() / 3 + b->indexCount() / 3));
    EXPECT_TRUE(Near(GroundPixel(image, -10, 0), Lit(kWhite, kUp)));
    EXPECT_TRUE(Near(GroundPixel(image, -10, 3), Lit(kRed, kUp)));
}

TEST_F(RendererTest, CamerasDrawTheirViewportsAndLayersInTurn) {
    Add(Ground(kWhite));
    Add(MeshBuilder().Box(Vec3(-40, 0, -40), Vec3(40, 1, 40), kRed).Build()).layer = 3;
    CameraView first = TopDown();
    // Clears bit 3 and leaves the other layers on. The red slab lies above the ground, so white in
    // the result means that it was left out.
    first.cullingMask = ~(1u << 3);
    CameraView second = TopDown();
    second.viewport = {{0.5f, 0}, {1, 1}};
    // Clearing depth alone keeps the first camera's colours in the left half, columns 0 to 31.
    second.clear = ClearFlags::Depth;
    renderer->Render(first, list, *target);
    renderer->Render(second, list, *target);
    const Image image = target->ReadPixels();
    EXPECT_TRUE(Near(image.At(10, 32), Lit(kWhite, kUp))) << "the first camera hides layer 3";
    EXPECT_TRUE(Near(image.At(50, 32), Lit(kRed, kUp))) << "the second draws over its right half";
}

TEST_F(RendererTest, SpritesDrawInSortingOrderAndFaceTheCamera) {
    Image red(4, 4, kRed), white(4, 4, kWhite);
    // The sprite draws point to these textures, which have to live until the last Draw.
    const Texture redTexture(red), whiteTexture(white);
    const auto sprite = [&](const Texture& texture, int order, SpriteFacing facing) {
        SpriteDraw& draw = list.sprites.emplace_back();
        draw.texture = &texture;
        draw.model = glm::scale(Mat4(1), Vec3(6));
        draw.order = order;
        draw.facing = facing;
        return draw;
    };
    // White is added first but has the higher order; drawing in list order would leave red on top.
    sprite(whiteTexture, 2, SpriteFacing::Camera);
    sprite(redTexture, 1, SpriteFacing::Camera);
    const Image image = Draw(LookAt(Vec3(10, 10, -10), Vec3(0)));
    EXPECT_TRUE(Near(image.At(kSize / 2, kSize / 2), kWhite)) << "the higher order is drawn last";

    list.sprites.clear();
    sprite(redTexture, 0, SpriteFacing::Flat);
    // At scale 6 the sprite spans -3 to 3, so 2.5 is inside and 3.5 outside. An upright sprite
    // would be edge-on from above and miss this point.
    EXPECT_TRUE(Near(GroundPixel(Draw(TopDown()), 2.5f, 2.5f), kRed)) << "a flat sprite lies on the ground";
    EXPECT_TRUE(Near(GroundPixel(Draw(TopDown()), 3.5f, 0), kBlack));
}

TEST_F(RendererTest, ASignOverSolidsShowsThroughTheBoxInFrontOfIt) {
    Image red(4, 4, kRed);
    const Texture redTexture(red);
    Add(MeshBuilder().Box(Vec3(-5, 10, -5), Vec3(5, 12, 5), kWhite).Build());
    for (const bool over : {false, true}) {
        list.sprites.clear();
        SpriteDraw& draw = list.sprites.emplace_back();
        draw.texture = &redTexture;
        // The sign is at y = 2 and the box above it spans y = 10 to 12, so the camera overhead
        // sees the sign only if it ignores the box's depth.
        draw.model = glm::translate(Mat4(1), Vec3(0, 2, 0)) * glm::scale(Mat4(1), Vec3(4));
        draw.overSolids = over;
        const Color seen = GroundPixel(Draw(TopDown()), 0, 0);
        EXPECT_TRUE(Near(seen, over ? kRed : Lit(kWhite, kUp))) << "drawn over solids: " << over;
    }
}

TEST_F(RendererTest, ASkyFadesFromTheHorizonUpToTheColourOverheadAndStaysBehindTheWorld) {
    CameraView camera = LookAt(Vec3(0, 1, -30), Vec3(0, 1, 0));
    camera.clearColor = kWhite;
    const Image plain = Draw(camera);
    EXPECT_TRUE(Near(plain.At(kSize / 2, 2), kWhite)) << "no sky colour: the background alone";

    camera.skyColor = kRed;
    Add(MeshBuilder().Box(Vec3(-2, 0, -2), Vec3(2, 1, 2), kBlack).Build());
    const Image sky = Draw(camera);
    const Color top = sky.At(kSize / 2, 0);
    // The camera looks level, so the horizon is at the middle row; column 2 is well to the side of
    // the box. The white background has full green, which falls as the red sky takes over.
    const Color horizon = sky.At(2, kSize / 2);
    EXPECT_GT(top.r - top.g, 0.5f) << "overhead is near the sky colour";
    EXPECT_GT(horizon.g, top.g) << "the horizon is paler than overhead";
    // Row 33 looks about 0.5 m below eye height at 28 m, which meets the box's front face. Light
    // multiplies the colour, so black stays black under any light.
    EXPECT_TRUE(Near(sky.At(kSize / 2, kSize / 2 + 1), Lit(kBlack, Vec3(0, 0, -1)))) << "the box stands in front";
}

TEST(RenderTextureTest, SmoothsEdgesWhereTheGpuOffersSamples) {
    if (!test::MakeHeadlessGl()) GTEST_SKIP() << "no EGL display for a GLES 3 context";
    Renderer renderer;
    RenderTexture target(kSize, kSize, 4);
    // The target may take fewer samples than asked for, and with one there are no mixed pixels to
    // count.
    if (target.samples() == 1) GTEST_SKIP() << "this GPU offers no multisampling";
    // The slanted edge runs through 40 pixels from corner to corner and cuts each in half. The
    // straight edges at x = -10 and z = 10 fall on pixel borders and add no mixed ones.
    const auto mesh = MeshBuilder().Triangle(Vec3(-10, 0, -10), Vec3(-10, 0, 10), Vec3(10, 0, 10), kWhite).Build();
    DrawList list;
    list.meshes.push_back({.mesh = mesh.get(), .castShadows = false});
    renderer.Render(TopDown(), list, target);
    const Image image = target.ReadPixels();
    int between = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float b = Brightness(image.At(x, y));
            if (b > 0.05f && b < 0.9f) ++between;
        }
    }
    EXPECT_GT(between, 10) << "pixels on the diagonal edge are partly covered";
}

TEST_F(RendererTest, AFrameReadBackSurvivesAPngRoundTrip) {
    Add(MeshBuilder().Box(Vec3(-3, 0, -3), Vec3(3, 3, 3), Color::Hex(0xF9A3A8)).Build());
    const Image image = Draw(LookAt(Vec3(10, 10, 10), Vec3(0)));
    // += adds the ending to the last name without a separator, so the file lies beside that folder
    // path and not in it.
    const std::string path = (mw::test::TestFolder("frame") += ".png").string();
    image.SavePng(path);
    const Image loaded = Image::Load(path);
    EXPECT_EQ(loaded.width, kSize);
    // PNG is lossless, so the pixels must match exactly, with no tolerance.
    EXPECT_EQ(loaded.pixels, image.pixels);
    EXPECT_THROW(Image::Load(testing::TempDir() + "missing.png"), std::runtime_error);
}

}  // namespace
}  // namespace mw
