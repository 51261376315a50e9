// marrowick-bench --data-dir DIR [benchmark options]: the real game, started on the saves in DIR (the city that its
// player record names) with a 720x1280 drawing context, its traffic in full (every lane open, every transit vehicle
// bought) and as many civilians walking as the rules allow, then timed: one game tick, one frame's step of every
// vehicle and aircraft, a second of play with nothing drawn, one drawn frame, one frame's step of every person, a path
// request and a crowd's step in the largest walk graph, and the memory that city changes and popups leave behind. The
// figures go to the benchmark library's output; scripts/bench reads its JSON.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "CountingAllocations.h"
#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyAllExtensionsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/ChangeCityCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "Vornhollow/Scripts/model/cmd/people/SpawnCivilianCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCarDistributionCmd.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/people/PeopleMediatorMod.h"
#include "Vornhollow/Scripts/view/people/PeopleOnPath.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "Vornhollow/Scripts/view/traffic/CarMediator.h"
#include "Vornhollow/Scripts/view/traffic/HeliMediator.h"
#include "engine/core/Resources.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/PathFinder.h"
#include "engine/net/Http.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"
#include "host/drive/OffscreenGl.h"
#include "host/drive/ScriptParser.h"
#include "host/drive/ScriptPlayer.h"
#include "host/drive/WaitingHttpTransport.h"
#include "host/shared/HostOptions.h"
#include "host/shared/HostSetup.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// The wall clock that the saves of scripts/bench were made at, so that no absence is paid out when the game starts.
constexpr double kClock = 1700000000;

mw::ScriptPlayer* player = nullptr;
mw::OffscreenGl* gl = nullptr;

std::vector<mw::ScriptStep> Steps(const std::string& text) {
    auto script = mw::ScriptParser::Parse(text);
    if (script.error) throw std::logic_error(fmt::format("bad steps '{}': {}", text, script.error->message));
    return std::move(script.steps);
}

void Play(const std::string& text) { player->Run(Steps(text)); }

// The resident set of the process in bytes, as the kernel counts it now.
double ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
    throw std::runtime_error("no VmRSS in /proc/self/status");
}

int OwnedBuildings() {
    int owned = 0;
    for (const auto& record : Vornhollow::BuildingProxy::instance().GetActiveBuildingDataList())
        owned += record ? 1 : 0;
    return owned;
}

// The names of the buildings that the player owns in the city now, for popups that need one.
std::vector<std::string> OwnedBuildingNames() {
    auto& buildings = Vornhollow::BuildingProxy::instance();
    std::vector<std::string> names;
    for (const auto& ref : buildings.GetBuildingReferenceses())
        if (ref && buildings.GetActiveBuildingDataByUid(ref->uid)) names.push_back(ref->buildingName());
    return names;
}

// The overview of a building, opened as a tap on it does and closed with the back key.
void OpenAndClose(const std::string& building) {
    Play("open BuildingOverviewPopup " + building + "\nwait 0.5");
    if (!Vornhollow::DefaultPopup::modalPopup) throw std::runtime_error("the popup on " + building + " did not open");
    Play("back\nwait 0.5");
    if (Vornhollow::DefaultPopup::modalPopup) throw std::runtime_error("the popup on " + building + " did not close");
}

// Reaches the views' own frame steps, as the engine does once a frame.
template <class View>
struct FrameStep : View {
    static void Run(View& view) { (view.*(&FrameStep::Update))(); }
    static void Late(View& view) { (view.*(&FrameStep::LateUpdate))(); }
};

template <class View>
View* FindView() {
    for (const auto& scene : mw::SceneManager::scenes())
        for (mw::GameObject* root : scene->RootObjects())
            if (auto* view = root->GetComponentInChildren<View>(true)) return view;
    return nullptr;
}

template <class View>
std::vector<View*> FindAll() {
    std::vector<View*> found;
    for (const auto& scene : mw::SceneManager::scenes())
        for (mw::GameObject* root : scene->RootObjects())
            for (View* view : root->GetComponentsInChildren<View>()) found.push_back(view);
    return found;
}

// The people's own tick sends out a figure that a later frame starts walking; ticks with no frame between them would
// pile up figures that never walk, so the people sit the ticks out.
void Tick(benchmark::State& state) {
    auto* people = FindView<Vornhollow::PeopleMediatorMod>();
    if (people) people->OnStartUpMediator(false);
    Vornhollow::TickCmd tick;
    for (auto _ : state) tick.Run();
    state.counters["buildings"] = OwnedBuildings();
    if (people) people->OnStartUpMediator(true);
}
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);

// Every transit vehicle bought up to its cap, every extension of every owned building with it (the helipads among
// them fly aircraft) and every lane open; then enough ticks for the spawn cycles to fill the lanes.
void FillTraffic() {
    auto& player = Vornhollow::PlayerProxy::instance();
    for (const auto& record : std::vector(Vornhollow::BuildingProxy::instance().GetActiveBuildingDataList())) {
        if (!record) continue;
        player.ChangeCurrency(1e9f, Vornhollow::Currency::SOFT);
        Vornhollow::BuyAllExtensionsCmd().Run(record->uid);
    }
    auto& transit = Vornhollow::PublicTransportationProxy::instance();
    for (const Vornhollow::CarType type : Vornhollow::CarTypeUtil::PublicTransportation)
        while (transit.CountCars(type) < transit.MaxCars(type) && transit.AddCar(type)) continue;
    for (auto& lane : Vornhollow::CarProxy::instance().splineDataList) lane.locked = false;
    Vornhollow::UpdateCarDistributionCmd().Run();
    Play("ticks 60");
}

int Vehicles() {
    int count = 0;
    for (const auto& lane : Vornhollow::CarProxy::instance().splineDataList)
        for (const auto& car : lane.cars) count += car->cc ? 1 : 0;
    return count;
}

// As many civilians as the rules let walk for the buildings owned, sent out at once, and a second for their ways to
// be answered and their walks begun.
void FillPeople() {
    auto* people = FindView<Vornhollow::PeopleMediatorMod>();
    if (!people) throw std::runtime_error("the city has no people view");
    // A spawn gives up now and then (no other building near, no node by the door); the rules stop it at the cap.
    // A civilian counts once its way is answered, a frame later, so each is sent out on a frame of its own.
    for (int i = 0; i < 4 * Vornhollow::PeopleProxy::instance().MaxCivilians; ++i) {
        std::make_shared<Vornhollow::SpawnCivilianCmd>()->Run(people->content.TryGet());
        Play("wait 0.04");
    }
    Play("wait 1");
}

// Whether the main camera sees the place.
bool InView(mw::Vec3 place) {
    const mw::Camera* camera = mw::Camera::main();
    if (!camera) return false;
    const mw::Vec3 at = camera->WorldToViewportPoint(place);
    return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

// The walkers whose figure stands where the main camera sees it.
int PeopleInView() {
    int seen = 0;
    for (const auto* person : FindAll<Vornhollow::PeoplePresentation>()) seen += InView(person->pos()) ? 1 : 0;
    return seen;
}

// Every vehicle and aircraft moved by one frame, with nothing else of the frame.
void MoveTraffic(benchmark::State& state) {
    auto* cars = FindView<Vornhollow::CarMediator>();
    auto* helis = FindView<Vornhollow::HeliMediator>();
    if (!cars) throw std::runtime_error("the city has no vehicle view");
    long made = 0;
    for (auto _ : state) {
        const CountingAllocations counting;
        FrameStep<Vornhollow::CarMediator>::Run(*cars);
        if (helis) FrameStep<Vornhollow::HeliMediator>::Run(*helis);
        made = std::max(made, counting.Made());
    }
    state.counters["vehicles"] = Vehicles();
    state.counters["aircraft"] = static_cast<double>(Vornhollow::HeliProxy::instance().heliDataList.size());
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(MoveTraffic)->Unit(benchmark::kMicrosecond);

// Thirty frames with nothing drawn are a second of game time.
void SecondOfPlay(benchmark::State& state) {
    const auto second = Steps("wait 1");
    for (auto _ : state) player->Run(second);
}
BENCHMARK(SecondOfPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

// Draws the benchmark's frames, after the first few that compile the driver's shaders, which later frames reuse, and
// counts what the last one cost.
void DrawFrames(benchmark::State& state) {
    constexpr int kWarmUp = 3;
    for (int i = 0; i < kWarmUp; ++i) player->DrawFrame();
    for (auto _ : state) player->DrawFrame();
    const auto& world = mw::RenderWorld::lastFrame();
    state.counters["draw_calls"] = world.drawCalls + mw::UiSystem::DrawCalls();
    state.counters["triangles"] = static_cast<double>(world.triangles);
    state.counters["instances"] = world.instances;
}

void DrawnFrame(benchmark::State& state) {
    DrawFrames(state);
    state.counters["people"] = static_cast<double>(Vornhollow::PeopleProxy::instance().peopleData.size());
    state.counters["people_in_view"] = PeopleInView();
}
// The driver draws on threads of its own: the processor time is the whole process's.
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The yardstick for the drawn frame: the world of the same view with nothing but its triangles, in one flat colour,
// with no smoothing, no shadows, no interface and no game step.
void BareTriangles(benchmark::State& state) {
    const mw::RenderSettings real = mw::RenderWorld::settings();
    mw::RenderSettings bare = real;
    bare.bare = true;
    bare.samples = 1;
    bare.shadowMap = false;
    mw::RenderWorld::SetSettings(bare);
    const auto draw = [] {
        gl->BeginDraw();
        mw::RenderWorld::DrawFrame(kWidth, kHeight);
        gl->Finish();
    };
    constexpr int kWarmUp = 3;
    for (int i = 0; i < kWarmUp; ++i) draw();
    for (auto _ : state) draw();
    mw::RenderWorld::SetSettings(real);
    state.counters["triangles"] = static_cast<double>(mw::RenderWorld::lastFrame().triangles);
}
BENCHMARK(BareTriangles)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The model paths of the catalogue that begin with `folder`.
std::vector<std::string> Catalogued(std::string_view folder) {
    const auto catalogue = mw::Resources::ReadText("models/catalogue.txt");
    if (!catalogue) throw std::runtime_error("no models/catalogue.txt");
    std::vector<std::string> paths;
    std::istringstream lines(*catalogue);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(folder)) paths.push_back(line);
    return paths;
}

// The largest crowd the rules allow (every civilian and the three professionals) standing where the main camera
// looks, on a grid over the screen, walking on the spot: every kind of figure in turn and every other one in a hat.
class CrowdInView {
public:
    CrowdInView() {
        const mw::Camera* camera = mw::Camera::main();
        if (!camera) throw std::runtime_error("the city has no main camera");
        const auto kinds = Catalogued("people/");
        const auto hats = Catalogued("hats/");
        if (kinds.empty() || hats.empty()) throw std::runtime_error("the catalogue of models has no people or hats");
        const int count = Vornhollow::PeopleProxy::instance().MaxCivilians + 3;
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        // Round the ground point at the middle of the screen, three metres apart.
        const mw::Ray sight = camera->ScreenPointToRay(mw::Vec2(kWidth / 2.0f, kHeight / 2.0f));
        if (sight.direction.y >= 0) throw std::runtime_error("the main camera does not look down on the city");
        const mw::Vec3 middle = sight.At(-sight.origin.y / sight.direction.y);
        for (int i = 0; i < count; ++i) {
            const mw::Vec3 offset(static_cast<float>(i % side - side / 2), 0, static_cast<float>(i / side - side / 2));
            mw::GameObject& figure = mw::GameObject::Create("CrowdFigure");
            figure.transform().SetPosition(middle + offset * 3.0f);
            auto& animator = figure.AddComponent<mw::Animator>();
            animator.rig = kinds[static_cast<std::size_t>(i) % kinds.size()];
            animator.Play("Walking");
            if (i % 2 == 1) {
                mw::GameObject& hat = mw::GameObject::Create("Hat", animator.Part("Neck"));
                hat.transform().SetLocalPosition(mw::Vec3(0, 0.4f, 0));
                hat.AddComponent<mw::MeshRenderer>().mesh = hats[static_cast<std::size_t>(i / 2) % hats.size()];
            }
            figures_.emplace_back(&figure);
        }
    }
    ~CrowdInView() {
        for (const auto& figure : figures_)
            if (figure) mw::GameObject::Destroy(*figure);
    }
    CrowdInView(const CrowdInView&) = delete;
    CrowdInView& operator=(const CrowdInView&) = delete;
    int size() const { return static_cast<int>(figures_.size()); }
    int Seen() const {
        int seen = 0;
        for (const auto& figure : figures_) seen += InView(figure->transform().position()) ? 1 : 0;
        return seen;
    }

private:
    std::vector<mw::Ref<mw::GameObject>> figures_;
};

// The drawn frame with the largest crowd in view as well as the city's own walkers.
void DrawnFrameWithCrowd(benchmark::State& state) {
    {
        const CrowdInView crowd;
        DrawFrames(state);
        state.counters["crowd"] = crowd.size();
        state.counters["people_in_view"] = PeopleInView() + crowd.Seen();
    }
    // The crowd goes at the end of the next frame.
    Play("wait 0.04");
}
BENCHMARK(DrawnFrameWithCrowd)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Goes back and forth between the city of the saves and the one before it, and opens and closes ten building
// popups in each, as a tap and the back key do; the resident set after the first four changes and after all fifty.
void CityChangesAndPopups(benchmark::State& state) {
    constexpr int kChanges = 50;
    constexpr int kEarly = 4;
    constexpr int kPopupsPerCity = 10;
    const int home = Vornhollow::PlayerProxy::instance().GetCityIndex();
    const int other = home > 0 ? home - 1 : 1;
    for (auto _ : state) {
        double early = 0;
        int popups = 0;
        for (int change = 1; change <= kChanges; ++change) {
            const int city = change % 2 == 1 ? other : home;
            Vornhollow::ChangeCityCmd().Run(city);
            Play("wait 4\nticks 1");
            if (Vornhollow::PlayerProxy::instance().GetCityIndex() != city)
                throw std::runtime_error(fmt::format("the change to city {} did not happen", city));
            const auto names = OwnedBuildingNames();
            if (names.empty()) throw std::runtime_error(fmt::format("city {} has no building of its own", city));
            for (int i = 0; i < kPopupsPerCity; ++i, ++popups) OpenAndClose(names[i % names.size()]);
            if (change == kEarly) early = ResidentBytes();
        }
        state.counters["changes"] = kChanges;
        state.counters["popups"] = popups;
        state.counters["rss_early"] = early;
        state.counters["rss_late"] = ResidentBytes();
    }
}
BENCHMARK(CityChangesAndPopups)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The city whose walk graph is largest, and random places on it from a fixed seed.
struct LargestWalks {
    std::unique_ptr<mw::NavGraph> graph;
    std::mt19937 random{7};
    std::uniform_real_distribution<float> x, z;

    LargestWalks() {
        for (int city = 0; city < 4; ++city) {
            const auto bytes = mw::Resources::ReadBytes(fmt::format("scenes/City_{}.nav", city));
            if (!bytes) throw std::runtime_error(fmt::format("city {} has no walk graph", city));
            auto next = std::make_unique<mw::NavGraph>(*bytes);
            if (!graph || next->NodeCount() > graph->NodeCount()) graph = std::move(next);
        }
        const dtMeshHeader& header = *static_cast<const dtNavMesh&>(graph->mesh()).getTile(0)->header;
        x = std::uniform_real_distribution<float>(header.bmin[0], header.bmax[0]);
        z = std::uniform_real_distribution<float>(header.bmin[2], header.bmax[2]);
    }
    mw::Vec3 Place() {
        for (;;)
            if (const auto at = graph->Nearest({x(random), 0, z(random)})) return *at;
    }
};

// Ways between random places in the largest walk graph, as the people's path requests ask for them; the 95th
// percentile of one answer, in microseconds, is the counter p95_us.
void PathRequest(benchmark::State& state) {
    LargestWalks walks;
    std::vector<double> micros;
    int found = 0;
    for (auto _ : state) {
        const mw::Vec3 from = walks.Place(), to = walks.Place();
        const auto start = std::chrono::steady_clock::now();
        const auto path = walks.graph->FindPath(from, to);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        found += path ? 1 : 0;
        benchmark::DoNotOptimize(path);
    }
    std::ranges::sort(micros);
    state.counters["nodes"] = walks.graph->NodeCount();
    state.counters["found"] = found;
    state.counters["p95_us"] = micros.empty() ? 0 : micros[micros.size() * 95 / 100];
}
BENCHMARK(PathRequest)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// One frame's step of a crowd of walkers in the largest walk graph, each sent on to another random place when it
// arrives: the way, the steering round the others and the turning, without the figures' animation.
void WalkCrowd(benchmark::State& state) {
    constexpr int kWalkers = 100;
    LargestWalks walks;
    mw::Crowd crowd(*walks.graph);
    std::vector<int> agents;
    for (int i = 0; i < kWalkers; ++i) agents.push_back(crowd.Add(walks.Place(), 0, {1.5f, 180, 0.5f}));
    std::vector<int> arrived;
    for (const int agent : agents) crowd.MoveTo(agent, walks.Place(), [&arrived, agent] { arrived.push_back(agent); });
    for (auto _ : state) {
        crowd.Update(1.f / 30);
        for (const int agent : std::exchange(arrived, {}))
            crowd.MoveTo(agent, walks.Place(), [&arrived, agent] { arrived.push_back(agent); });
    }
    state.counters["walkers"] = kWalkers;
}
BENCHMARK(WalkCrowd)->Unit(benchmark::kMicrosecond);

// Every person of the city moved by one frame: the path finder's answers and its crowd's step (the ways, the steering
// round each other, the turning), each figure put where its agent walks, and each figure's clip played on.
void WalkPeople(benchmark::State& state) {
    const auto walkers = FindAll<Vornhollow::PeopleOnPath>();
    const auto figures = FindAll<mw::Animator>();
    if (walkers.empty()) throw std::runtime_error("nobody walks in the city");
    long made = 0;
    for (auto _ : state) {
        const CountingAllocations counting;
        mw::PathFinder::instance().Step();
        for (Vornhollow::PeopleOnPath* walker : walkers) FrameStep<Vornhollow::PeopleOnPath>::Late(*walker);
        for (mw::Animator* figure : figures) FrameStep<mw::Animator>::Run(*figure);
        made = std::max(made, counting.Made());
    }
    state.counters["walkers"] = static_cast<double>(walkers.size());
    state.counters["figures"] = static_cast<double>(figures.size());
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(WalkPeople)->Unit(benchmark::kMicrosecond);

std::string DataFolder(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--data-dir") return argv[i + 1];
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    mw::HostOptions options;
    options.dataDir = DataFolder(argc, argv);
    options.clock = kClock;
    if (options.dataDir.empty()) {
        std::fputs("usage: marrowick-bench --data-dir DIR [benchmark options]\n", stderr);
        return 2;
    }
    try {
        const auto lock = mw::HostSetup::Apply(options, 1);
        mw::OffscreenGl offscreen(kWidth, kHeight);
        gl = &offscreen;
        mw::Http::SetTransport(std::make_unique<mw::WaitingHttpTransport>());
        mw::HostSetup::StartGame(true);
        {
            mw::ScriptPlayer game({options.clock, kWidth, kHeight, gl, {}}, std::cout);
            player = &game;
            Play("start\nwait 3");
            FillTraffic();
            FillPeople();
            benchmark::RunSpecifiedBenchmarks();
            player = nullptr;
        }
        mw::HostSetup::StopGame();
        mw::Http::SetTransport(nullptr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marrowick-bench: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
