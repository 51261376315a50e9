#include "PathFinder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "NavGraph.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"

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
    if (finder) Engine::Remove(finder->system_);
    finder.reset();
}

void PathFinder::Load(const Bytes& bytes) {
    Unload();
    graph_ = std::make_unique<NavGraph>(bytes);
}

void PathFinder::LoadFile(std::string_view path) {
    Unload();
    const auto bytes = Resources::ReadBytes(path);
    if (!bytes) throw std::runtime_error(fmt::format("no walk graph at {}", path));
    graph_ = std::make_unique<NavGraph>(*bytes);
}

void PathFinder::Unload() {
    AnswerAll(false);
    graph_.reset();
}

std::optional<Vec3> PathFinder::Nearest(Vec3 at) const { return graph_ ? graph_->Nearest(at) : std::nullopt; }

void PathFinder::Request(Vec3 from, Vec3 to, Answer answer) { queue_.push_back({from, to, std::move(answer)}); }

void PathFinder::Step() { AnswerAll(true); }

void PathFinder::AnswerAll(bool withPaths) {
    // Requests made by an answer wait for the next frame.
    std::vector<Pending> now;
    now.swap(queue_);
    for (auto& pending : now) {
        const auto path = withPaths && graph_ ? graph_->FindPath(pending.from, pending.to) : std::nullopt;
        const Answer answer = pending.answer;
        if (answer) answer(path);
    }
}

}  // namespace mw
