/*
 * Draws small canvases through the engine's whole frame into an offscreen framebuffer and compares
 * single pixels with the expected colours. A test builds boxes under the fixture's canvas, calls
 * Draw, which clears, runs one frame and reads the pixels back, and then probes points with At. At
 * answers from the last Draw, so a change to the scene or the input shows only after another one.
 * Probe points are chosen a few units to either side of an edge, so moving a box means working out
 * its probes again.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "OffscreenGl.h"
#include "TestFolder.h"
#include "UiTestSupport.h"
#include "engine/Engine.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiImage.h"

namespace mw {
namespace {

constexpr std::uint32_t kBackground = 0x9CD158;

// The canvas as the frame draws it: through the engine's draw pass, at half a pixel a canvas unit.
class CanvasDrawTest : public test::UiTest {
protected:
    void SetUp() override {
        // Skips before the base set-up builds anything, and the test body then doesn't run.
        if (!gl_.Ready()) GTEST_SKIP() << gl_.Why();
        test::UiTest::SetUp();
    }
    void Draw() {
        gl_.Clear(kBackground);
        Engine::Frame(1.0 / 30, 0, gl_.Width(), gl_.Height());
        gl_.Read();
        // With MARROWICK_SNAPSHOTS set to a folder, the pictures are also written there, numbered
        // from 1 in the order a test draws them.
        if (const char* folder = std::getenv("MARROWICK_SNAPSHOTS")) {
            gl_.SavePng(std::string(folder) + "/CanvasDrawTest." + std::to_string(++shots_) + ".png");
        }
    }
    // Canvas and framebuffer both count y upwards, so halving is enough and no flip is needed:
    // {700, 1000} is pixel (350, 500).
    std::array<int, 4> At(Vec2 canvas) const {
        return gl_.Pixel(static_cast<int>(canvas.x / 2), static_cast<int>(canvas.y / 2));
    }
    Panel& PanelOn(GameObject& object, std::uint32_t color, float radius = 0) {
        auto& panel = object.AddComponent<Panel>();
        panel.color = Color::Hex(color);
        panel.radius = Vec4(radius);
        return panel;
    }

    test::OffscreenGl gl_{720, 1280};
    int shots_ = 0;
};

TEST_F(CanvasDrawTest, DrawsPanelsLabelsAndMasksInHierarchyOrder) {
    GameObject& popup = Box(*canvasObject_, "Popup", {100, 400}, {1340, 2000});
    PanelOn(popup, 0xFFF1D6, 64);
    GameObject& header = Box(popup, "Header", {0, 1400}, {1240, 1600});
    PanelOn(header, 0x14939B);
    GameObject& title = Box(header, "Title", {40, 0}, {1200, 200});
    auto& label = title.AddComponent<Label>();
    label.SetText("Apartment House");
    label.fontSize = 72;
    label.color = kWhite;
    // Boxes are given relative to their parent, so on the canvas the list spans {140, 600} to
    // {1300, 1000}.
    GameObject& list = Box(popup, "List", {40, 200}, {1200, 600});
    list.AddComponent<RectMask>();
    PanelOn(list, 0xFFFFFF);
    // Spans y 300 to 700 on the canvas, so the mask should keep 600 to 700 and cut the rest; the
    // probes at 650 and 560 lie on either side of that edge.
    PanelOn(Box(list, "Row", {0, -300}, {1160, 100}), 0x2FA83F);
    Draw();

    EXPECT_TRUE(test::Near(At({700, 1000}), 0xFFF1D6));
    EXPECT_TRUE(test::Near(At({1300, 1880}), 0x14939B));
    EXPECT_TRUE(test::Near(At({600, 650}), 0x2FA83F));     // the row, inside the list
    EXPECT_TRUE(test::Near(At({600, 560}), 0xFFF1D6));     // the row, cut off below the list
    EXPECT_TRUE(test::Near(At({110, 410}), kBackground));  // the popup's rounded corner
    int white = 0;
    // Pixel row 950 is canvas y 1900, the middle of the title, which spans 1800 to 2000. Counting
    // near-white pixels avoids depending on exact glyph shapes.
    for (int x = 70; x < 600; ++x) white += test::Near(gl_.Pixel(x, 950), 0xFFFFFF, 8) ? 1 : 0;
    EXPECT_GT(white, 20);  // strokes of the title across its middle
}

TEST_F(CanvasDrawTest, AHeldButtonSinksOntoItsLipAndTakesItsChildrenAlong) {
    GameObject& object = Box(*canvasObject_, "Buy", {400, 400}, {760, 532});
    Panel& face = PanelOn(object, 0x2FA83F, 40);
    face.lipColor = Color::Hex(0x1C7530);
    face.lipHeight = 12;
    object.AddComponent<Button>();
    // On the canvas the icon spans y 500 to 524, so 502 lies just inside its lower edge.
    PanelOn(Box(object, "Icon", {40, 100}, {80, 124}), 0xFFC93C);
    Draw();
    EXPECT_TRUE(test::Near(At({580, 404}), 0x1C7530));
    EXPECT_TRUE(test::Near(At({580, 526}), 0x2FA83F));
    EXPECT_TRUE(test::Near(At({460, 502}), 0xFFC93C));

    // Pointer positions are window pixels with y down: x 290 is canvas 580, and 1280 - 233 is
    // canvas y 466, on the button's face.
    Input::PointerDown(1, {290, 1280 - 233}, false);
    Draw();
    const auto held = At({580, 404});
    EXPECT_FALSE(test::Near(held, 0x1C7530, 10));          // the lip is covered by the sunken face
    EXPECT_TRUE(test::Near(At({580, 526}), kBackground));  // where the top of the face was
    // Unpressed, the icon ends at y 500, so finding it at 490 shows that it moved by about ten
    // units or more.
    EXPECT_TRUE(test::Near(At({460, 490}), 0xFFC93C, 30));
    EXPECT_FALSE(test::Near(At({460, 516}), 0xFFC93C, 30));  // the icon moved down with the face
    Input::PointerUp(1, {290, 1280 - 233});
    Draw();
    EXPECT_TRUE(test::Near(At({580, 404}), 0x1C7530));
}

TEST_F(CanvasDrawTest, FillsADrawableWithMorePixelsThanTheWindowHasPoints) {
    Screen::Set(360, 640);  // a window half the drawable's size, as on a high-density screen
    // The scale is 360 / 1440 = 0.25 points a unit, so the card covers 180 by 320 points. The
    // drawable has two pixels a point, which puts the card's far corner at pixel (360, 640),
    // between the two probes.
    PanelOn(Box(*canvasObject_, "Card", {0, 0}, {720, 1280}), 0xFFF1D6);
    Draw();
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 0.25f);
    EXPECT_TRUE(test::Near(gl_.Pixel(359, 639), 0xFFF1D6));
    EXPECT_TRUE(test::Near(gl_.Pixel(361, 641), kBackground));
}

TEST_F(CanvasDrawTest, ImagesShowPicturesFromTheContentFilledAndTinted) {
    const std::string root = mw::test::TestFolder("canvas-pictures").string();
    std::filesystem::create_directories(root + "/icons");
    const auto png = test::EncodePng(8, 8, std::vector<std::uint8_t>(std::size_t{8} * 8 * 4, 255));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the library reads it.
    std::ofstream(root + "/icons/white.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    Resources::SetRoot(root);
    // Equal pointers show that the second request gets the texture already loaded.
    EXPECT_EQ(TextureLibrary::Get("icons/white"), TextureLibrary::Get("icons/white"));
    EXPECT_THROW(TextureLibrary::Get("icons/missing"), std::runtime_error);

    GameObject& object = Box(*canvasObject_, "Icon", {400, 400}, {600, 600});
    auto& image = object.AddComponent<UiImage>();
    image.texture = TextureLibrary::Get("icons/white");
    // The picture is plain white, so the tint comes out as exactly this colour.
    image.color = Color::Hex(0xFFC93C);
    image.filled = true;
    image.fillAmount = 0.5f;  // clockwise from the top: the right half
    Draw();
    EXPECT_TRUE(test::Near(At({560, 500}), 0xFFC93C));
    EXPECT_TRUE(test::Near(At({440, 500}), kBackground));
}

TEST_F(CanvasDrawTest, ANegativeScaleTurnsAPictureOver) {
    const std::string root = mw::test::TestFolder("canvas-mirrored").string();
    std::filesystem::create_directories(root + "/icons");
    std::vector<std::uint8_t> pixels(std::size_t{8} * 8 * 4, 0);
    for (std::size_t i = 0; i < 8 * 8; ++i) {
        // Counts pixels, four bytes each: pixel 9 is row 1, column 1, at bytes 36 to 39. All rows
        // are alike, so only a left-to-right flip can show.
        if (i % 8 < 4) std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, std::uint8_t{255});
    }
    const auto png = test::EncodePng(8, 8, pixels);  // its left half white, its right half clear
    std::ofstream(root + "/icons/half.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    Resources::SetRoot(root);

    GameObject& plain = Box(*canvasObject_, "Plain", {200, 400}, {400, 600});
    plain.AddComponent<UiImage>().texture = TextureLibrary::Get("icons/half");
    GameObject& turned = Box(*canvasObject_, "Turned", {800, 400}, {1000, 600});
    turned.AddComponent<UiImage>().texture = TextureLibrary::Get("icons/half");
    auto& around = *turned.GetComponent<RectTransform>();
    around.pivot = {0.5f, 0.5f};  // turned over about its middle, so it stays in place
    // The position is that of the pivot, so moving the pivot to the middle needs the box's middle
    // here: {800, 400} to {1000, 600} gives {900, 500}.
    around.anchoredPosition = {900, 500};
    turned.transform().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_TRUE(test::Near(At({240, 500}), 0xFFFFFF));
    EXPECT_TRUE(test::Near(At({360, 500}), kBackground));
    EXPECT_TRUE(test::Near(At({840, 500}), kBackground));
    EXPECT_TRUE(test::Near(At({960, 500}), 0xFFFFFF));
}

}  // namespace
}  // namespace mw
