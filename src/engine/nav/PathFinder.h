#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Math.h"

namespace mw {

class Crowd;
class NavGraph;

/// The path finder of the current city: it holds the city's walk graph with the crowd that walks on it, and answers
/// path requests on a later frame, never in the frame that asked. A request made while no graph is loaded, or whose
/// ends are off the graph, is answered with no path. Loading another graph answers the waiting requests with no path
/// and ends the old crowd first. Each frame, before the components' updates, it answers and then moves the crowd.
class PathFinder {
public:
    /// The corners of the way, or none when there is no way.
    using Answer = std::function<void(const std::optional<std::vector<Vec3>>&)>;

    static PathFinder& instance();

    /// Throws, keeping no graph, when the bytes are no walk graph.
    void Load(const Bytes& bytes);
    /// Loads the graph file at `path` below the content root; throws, keeping no graph, when it is missing or
    /// unreadable.
    void LoadFile(std::string_view path);
    void Unload();
    /// The graph, or none while nothing is loaded.
    const NavGraph* graph() const { return graph_.get(); }
    /// The walkers of the loaded graph, or none while nothing is loaded.
    Crowd* crowd() const { return crowd_.get(); }

    /// The nearest point on the graph; none without a graph or with no node near.
    std::optional<Vec3> Nearest(Vec3 at) const;
    /// Asks for the way from `from` to `to`; `answer` is called on a later frame.
    void Request(Vec3 from, Vec3 to, Answer answer);
    std::size_t waiting() const { return queue_.size(); }
    /// Answers every request made before this frame, then moves the crowd by the frame's time; the engine calls it
    /// once a frame.
    void Step();

    /// Forgets the graph and every waiting request without answering, for tests.
    static void Reset();

private:
    struct Pending {
        Vec3 from, to;
        Answer answer;
        std::int64_t frame = 0;  // the frame that asked
    };
    PathFinder();
    void Use(std::unique_ptr<NavGraph> graph);
    void Reply(bool withPaths, bool all);

    std::unique_ptr<NavGraph> graph_;
    std::unique_ptr<Crowd> crowd_;  // walks on graph_, so it goes first
    std::vector<Pending> queue_;
    int system_ = 0;
};

}  // namespace mw
