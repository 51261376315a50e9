/*
 * Builds cities from their scene files, draws them off screen into PNG files and judges the
 * pictures by their colours, single pixels and draw costs. The fixture prepares engine, GL context
 * and renderer; a test then loads a city's roots, switches objects on or off to make it new or
 * built, and draws through a camera that renders only on request. Engine, renderer and mesh cache
 * are shared by the whole process, so a test that shows several cities has to tear down and set up
 * between them.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "HeadlessGl.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/CarMediator.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliMediator.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"

// Each city's start view, new and fully built, a close view and its whole map, drawn as the game draws them.
namespace Vornhollow {
namespace {

// Angles are in degrees, x tilting the view down and y turning it about the vertical. The tests
// turn them into radians before using sine and cosine.
struct CityView {
    mw::Vec3 position, rotation;
};
// Where the game puts the camera when a city opens.
const CityView views[] = {{{781, 150, 138}, {62, -135, 0}},
                          {{215, 110, -45}, {60, -60, 0}},
                          {{590, 110, -145}, {60, -30, 0}},
                          {{900, 110, 340}, {60, -30, 0}}};

constexpr int kWidth = 540, kHeight = 960;

class CityPicturesTest : public testing::TestWithParam<int> {
protected:
    // The GL context must exist before the renderer is installed. Where none can be made,
    // GTEST_SKIP leaves this method early and the test body does not run, though TearDown still
    // does.
    void SetUp() override {
        mw::Engine::Reset();
        if (!mw::test::MakeHeadlessGl()) GTEST_SKIP() << "no EGL display for a GLES 3 context";
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::RenderWorld::Install();
        std::filesystem::create_directories(std::string(MARROWICK_GALLERY) + "/cities");
    }
    // The scene's objects go first, then the renderer, then the cached meshes, so nothing is taken
    // away while objects that draw with it remain.
    void TearDown() override {
        mw::Engine::Reset();
        mw::RenderWorld::Shutdown();
        mw::MeshCache::Clear();
    }

    // Calls f on the object's own component, then goes down through its children. The walk does
    // not ask whether an object is active, so pieces hidden by an earlier step are still found and
    // can be switched back on.
    template <typename T, typename F>
    static void Each(mw::GameObject& object, F&& f) {
        if (auto* c = object.GetComponent<T>()) f(*c);
        for (const auto& child : object.children()) Each<T>(*child, f);
    }

    static std::vector<mw::GameObject*> Load(int city) {
        const std::string name = "City_" + std::to_string(city);
        // A fresh scene is made active before the file is built, so the city does not mix with
        // objects of an earlier scene.
        mw::SceneManager::SetActive(mw::SceneManager::CreateEmpty(name));
        return mw::SceneFiles::Build("scenes/" + name + ".xml");
    }
    // A new game: district 1 is open, nothing is bought.
    static void NewGame(const std::vector<mw::GameObject*>& roots) {
        // The object that carries District is switched off for level 1 and on for the others: it
        // stands for the closed state, which is why the fully built views switch off every one of
        // them.
        for (auto* root : roots)
            Each<District>(*root, [](District& d) { d.gameObject().SetActive(d.districtLevel != 1); });
    }
    // A camera where the game puts it when the city opens, drawing only when asked.
    static mw::Camera& Eye(int city) {
        mw::GameObject& eye = mw::GameObject::Create("Eye");
        eye.transform().SetPosition(views[city].position);
        eye.transform().SetEulerAngles(views[city].rotation);
        mw::Camera& camera = eye.AddComponent<mw::Camera>();
        camera.fieldOfView = 49;
        camera.farClipPlane = 3000;
        camera.targetTexture = std::make_shared<mw::RenderTexture>(kWidth, kHeight, 4);
        camera.SetEnabled(false);
        return camera;
    }

    // The frame step brings the scene up to date but does not draw this camera, which is disabled;
    // the picture comes from the explicit Render. The frame has to come first, or the picture
    // would miss changes made since the last one.
    static mw::Image Render(mw::Camera& camera) {
        mw::Engine::Frame(1.0 / 30, 0, kWidth, kHeight);
        camera.Render();
        return camera.targetTexture->ReadPixels();
    }
    mw::Image Picture(mw::Camera& camera, const std::string& name) {
        const mw::Image image = Render(camera);
        image.SavePng(std::string(MARROWICK_GALLERY) + "/cities/" + name + ".png");
        return image;
    }
};

// Many colours in a picture mean that the city, not a blank ground, fills it.
size_t Colours(const mw::Image& image) {
    // Every eighth pixel each way is read, 68 * 120 = 8160 samples, so small details may be
    // missed.
    std::set<int> seen;
    for (int y = 0; y < kHeight; y += 8)
        for (int x = 0; x < kWidth; x += 8) {
            const mw::Color c = image.At(x, y);
            // Five bits per channel are packed into one number, which makes nearly equal shades
            // count once. Red 1, green 0.5, blue 0 gives 31, 15, 0 and so 31 * 1024 + 15 * 32 =
            // 32224.
            seen.insert(static_cast<int>(c.r * 31) << 10 | static_cast<int>(c.g * 31) << 5 |
                        static_cast<int>(c.b * 31));
        }
    return seen.size();
}

TEST_P(CityPicturesTest, StartViewNewAndBuiltAndTheWholeMap) {
    const int city = GetParam();
    const std::string name = "City_" + std::to_string(city);
    const auto roots = Load(city);
    // The game keeps only the roots it knows when it moves a city into the main scene; any other is lost.
    MapUtils::Setup(city);
    // The list is held by value, so it can still be searched after Reset has cleared the city that
    // Setup chose.
    const auto kept = MapUtils::GetAllCitySceneObjectNames();
    MapUtils::Reset();
    for (const auto* root : roots)
        EXPECT_NE(std::find(kept.begin(), kept.end(), root->name()), kept.end()) << root->name();
    mw::Camera& camera = Eye(city);
    mw::GameObject& eye = camera.gameObject();

    NewGame(roots);
    const size_t fresh = Colours(Picture(camera, name + "_start"));
    // The figures are those of the latest render, so they are read straight after the picture they
    // belong to; another Picture would replace them.
    const mw::RenderStats start = mw::RenderWorld::lastFrame();
    std::printf("%s new at the start zoom: %ld triangles in %d draw calls\n", name.c_str(), start.triangles,
                start.drawCalls);

    // Fully built means every district open, every building and each of its extensions shown, and
    // every street element shown. It starts from the new game left by the picture before, so the
    // order of the two pictures matters.
    for (auto* root : roots) {
        Each<District>(*root, [](District& d) { d.gameObject().SetActive(false); });
        Each<BuildingReferences>(*root, [](BuildingReferences& b) {
            b.gameObject().SetActive(true);
            for (const auto& e : b.extensions) e->SetActive(true);
        });
        Each<StreetElement>(*root, [](StreetElement& e) { e.gameObject().SetActive(true); });
    }
    const size_t built = Colours(Picture(camera, name + "_built"));
    // Fully built, the start view stays within what a phone draws smoothly.
    const mw::RenderStats cost = mw::RenderWorld::lastFrame();
    std::printf("%s fully built at the start zoom: %ld triangles in %d draw calls\n", name.c_str(), cost.triangles,
                cost.drawCalls);
    EXPECT_LE(cost.triangles, 120000) << name;
    EXPECT_LE(cost.drawCalls, 150) << name;

    // Close: the same view from a third of the way.
    const float pitch = glm::radians(views[city].rotation.x), yaw = glm::radians(views[city].rotation.y);
    // The unit vector the camera looks along. For city 0, tilted 62 and turned -135 degrees, it is
    // about (-0.33, -0.88, -0.33).
    const mw::Vec3 ahead(std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    // Follows the view down to the ground at height 0. City 0 starts at height 150, so the way is
    // 150 / 0.883 = 170 long and ends near (725, 0, 82). The tilt must be above 0, or the line
    // never meets the ground.
    const mw::Vec3 focus = views[city].position + ahead * (views[city].position.y / std::sin(pitch));
    // Moves along the same line of sight, so the rotation need not change: the height of 150
    // becomes 150 * 0.35 = 52.5.
    eye.transform().SetPosition(focus + (views[city].position - focus) * 0.35f);
    const size_t close = Colours(Picture(camera, name + "_close"));

    // The camera keeps its tilt and turn and only moves, so city 1 is seen from (335, 610, 75).
    eye.transform().SetPosition(views[city].position + mw::Vec3(120, 500, 120));
    const size_t map = Colours(Picture(camera, name + "_map"));
    EXPECT_GT(fresh, 40u);
    // The built city must show more colours than the new one from the same place, which fails if
    // switching the pieces on changes nothing in view.
    EXPECT_GT(built, fresh);
    EXPECT_GT(close, 40u);
    EXPECT_GT(map, 40u);
}

// The lanes and flights drawn over the whole city seen from straight above, fully built: a picture to see that they
// follow the streets, the tracks, the coast and the helipads. Roads are orange (their reverse loop pink), the tram
// green, trains violet, boats blue and flights yellow; each path darkens towards its end, so its way shows.
TEST_P(CityPicturesTest, TheLanesAndFlightsOverTheMap) {
    const int city = GetParam();
    const auto roots = Load(city);
    for (auto* root : roots) {
        Each<District>(*root, [](District& d) { d.gameObject().SetActive(false); });
        Each<BuildingReferences>(*root, [](BuildingReferences& b) { b.gameObject().SetActive(true); });
    }
    std::vector<mw::BezierSplineComponent*> paths;
    for (auto* root : roots)
        if (root->name() == "CarMediator" || root->name() == "HeliMediator")
            for (auto* spline : root->GetComponentsInChildren<mw::BezierSplineComponent>()) paths.push_back(spline);
    ASSERT_GT(paths.size(), 12u);

    constexpr int size = 1400;
    mw::GameObject& eye = mw::GameObject::Create("Above");
    // The bounds start inside out, so the first road point replaces both of them.
    mw::Vec3 low(1e9f), high(-1e9f);
    for (const auto* p : paths)
        for (int i = 0; i < p->PointCount(); ++i)
            if (p->gameObject().name().starts_with("Spline_Road")) {
                // Only road splines frame the picture. Boats and flights reach far beyond the
                // streets and would shrink them.
                low = glm::min(low, p->PointPosition(i));
                high = glm::max(high, p->PointPosition(i));
            }
    const mw::Vec3 centre = (low + high) / 2.f;
    const float reach = std::max(high.x - low.x, high.z - low.z) / 2 + 60;
    // Half of the 48 degree field of view is 24 degrees, so at this height the ground seen reaches
    // exactly as far as wanted from the centre. Streets 600 across give 600 / 2 + 60 = 360 and a
    // height of about 809.
    eye.transform().SetPosition({centre.x, reach / std::tan(glm::radians(24.f)), centre.z});
    eye.transform().SetEulerAngles({90, 0, 0});
    mw::Camera& camera = eye.AddComponent<mw::Camera>();
    camera.fieldOfView = 48;
    camera.farClipPlane = 5000;
    camera.targetTexture = std::make_shared<mw::RenderTexture>(size, size, 4);
    camera.SetEnabled(false);
    mw::Engine::Frame(1.0 / 30, 0, size, size);
    camera.Render();
    mw::Image image = camera.targetTexture->ReadPixels();

    // The order decides: a name with both Mirror and Tram in it is drawn as a reverse loop,
    // because Mirror is asked for first. Whatever matches nothing counts as a road.
    const auto colour = [](const std::string& name) {
        if (name.find("Mirror") != std::string::npos) return mw::Color::Hex(0xFF4FB0);
        if (name.find("Tram") != std::string::npos) return mw::Color::Hex(0x12B34A);
        if (name.find("Train") != std::string::npos) return mw::Color::Hex(0x8A2BE2);
        if (name.find("Sailboat") != std::string::npos || name.find("Yacht") != std::string::npos)
            return mw::Color::Hex(0x1060FF);
        if (name.starts_with("Flight")) return mw::Color::Hex(0xFFE000);
        return mw::Color::Hex(0xFF7A00);
    };
    size_t inside = 0, samples = 0;
    for (const auto* p : paths) {
        const mw::Color c = colour(p->gameObject().name());
        for (int k = 0; k <= 3000; ++k) {
            const float t = static_cast<float>(k) / 3000;
            // The camera that took the picture also projects the points, so it must not move
            // between the render and this loop, or the lines would slide off the streets.
            const mw::Vec3 at = camera.WorldToScreenPoint(p->GetPoint(t));
            ++samples;
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            // Leaves a border of one pixel, since each dot is 3 by 3 and would otherwise write
            // outside the image. Points left out here still count as samples.
            if (x < 1 || y < 1 || x >= size - 1 || y >= size - 1) continue;
            ++inside;
            const float shade = 1 - 0.5f * t;
            const mw::Color dot{c.r * shade, c.g * shade, c.b * shade, 1};
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) image.Set(x + dx, y + dy, dot);
        }
    }
    image.SavePng(std::string(MARROWICK_GALLERY) + "/cities/City_" + std::to_string(city) + "_lanes.png");
    // The boats and aircraft may leave the picture; the streets lie in it.
    EXPECT_GT(inside, samples / 2);
}

// The share of a picture's pixels that would have to change colour, in coarse bins, to give the other's colours.
float PaletteDistance(const mw::Image& a, const mw::Image& b) {
    // Counts every second pixel each way into 8 * 8 * 8 = 512 bins and returns shares that add up
    // to 1, so the number of pixels does not matter.
    const auto histogram = [](const mw::Image& image) {
        std::vector<float> bins(512, 0);
        for (int y = 0; y < image.height; y += 2)
            for (int x = 0; x < image.width; x += 2) {
                const mw::Color c = image.At(x, y);
                // A full channel gives 8, one past the last bin, and is clamped to 7. Red 1, green
                // 0.5, blue 0 falls into bin 7 * 64 + 4 * 8 + 0 = 480.
                const auto bin = [](float v) { return std::clamp(static_cast<int>(v * 8), 0, 7); };
                bins[static_cast<size_t>(bin(c.r) << 6 | bin(c.g) << 3 | bin(c.b))] += 1;
            }
        // Rounds up as the loops do: a width of 5 is read at 0, 2 and 4, which is (5 + 1) / 2 = 3
        // columns.
        const float total = static_cast<float>(((image.width + 1) / 2) * ((image.height + 1) / 2));
        for (float& v : bins) v /= total;
        return bins;
    };
    const auto p = histogram(a), q = histogram(b);
    float distance = 0;
    for (size_t i = 0; i < p.size(); ++i) distance += std::fabs(p[i] - q[i]);
    // A pixel that changes bin is missing from one and extra in another, so the sum counts it
    // twice. Equal palettes give 0 and palettes with no bin in common give 1.
    return distance / 2;
}

// Where a player first sees each city, side by side: no two cities share a palette.
TEST_F(CityPicturesTest, TheFourStartViewsSideBySideEachInItsOwnColours) {
    // A plain TEST_F runs once, for all cities together, and has no parameter, so GetParam must
    // not be called here.
    std::vector<mw::Image> starts;
    mw::Image sheet(kWidth * 4, kHeight);
    for (int city = 0; city < 4; ++city) {
        if (city > 0) {
            // The framework calls these two only around the whole test. Between cities they are
            // called by hand, so that the last city's objects do not appear in the next picture.
            TearDown();
            SetUp();
        }
        NewGame(Load(city));
        starts.push_back(Picture(Eye(city), "City_" + std::to_string(city) + "_start"));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) sheet.Set(city * kWidth + x, y, starts.back().At(x, y));
    }
    sheet.SavePng(std::string(MARROWICK_GALLERY) + "/cities/start_views.png");
    // Each pair is compared once, 6 in all; a city is never compared with itself.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const float distance = PaletteDistance(starts[static_cast<size_t>(i)], starts[static_cast<size_t>(j)]);
            std::printf("start views of cities %d and %d: %.2f of the colours differ\n", i, j, distance);
            EXPECT_GT(distance, 0.4f) << "cities " << i << " and " << j;
        }
}

// A ride through each fully built city: a car, a bus and a helicopter copied from the city's own templates onto the
// road nearest the start view, each seen by its rider's camera. The middle of the view is the same with the vehicle
// as without it: the rider looks out, not at the inside of a wall.
TEST_P(CityPicturesTest, ARidersViewOfTheBuiltCity) {
    const int city = GetParam();
    const auto roots = Load(city);
    const CarMediator* cars = nullptr;
    const HeliMediator* helis = nullptr;
    const mw::GameObject* road = nullptr;
    const float pitch = glm::radians(views[city].rotation.x), yaw = glm::radians(views[city].rotation.y);
    const mw::Vec3 ahead(std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    const mw::Vec3 focus = views[city].position + ahead * (views[city].position.y / std::sin(pitch));
    for (auto* root : roots) {
        // The mediators are looked for on the roots themselves, not on their children; the
        // buildings, street elements and road pieces are searched for all the way down.
        if (auto* view = root->GetComponent<CarMediator>()) cars = view;
        if (auto* view = root->GetComponent<HeliMediator>()) helis = view;
        Each<BuildingReferences>(*root, [](BuildingReferences& b) { b.gameObject().SetActive(true); });
        Each<StreetElement>(*root, [](StreetElement& e) { e.gameObject().SetActive(true); });
        Each<mw::MeshRenderer>(*root, [&](mw::MeshRenderer& piece) {
            if (piece.mesh != "ground/Road") return;
            const auto distance = [&](const mw::GameObject& o) {
                return glm::length(o.transform().position() - focus);
            };
            // Keeps the road piece nearest to the point the start view looks at; of two equally
            // near, the first found stays.
            if (!road || distance(piece.gameObject()) < distance(*road)) road = &piece.gameObject();
        });
    }
    ASSERT_TRUE(cars && helis && road);
    const auto first = [&](CarType type) -> const mw::GameObject& {
        for (const auto& t : cars->carTemplates)
            if (t->type == type) return t->gameObject();
        throw std::runtime_error("no template");
    };
    // The eye is a place in the vehicle's own space. Height lifts the vehicle above the road, and
    // pitch tilts the camera down in degrees: only the helicopter, 40 up, looks down, by 30.
    struct Ride {
        const mw::GameObject& original;
        mw::Vec3 eye;
        float height, pitch;
    };
    const Ride rides[] = {
        {first(CarType::REGULAR), first(CarType::REGULAR).GetComponent<CarClass>()->camPos, 0, 0},
        {first(CarType::BUS), first(CarType::BUS).GetComponent<CarClass>()->camPos, 0, 0},
        {helis->heliTemplates[0]->gameObject(), helis->heliTemplates[0]->camPos, 40, 30},
    };
    mw::Image sheet(kWidth * 3, kHeight);
    int column = 0;
    for (const Ride& ride : rides) {
        // On the right-hand lane, driving along the road piece.
        mw::GameObject& figure = mw::GameObject::Instantiate(ride.original);
        // The offset is in the road piece's own space, so the vehicle keeps to its lane whichever
        // way the road runs.
        figure.transform().SetPosition(road->transform().TransformPoint(mw::Vec3(2.5f, ride.height, 0)));
        figure.transform().SetRotation(road->transform().rotation());
        figure.SetActive(true);
        mw::Camera& camera = Eye(city);
        camera.fieldOfView = 60;
        // A small near distance keeps parts of the vehicle close to the eye in the picture; with a
        // larger one they would be cut away and could not be seen to block the view.
        camera.nearClipPlane = 0.1f;
        camera.backgroundColor = mw::Color::Hex(0xDDF1F4);
        camera.skyColor = mw::Color::Hex(0x86C8EC);
        camera.gameObject().SetParent(&figure, false);
        camera.gameObject().transform().SetLocalPosition(ride.eye);
        camera.gameObject().transform().SetLocalEulerAngles(mw::Vec3(ride.pitch, 0, 0));
        const mw::Image seen = Render(camera);
        // The camera leaves the vehicle, keeping its place in the world, before the vehicle is
        // switched off. Both pictures are then taken from the same point and differ by the
        // vehicle.
        camera.gameObject().SetParent(nullptr, true);
        figure.SetActive(false);
        const mw::Image bare = Render(camera);
        EXPECT_TRUE(mw::test::Near(seen.At(kWidth / 2, kHeight / 2), bare.At(kWidth / 2, kHeight / 2), 6.0f / 255))
            << figure.name() << " hides the way ahead";
        EXPECT_GT(Colours(seen), 40u) << figure.name();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) sheet.Set(column * kWidth + x, y, seen.At(x, y));
        ++column;
        // Eye makes a new camera for each ride, so the used one is switched off.
        camera.gameObject().SetActive(false);
    }
    sheet.SavePng(std::string(MARROWICK_GALLERY) + "/cities/City_" + std::to_string(city) + "_rides.png");
}

// Runs each TEST_P once per city. The numbers index views and name the scene files, so a further
// city needs an entry there too, and the side by side test has its own count of 4.
INSTANTIATE_TEST_SUITE_P(EveryCity, CityPicturesTest, testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace Vornhollow
