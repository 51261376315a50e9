/*
 * Queues path requests and answers them from a per-frame step, which the single instance registers
 * with the engine when it is first asked for. Graph and crowd are replaced as a pair: waiting
 * requests get an empty answer, the old pair is dropped, and only then is the new graph read and
 * given a crowd. `Reply` serves both the step and the unloading.
 */
#include "PathFinder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Crowd.h"
#include "NavGraph.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace mw {
namespace {
std::unique_ptr<PathFinder>& Instance() {
    static std::unique_ptr<PathFinder> finder;
    return finder;
}
}  // namespace

PathFinder::PathFinder() {
    system_ = Engine::AddSystem(Engine::Phase::BeforeUpdate, [this] { Step(); });
}

PathFinder& PathFinder::instance() {
    auto& finder = Instance();
    if (!finder) finder.reset(new PathFinder());
    return *finder;
}

void PathFinder::Reset() {
    auto& finder = Instance();
    // The registered step captures the finder's `this`, so it must be removed before the finder is
    // destroyed.
    if (finder) Engine::Remove(finder->system_);
    finder.reset();
}

void PathFinder::Load(const Bytes& bytes) {
    Unload();
    Use(std::make_unique<NavGraph>(bytes));
}

void PathFinder::LoadFile(std::string_view path) {
    Unload();
    const auto bytes = Resources::ReadBytes(path);
    if (!bytes) throw std::runtime_error(fmt::format("no walk graph at {}", path));
    Use(std::make_unique<NavGraph>(*bytes));
}

void PathFinder::Use(std::unique_ptr<NavGraph> graph) {
    // The crowd refers to the graph object itself, which stays at its address when the pointer
    // moves.
    crowd_ = std::make_unique<Crowd>(*graph);
    graph_ = std::move(graph);
}

void PathFinder::Unload() {
    Reply(false, true);
    crowd_.reset();
    graph_.reset();
}

std::optional<Vec3> PathFinder::Nearest(Vec3 at) const { return graph_ ? graph_->Nearest(at) : std::nullopt; }

void PathFinder::Request(Vec3 from, Vec3 to, Answer answer) {
    queue_.push_back({from, to, std::move(answer), Time::frameCount()});
}

void PathFinder::Step() {
    Reply(true, false);
    if (crowd_) crowd_->Update(Time::deltaTime());
}

void PathFinder::Reply(bool withPaths, bool all) {
    // Only what earlier frames asked: an answer's own requests, and those of this frame's posted actions, wait.
    std::vector<Pending> now, later;
    const std::int64_t frame = Time::frameCount();
    // A request made in frame 10 is kept by a step in frame 10 and answered in frame 11; `all`
    // takes it at once.
    for (auto& pending : queue_) (all || pending.frame < frame ? now : later).push_back(std::move(pending));
    // The queue is replaced before any answer runs, so an answer may call `Request` without
    // disturbing the loop.
    queue_ = std::move(later);
    for (auto& pending : now) {
        // `graph_` is tested for each request because an earlier answer may have unloaded it.
        const auto path = withPaths && graph_ ? graph_->FindPath(pending.from, pending.to) : std::nullopt;
        const auto answer = pending.answer;
        if (answer) answer(path);
    }
}

}  // namespace mw
