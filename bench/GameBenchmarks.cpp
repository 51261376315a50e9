// marrowick-bench --data-dir DIR [benchmark options]: the real game, started on the saves in DIR (the city that its
// player record names) with a 720x1280 drawing context and its traffic in full (every lane open, every transit
// vehicle bought), then timed: one game tick, one frame's step of every vehicle and aircraft, a second of play with
// nothing drawn, one drawn frame, a path request and a crowd's step in the largest walk graph, and the memory that city
// changes and popups leave behind. The figures go to the benchmark library's output; scripts/bench reads its JSON.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <random>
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
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyAllExtensionsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/ChangeCityCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCarDistributionCmd.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/traffic/CarMediator.h"
#include "Vornhollow/Scripts/view/traffic/HeliMediator.h"
#include "engine/core/Resources.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavGraph.h"
#include "engine/net/Http.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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

void Tick(benchmark::State& state) {
    Vornhollow::TickCmd tick;
    for (auto _ : state) tick.Run();
    state.counters["buildings"] = OwnedBuildings();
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

// Reaches the views' own frame step, as the engine does once a frame.
template <class View>
struct FrameStep : View {
    static void Run(View& view) { (view.*(&FrameStep::Update))(); }
};

template <class View>
View* FindView() {
    for (const auto& scene : mw::SceneManager::scenes())
        for (mw::GameObject* root : scene->RootObjects())
            if (auto* view = root->GetComponentInChildren<View>(true)) return view;
    return nullptr;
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

// The first frames compile the driver's shaders, which later frames reuse.
void DrawnFrame(benchmark::State& state) {
    constexpr int kWarmUp = 3;
    for (int i = 0; i < kWarmUp; ++i) player->DrawFrame();
    for (auto _ : state) player->DrawFrame();
    const auto& world = mw::RenderWorld::lastFrame();
    state.counters["draw_calls"] = world.drawCalls + mw::UiSystem::DrawCalls();
    state.counters["triangles"] = static_cast<double>(world.triangles);
    state.counters["instances"] = world.instances;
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
