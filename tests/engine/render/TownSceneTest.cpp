/*
 * Builds a small town from boxes, houses and trees, renders it once with perspective and checks a
 * few pixels of it. Meshes are made first and kept in a vector; the draw list then points into
 * them by index, so one mesh can stand in several places. World points are projected through the
 * same camera to find the pixels to check. A GL context has to exist before the renderer and the
 * target are made.
 */
#include <gtest/gtest.h>

#include "HeadlessGl.h"
#include "TestFolder.h"
#include "engine/render/Image.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace mw {
namespace {

/// A house: walls of one colour, a pitched roof of another, as the town's palette has them.
std::shared_ptr<Mesh> House(Vec3 size, const Color& walls, const Color& roof) {
    // For a size of (7, 6, 8) the walls reach 3.5 m to each side and 6 m up, and the ridge lies at
    // 6 + 7 * 0.45 = 9.15. The roof stands out 0.6 m past the walls and starts 0.3 m below their
    // top, so no gap shows under it.
    MeshBuilder builder;
    const float w = size.x / 2, d = size.z / 2, h = size.y, ridge = size.y + size.x * 0.45f, eave = 0.6f;
    builder.Box(Vec3(-w, 0, -d), Vec3(w, h, d), walls);
    builder.Quad(Vec3(-w - eave, h - 0.3f, d + eave), Vec3(0, ridge, d + eave), Vec3(0, ridge, -d - eave),
                 Vec3(-w - eave, h - 0.3f, -d - eave), roof);
    builder.Quad(Vec3(0, ridge, d + eave), Vec3(w + eave, h - 0.3f, d + eave), Vec3(w + eave, h - 0.3f, -d - eave),
                 Vec3(0, ridge, -d - eave), roof);
    builder.Triangle(Vec3(-w, h, d), Vec3(w, h, d), Vec3(0, ridge, d), walls);
    // The corners run the other way in x than on the front gable, so that both go the same way
    // round when seen from outside.
    builder.Triangle(Vec3(w, h, -d), Vec3(-w, h, -d), Vec3(0, ridge, -d), walls);
    return builder.Build();
}

// The trunk ends at y = 2, inside the lower ball, which starts at 1.2. The upper ball starts at
// 2.5 and overlaps the lower one, so the crown has no gaps.
std::shared_ptr<Mesh> Tree(const Color& leaves) {
    return MeshBuilder()
        .Box(Vec3(-0.25f, 0, -0.25f), Vec3(0.25f, 2, 0.25f), Color::Hex(0xB97A4A))
        .Icosphere(Vec3(0, 2.6f, 0), Vec3(1.6f, 1.4f, 1.6f), leaves)
        .Icosphere(Vec3(0.5f, 3.6f, 0.3f), Vec3(1.1f), leaves)
        .Build();
}

TEST(TownSceneTest, ASmallTownShowsItsLitSidesShadowsAndColours) {
    if (!test::MakeHeadlessGl()) GTEST_SKIP() << "no EGL display for a GLES 3 context";
    Renderer renderer;
    RenderTexture target(720, 540, 4);
    // place picks meshes by their position here: 0 to 3 are flat ground, 4 and 5 houses, 6 and 7
    // trees, 8 the tower. A new entry in the middle shifts the numbers below.
    std::vector<std::shared_ptr<Mesh>> meshes = {
        MeshBuilder().Box(Vec3(-60, -1, -60), Vec3(60, 0, 60), Color::Hex(0x9CD158)).Build(),
        MeshBuilder().Box(Vec3(-5, 0, -30), Vec3(5, 0.05f, 30), Color::Hex(0x7C7B96)).Build(),
        MeshBuilder().Box(Vec3(-8, 0, -30), Vec3(-5, 0.2f, 30), Color::Hex(0xF2E2C4)).Build(),
        MeshBuilder().Box(Vec3(-19, 0, -10), Vec3(-8.5f, 0.15f, 10), Color::Hex(0xC2E37E)).Build(),
        House(Vec3(7, 6, 8), Color::Hex(0xFFD970), Color::Hex(0xE8683F)),
        House(Vec3(6, 9, 6), Color::Hex(0x9CCFF2), Color::Hex(0x2FA6A0)),
        Tree(Color::Hex(0x7CCB45)),
        Tree(Color::Hex(0xFFB0C6)),
        MeshBuilder().Box(Vec3(-4, 0, -4), Vec3(4, 16, 4), Color::Hex(0xF9A3A8), Color::Hex(0x5878BE)).Build(),
    };
    DrawList list;
    const auto place = [&](std::size_t mesh, Vec3 position, bool shadows = true) {
        list.meshes.push_back(
            {.mesh = meshes[mesh].get(), .model = glm::translate(Mat4(1), position), .castShadows = shadows});
    };
    // The four slabs have different top heights, from 0 to 0.2, so overlapping ones do not share a
    // plane. Things placed on them start at the height of their slab.
    for (std::size_t ground = 0; ground < 4; ++ground) place(ground, Vec3(0), false);
    place(4, Vec3(-13, 0.15f, -4));
    place(5, Vec3(-13, 0.15f, 6));
    place(8, Vec3(13, 0, 2));
    place(6, Vec3(-6.5f, 0.2f, -14));
    place(7, Vec3(-6.5f, 0.2f, 14));
    place(6, Vec3(7, 0, -12));

    CameraView camera;
    camera.view = glm::lookAtLH(Vec3(38, 34, 38), Vec3(0, 2, 0), kUp);
    // The aspect ratio has to match the target's 720 by 540, as does the pixel lookup below.
    camera.projection = glm::perspectiveLH_NO(glm::radians(40.0f), 720.0f / 540.0f, 1.0f, 300.0f);
    renderer.Render(camera, list, target);
    const Image image = target.ReadPixels();
    image.SavePng((mw::test::TestFolder("town") += ".png").string());

    // The tower's +z wall faces the sun and its +x wall turns away: pick a pixel on each through the camera.
    const auto pixel = [&](Vec3 world) {
        // Dividing by w gives -1 to 1 across the image, so the middle, (0, 0), becomes pixel (360,
        // 270). y is flipped because row 0 is the top. Nothing checks that the point is in view or
        // unhidden.
        const Vec4 clip = camera.ViewProjection() * Vec4(world, 1);
        const Vec2 ndc = Vec2(clip) / clip.w;
        return image.At(FloorToInt((ndc.x * 0.5f + 0.5f) * 720), FloorToInt((0.5f - ndc.y * 0.5f) * 540));
    };
    // The tower is 8 m wide around (13, 2), so its walls lie at z = 6 and x = 17; the points sit
    // 0.01 m outside them.
    const Color sunny = pixel(Vec3(13, 10, 6.01f)), cool = pixel(Vec3(17.01f, 10, 2));
    EXPECT_GT(test::Brightness(sunny), test::Brightness(cool));
    EXPECT_GT(sunny.r, 0.95f) << "the pink wall in the sun";
    // Grass in the open, and grass in the tower's shadow towards +x, -z.
    const Color open = pixel(Vec3(22, 0, 8)), shaded = pixel(Vec3(19, 0, -4));
    // The expected colour starts from the open grass as rendered, so the sun and sky settings drop
    // out and only the shadow's colour and strength are tested.
    EXPECT_TRUE(test::Near(shaded, Mix(open, Color::Hex(0x252C8C), 0.29f), 4.0f / 255));
}

}  // namespace
}  // namespace mw
