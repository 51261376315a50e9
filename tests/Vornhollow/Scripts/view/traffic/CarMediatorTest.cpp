/*
 * Follows vehicles from the traffic model into the scene: the view hands its lanes to the model,
 * makes a figure from a template for a car, and moves car and figure as time passes. Lanes have to
 * be added before the view, which takes them as children. A frame and AllProxiesDidSetup come
 * next, and only then can a test open the roads and choose the vehicles for OnStartUpMediator to
 * bring out.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Vornhollow/GameFrames.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/Riversidepathcalculator.h"
#include "Vornhollow/Scripts/view/traffic/CarMediator.h"
#include "Vornhollow/TrafficFixture.h"

namespace Vornhollow {
namespace {

using enum CarType;

// With this step a car at the common speed covers 1/30 × 50 × 0.2 = 1/3 metre.
constexpr float kFrame = 1.0f / 30;
// One frame of a car at the common speed: frame time × 50 × the model's 0.2, in metres.
constexpr float kCarMetresPerFrame = kFrame * 50 * 0.2f;

class CarView : public TrafficTest {
protected:
    /// The scene's vehicle view: its lanes as children, hidden templates of the given kinds, and the content that
    /// holds the figures.
    CarMediator& AddView(const std::vector<CarType>& templateTypes) {
        mw::GameObject& root = mw::GameObject::Create("CarMediator");
        // Takes in the lanes that exist at this moment; one added later would stay outside the
        // view.
        for (const auto& lane : lanes) lane->gameObject().SetParent(&root);
        mw::GameObject& templates = mw::GameObject::Create("Templates", &root);
        // Switching off the parent hides the templates while their own flags stay on, so a figure
        // placed under the content can show.
        templates.SetActive(false);
        content = &mw::GameObject::Create("Content", &root);
        auto& view = root.AddComponent<CarMediator>();
        view.content = mw::Ref<mw::GameObject>(content);
        for (std::size_t i = 0; i < templateTypes.size(); ++i) {
            mw::GameObject& object = mw::GameObject::Create("Template_" + std::to_string(i), &templates);
            // The z is the template's index, so the place of a fresh figure tells which template
            // it came from.
            object.transform().SetPosition({5, 0, static_cast<float>(i)});
            auto& car = object.AddComponent<CarClass>();
            car.type = templateTypes[i];
            view.carTemplates.emplace_back(&car);
        }
        return view;
    }
    /// The view over one road of 100 m, set up as at a city load, with the road open and nothing special wanted
    /// but `wanted`.
    CarMediator& ViewOverARoad(const std::vector<CarType>& templateTypes, std::vector<CarType> wanted = {}) {
        AddLane("Road_1", {0, 0, 0}, {100, 0, 0});
        CarMediator& view = AddView(templateTypes);
        // The order matters: the lanes reach the model through the frame and the setup call, and
        // Lane(0) is there to be opened only after that.
        test::Frames(1);
        PlayerProxy::instance().AllProxiesDidSetup();
        Open(Lane(0));
        cars().SetServiceCarDistribution(std::move(wanted));
        return view;
    }
    static void CarsSetting(bool on) {
        // Works on a copy of the current settings and changes one flag, so the others are handed
        // back as they were.
        SettingsData settings = *PlayerProxy::instance().GetSettings();
        settings.settingCars = on;
        PlayerProxy::instance().UpdateSettingsData(settings);
    }

    // Null until AddView has run.
    mw::GameObject* content = nullptr;
};

// Three lanes are built and the second is hidden, so the model gets two and its lane 1 is the
// fixture's lanes[2], the tram's.
TEST_F(CarView, HandsItsShownLanesOverAndMakesAndRemovesFiguresFromTemplates) {
    AddLane("Road_1", {0, 0, 0}, {100, 0, 0});
    AddLane("Road_Hidden", {0, 0, 0}, {100, 0, 0}).gameObject().SetActive(false);
    AddLane("Tram_1", {0, 0, 0}, {100, 0, 0});
    CarMediator& view = AddView({REGULAR, TRAM, REGULAR});
    test::Frames(1);
    PlayerProxy::instance().AllProxiesDidSetup();
    ASSERT_EQ(cars().splineDataList.size(), 2u);
    EXPECT_EQ(Lane(1).spline.TryGet(), lanes[2].TryGet());
    Open(Lane(0));
    cars().maxRegularCars = 4;
    cars().SetServiceCarDistribution({TRAM});

    view.OnStartUpMediator(true);
    EXPECT_TRUE(content->activeSelf());
    ASSERT_EQ(content->children().size(), 3u);
    const std::shared_ptr<CarData> tram = Lane(1).cars.at(0);
    ASSERT_TRUE(tram->cc);
    EXPECT_EQ(tram->cc->gameObject().name(), "TRAM");
    EXPECT_EQ(tram->cc->type, TRAM);
    EXPECT_TRUE(tram->cc->gameObject().activeSelf());
    EXPECT_EQ(tram->cc->gameObject().parent(), content);
    // The tram's template has index 1, hence (5, 0, 1). A new figure stays at its template's place
    // until the first frame moves it.
    EXPECT_EQ(tram->cc->pos(), mw::Vec3(5, 0, 1));

    // The next frame puts the figures on their lanes.
    test::Frames(1);
    // The lane is 100 metres long and starts at 0, so x is 100 times the progress.
    EXPECT_NEAR(tram->cc->pos().x, 100 * tram->progress, 1e-3f);
    EXPECT_GT(tram->progress, 0);

    const auto car = Lane(0).cars.at(0);
    // The copied reference outlives the car's entry in the model and turns empty once the figure
    // is destroyed, which the check waits one frame for.
    const mw::Ref<CarClass> figure = car->cc;
    cars().RemoveNextRegularCar();
    test::Frames(1);
    EXPECT_FALSE(figure);
    EXPECT_EQ(content->children().size(), 2u);

    view.OnStartUpMediator(false);
    test::Frames(1);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(content->children().empty());
}

// The police car keeps its place in the lane's data although it has no figure, and the regular car
// on the same lane moves on regardless.
TEST_F(CarView, AKindWithoutTemplateGetsNoFigureAndNeverMoves) {
    CarMediator& view = ViewOverARoad({REGULAR}, {POLICE});
    // Has to exist before the start, since that is when the missing template is reported.
    LogCapture log;
    view.OnStartUpMediator(true);
    ASSERT_EQ(Types(Lane(0)), (std::vector{POLICE, REGULAR}));
    EXPECT_EQ(log.errors, std::vector<std::string>{"CarMediator no car template for type POLICE"});
    test::Frames(3);
    EXPECT_FALSE(Lane(0).cars[0]->cc);
    EXPECT_EQ(Lane(0).cars[0]->progress, 0);
    EXPECT_GT(Lane(0).cars[1]->progress, 0.5f);
}

// With the setting off the model still puts a car on the lane, but the content is hidden and the
// car stays at 0. Switching it on shows the content at once, and the next frame moves the car.
TEST_F(CarView, TheVehiclesSettingHidesTheFiguresAndStopsThem) {
    CarMediator& view = ViewOverARoad({REGULAR});
    CarsSetting(false);
    view.OnStartUpMediator(true);
    EXPECT_FALSE(content->activeSelf());
    const auto car = Lane(0).cars.at(0);
    test::Frames(3);
    EXPECT_EQ(car->progress, 0);

    CarsSetting(true);
    EXPECT_TRUE(content->activeSelf());
    test::Frames(1);
    EXPECT_GT(car->progress, 0);
}

TEST_F(CarView, EachKindMovesAtItsShareOfTheCommonSpeedAndTheBoosterDoublesIt) {
    // Lanes of one straight 1000 m piece: the parameter moves a thousandth per metre.
    for (const char* name : {"Road_1", "Tram_1", "Train_1", "Sailboat_1", "Yacht_1"})
        AddLane(name, {0, 0, 0}, {1000, 0, 0});
    CarMediator& view = AddView({});
    test::Frames(1);
    PlayerProxy::instance().AllProxiesDidSetup();
    struct Case {
        // Index of the lane in the order they were added above; the share below multiplies the
        // distance of a car at the common speed.
        std::size_t lane;
        CarType type;
        float share;
    };
    const std::vector<Case> cases{{0, REGULAR, 1},  {0, TAXI, 1},        {1, TRAM, 0.8f},
                                  {2, TRAIN, 1.6f}, {3, SAILBOAT, 0.4f}, {4, YACHT, 0.4f}};
    for (const int speed : {1, 2}) {
        PlayerProxy::instance().currentSpeed = speed;
        // Emptied for each speed so that the new cars start from 0 again and the progress equals
        // the distance of a single step.
        for (std::size_t lane = 0; lane < 5; ++lane) Lane(lane).cars.clear();
        std::vector<std::shared_ptr<CarData>> moving;
        for (const Case& c : cases) moving.push_back(Put(c.lane, c.type));
        const auto stopped = Put(0, REGULAR, 0.3f);
        stopped->userStopped = true;
        // Starts at 1.2, beyond the lane's end at 1, and must neither move on nor be pulled back.
        const auto parking = Put(0, REGULAR, 1.2f);
        parking->isParking = true;

        // Called directly with a fixed step instead of through a frame, so the distance is known
        // exactly. A tram at game speed 2 covers 0.8 × 2 × 1/3 = 0.533 metres, a progress of about
        // 0.000533.
        view.MoveCars(kFrame);
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_NEAR(moving[i]->progress, cases[i].share * speed * kCarMetresPerFrame / 1000, 1e-7f)
                << mw::EnumName(cases[i].type) << " at game speed " << speed;
        EXPECT_EQ(stopped->progress, 0.3f);
        EXPECT_EQ(parking->progress, 1.2f);
    }
}

}  // namespace
}  // namespace Vornhollow
