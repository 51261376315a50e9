/*
 * Runs lists of callbacks over time, one callback per due step, each time Update is called. A
 * shared registry owns the sequences, so they live on without a handle held by their creator. A
 * sequence whose loops are used up is removed by the next Update, which then runs its complete
 * callback; Kill only marks a sequence, and that Update takes it out. The registry has no lock, so
 * everything here belongs on one thread.
 */
#include "Vornhollow/Scripts/utils/TSequence.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Vornhollow {
namespace {

using Handle = std::shared_ptr<TSequence>;

struct Registry {
    std::vector<Handle> sequences;
    std::vector<Handle> sequencesToRemove;
    std::unordered_map<const void*, Handle> obj2Sequence;
    std::vector<Handle> executeNextAction;
    std::vector<Handle> executeCompleteAction;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

float Now() { return static_cast<float>(mw::Time::time()); }

// A throwing callback is logged and swallowed, so the sequence moves on and the others still get
// their turn.
void RunLogged(const TSequence::Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        mw::Log::Error("{}", e.what());
    } catch (...) {
        mw::Log::Error("TSequence callback failed");
    }
}

}  // namespace

Handle TSequence::Sequence() {
    auto sequence = std::make_shared<TSequence>();
    registry().sequences.push_back(sequence);
    return sequence;
}

// The same delay is used before the first step and again between later steps.
TSequence& TSequence::SetDelay(float seconds) {
    delay = seconds;
    nextExecutionTime = Now() + seconds;
    return *this;
}

TSequence& TSequence::SetLoops(int count) {
    // -1 has to be translated, because a count of zero or less means finished.
    loops = count == -1 ? ENDLESS : count;
    return *this;
}

TSequence& TSequence::AppendCallback(Action action) {
    actions.push_back(std::move(action));
    return *this;
}

TSequence& TSequence::AppendCallbacks(const std::vector<Action>& list) {
    actions.insert(actions.end(), list.begin(), list.end());
    return *this;
}

TSequence& TSequence::SetComplete(Action action) {
    complete = std::move(action);
    return *this;
}

TSequence& TSequence::SetEndState(Action action) {
    endState = std::move(action);
    return *this;
}

TSequence& TSequence::SetId(const void* key) {
    id_ = key;
    // A second sequence with the same key takes over the entry; the older one keeps running but
    // Kill by key no longer reaches it.
    registry().obj2Sequence[key] = shared_from_this();
    return *this;
}

TSequence& TSequence::SetName(std::string label) {
    name = std::move(label);
    return *this;
}

float TSequence::progress() const {
    // Also covers an empty list, which would otherwise divide by zero.
    if (currentActionIndex >= static_cast<int>(actions.size())) return 1;
    return static_cast<float>(currentActionIndex) / static_cast<float>(actions.size());
}

void TSequence::Kill() {
    endState = nullptr;
    registry().sequencesToRemove.push_back(shared_from_this());
    // Keeps the step from coming due in the Update that removes the sequence, since due steps are
    // collected before removals.
    nextExecutionTime = std::numeric_limits<float>::max();
}

void TSequence::Kill(const void* key) {
    auto& keys = registry().obj2Sequence;
    const auto it = keys.find(key);
    if (it == keys.end()) return;
    // The handle is copied first, because erasing the entry invalidates the iterator and drops its
    // reference.
    const Handle sequence = it->second;
    keys.erase(it);
    sequence->Kill();
}

void TSequence::KillAll() {
    // The registry is emptied before callbacks run, so a sequence created by an end state lands in
    // the new registry and survives.
    const auto cut = std::exchange(registry(), Registry{}).sequences;
    for (const auto& sequence : cut) {
        // Finished and already killed sequences get no end state call.
        if (sequence->loops <= 0 || sequence->nextExecutionTime == std::numeric_limits<float>::max()) continue;
        if (const Action end = std::exchange(sequence->endState, nullptr)) RunLogged(end);
    }
}

std::size_t TSequence::Count() { return registry().sequences.size(); }

void TSequence::Update() {
    auto& r = registry();
    r.executeNextAction.clear();
    r.executeCompleteAction.clear();
    const float now = Now();

    for (const auto& sequence : r.sequences) {
        if (now > sequence->nextExecutionTime) r.executeNextAction.push_back(sequence);
        if (sequence->loops <= 0) {
            r.sequencesToRemove.push_back(sequence);
            r.executeCompleteAction.push_back(sequence);
        }
    }

    for (const auto& sequence : r.sequencesToRemove) {
        // Frees whatever the callbacks captured, including a handle to the sequence itself that
        // would keep it alive.
        sequence->actions.clear();
        std::erase(r.sequences, sequence);
        // The key may name a newer sequence by now; only a key that still names this one goes.
        const auto key = r.obj2Sequence.find(sequence->id_);
        if (sequence->id_ && key != r.obj2Sequence.end() && key->second == sequence) r.obj2Sequence.erase(key);
    }
    r.sequencesToRemove.clear();

    // Steps may create, kill or kill all: walk copies, and stop if everything was forgotten.
    const auto due = r.executeNextAction;
    for (const auto& sequence : due) sequence->Step(now);
    const auto completing = r.executeCompleteAction;
    for (const auto& sequence : completing) {
        if (!sequence->complete) continue;
        // Taken out before the call, so it cannot run twice.
        const Action action = std::exchange(sequence->complete, nullptr);
        RunLogged(action);
    }
}

void TSequence::Step(float now) {
    // A finished sequence can still be in the due list.
    if (loops <= 0) return;
    if (currentActionIndex < static_cast<int>(actions.size())) {
        // A copy, because the callback may append to this sequence and so move the stored actions
        // while it runs.
        const Action action = actions[static_cast<std::size_t>(currentActionIndex)];
        RunLogged(action);
    }
    // Counted from this Update's time, not the planned one, so a late step causes no burst of
    // catch-up steps.
    nextExecutionTime = now + delay;
    ++currentActionIndex;
    // One pass through the list uses up one loop: three actions with two loops make six steps.
    if (currentActionIndex >= static_cast<int>(actions.size())) {
        --loops;
        currentActionIndex = 0;
    }
}

}  // namespace Vornhollow
