/*
 * Runs coroutines against the frame clock. Start runs a routine to its first wait, which leaves a
 * condition and a frame number in the shared RoutineState; Step then polls the entries of one
 * phase and resumes those whose condition holds. An awaited routine gets an entry of its own, but
 * its frame stays with the Routine object inside the awaiting one. Stopping only marks a state
 * dead, and Sweep later drops the entry.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/core/Failure.h"
#include "engine/core/Time.h"

namespace mw {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> entries;
};

Scheduler& scheduler() {
    static Scheduler instance;
    return instance;
}

// An empty token means no owner, so such a routine is never orphaned; a token that holds false
// means the owner is gone.
bool OwnerGone(const RoutineState& state) { return state.owner && !*state.owner; }

// A nested routine ends with the one that awaits it.
bool ParentGone(const RoutineState& state) {
    if (state.topLevel) return false;
    const auto parent = state.parentState.lock();
    return !parent || parent->dead;
}

void ReportFailure(std::exception_ptr failure) { Failure::Report("routine", failure); }

// Drops finished, stopped and orphaned entries. Top-level frames belong to the scheduler; nested ones to their parent.
void Sweep() {
    auto& entries = scheduler().entries;
    std::erase_if(entries, [](const std::shared_ptr<RoutineState>& state) {
        const bool over = state->done || state->dead || OwnerGone(*state) || ParentGone(*state);
        if (!over) return false;
        if (state->topLevel) {
            // Only top-level failures are reported here; a nested one is rethrown in the routine
            // that awaits it.
            if (state->done && state->failure) ReportFailure(state->failure);
            state->dead = true;
            if (state->handle) std::exchange(state->handle, {}).destroy();
        }
        return true;
    });
}

}  // namespace

Wait NextFrame() {
    return {Wait::Phase::Update, [] { return true; }};
}

Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame, [] { return true; }};
}

Wait Seconds(float seconds) {
    // The deadline is fixed when Seconds is called, not when it is awaited: called at time 10 with
    // 0.5, it is ready in the first Update step at 10.5 or later.
    const double end = Time::time() + seconds;
    return {Wait::Phase::Update, [end] { return Time::time() >= end; }};
}

Wait Until(std::function<bool()> ready) { return {Wait::Phase::Update, std::move(ready)}; }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& state = *self.promise().state;
    state.done = true;
    const auto parent = std::exchange(state.parent, {});
    // Returning the parent's handle resumes it within the same resume call, without waiting for a
    // step. A child that ended inside await_ready has no parent handle yet and takes the other
    // path.
    if (parent && !ParentGone(state)) return parent;
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<>) {
    state->wait = std::move(wait);
    state->waitFrame = Time::frameCount();
}

bool RoutineChildAwaiter::await_ready() {
    if (!child.valid()) return true;
    auto& state = *child.state();
    // The child shares the owner's token before it first runs, so it is orphaned and stopped
    // together with its parent.
    state.owner = parent->owner;
    Routines::Resume(state);
    return state.done;
}

// Reached only when the child is still waiting. The parent's last wait must be replaced, because
// its old condition may still hold and would resume the parent too early.
bool RoutineChildAwaiter::await_suspend(std::coroutine_handle<> self) {
    auto state = child.state();
    state->parent = self;
    state->parentState = parent;
    // Polled only in case the child is stopped; a finished child hands control straight back.
    parent->wait = Until([state] { return state->dead; });
    parent->waitFrame = Time::frameCount();
    scheduler().entries.push_back(state);
    return true;
}

void RoutineChildAwaiter::await_resume() {
    if (child.valid() && child.state()->failure) std::rethrow_exception(child.state()->failure);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Destroy();
        state_ = std::exchange(other.state_, nullptr);
    }
    return *this;
}

Routine::~Routine() { Destroy(); }

void Routine::Destroy() {
    if (!state_) return;
    // The scheduler may share this state, so it is marked dead before the frame goes. After
    // Release the pointer is null and nothing is destroyed here.
    state_->dead = true;
    if (state_->handle) std::exchange(state_->handle, {}).destroy();
    state_ = nullptr;
}

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && !state->done && !state->dead && !OwnerGone(*state);
}

void RoutineHandle::Stop() const {
    // The frame is left alone, so a running routine can stop itself: it runs on to its next
    // suspension and is not resumed again.
    if (const auto state = state_.lock()) state->dead = true;
}

RoutineHandle Routines::Start(Routine routine, std::shared_ptr<bool> owner) {
    if (!routine.valid()) return {};
    auto state = routine.Release();
    state->owner = std::move(owner);
    // Set before the entry is added, since ParentGone takes any other state without a parent for
    // an orphan.
    state->topLevel = true;
    scheduler().entries.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Routines::Resume(RoutineState& state) {
    if (!state.handle || state.done || state.dead) return;
    state.handle.resume();
}

void Routines::Step(Wait::Phase phase) {
    auto& entries = scheduler().entries;
    const std::int64_t frame = Time::frameCount();
    // Routines started during this pass already ran to their first wait.
    const std::size_t count = entries.size();
    // A resumed routine may call Count or Clear, which shrink the list, hence the second bound.
    // The entry is copied because a push_back may move the storage.
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        const auto state = entries[i];
        if (state->done || state->dead || OwnerGone(*state) || ParentGone(*state) || !state->wait.ready) continue;
        if (state->wait.phase != phase) continue;
        // An Update wait begun in frame 7 is first polled in frame 8. EndOfFrame waits have no
        // such check and can end in the frame they began.
        if (phase == Wait::Phase::Update && state->waitFrame >= frame) continue;
        bool ready = false;
        try {
            ready = state->wait.ready();
        } catch (...) {
            state->failure = std::current_exception();
            state->done = true;
            // Being dead is what the awaiting parent polls for; it then wakes and rethrows the
            // failure.
            if (!state->topLevel) state->dead = true;
            continue;
        }
        if (ready) Resume(*state);
    }
    Sweep();
}

void Routines::StopOwnedBy(const std::shared_ptr<bool>& owner) {
    for (auto& state : scheduler().entries) {
        // Tokens are compared by identity, so an empty owner matches the routines started without
        // one.
        if (state->owner == owner) state->dead = true;
    }
}

std::size_t Routines::Count() {
    Sweep();
    return scheduler().entries.size();
}

void Routines::Clear() {
    auto& entries = scheduler().entries;
    for (auto& state : entries) state->dead = true;
    Sweep();
    entries.clear();
}

}  // namespace mw
