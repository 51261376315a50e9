#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The game's frame timer: a list of steps that run one after another with a fixed delay of game time between them,
// optionally repeated, then a completion callback. The main-scene root steps every sequence once per frame before
// the game tick; pausing and resuming the app kill them all.
//
//     TSequence::Sequence()->SetDelay(0.3f).AppendCallback([] { ... }).SetComplete([] { ... });
namespace Vornhollow {

class TSequence : public std::enable_shared_from_this<TSequence> {
public:
    using Action = std::function<void()>;
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    /// A new sequence, already registered; its first step runs at the next update unless a delay is set.
    static std::shared_ptr<TSequence> Sequence();
    static void Update();
    /// Kills the sequence that `key` names, if any.
    static void Kill(const void* key);
    /// Forgets every sequence: no further step or completion runs, only the end states of those cut short.
    static void KillAll();
    static std::size_t Count();

    TSequence& SetDelay(float seconds);
    TSequence& SetLoops(int loops);
    TSequence& SetInfiniteLoops() { return SetLoops(ENDLESS); }
    TSequence& AppendCallback(Action action);
    TSequence& AppendCallbacks(const std::vector<Action>& actions);
    TSequence& SetComplete(Action action);
    /// What must hold when KillAll cuts the sequence short, such as a blinking object shown again. A Kill of this
    /// one sequence drops it: whoever kills it takes over.
    TSequence& SetEndState(Action action);
    /// Makes `key` name this sequence, in place of the one it named before.
    TSequence& SetId(const void* key);
    TSequence& SetName(std::string label);
    float progress() const;
    /// Takes effect at the next update; the completion callback does not run.
    void Kill();

    std::vector<Action> actions;
    int currentActionIndex = 0;
    float delay = 0;
    float nextExecutionTime = 0;
    int loops = 1;
    Action complete;
    Action endState;
    std::string name;

private:
    void Step(float now);

    const void* id_ = nullptr;
};

}  // namespace Vornhollow
