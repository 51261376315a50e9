#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Routines are coroutines that a component starts: they run at once up to their first wait and resume on later
// frames on the main thread. A routine dies with the component that started it, and a routine that awaits another
// routine resumes as soon as that one ends.
//
//     Routine Blink(Ref<Image> image) {
//         for (int i = 0; i < 3; ++i) {
//             image->SetAlpha(0);
//             co_await Seconds(0.2f);
//             image->SetAlpha(1);
//             co_await NextFrame();
//         }
//     }
namespace mw {

/// What a suspended routine waits for. `ready` is asked once per frame, never in the frame in which the wait began.
struct Wait {
    enum class Phase { Update, EndOfFrame };
    Phase phase = Phase::Update;
    std::function<bool()> ready;
};

Wait NextFrame();
/// Resumes after this frame's updates and drawing, before objects are destroyed.
Wait EndOfFrame();
/// Game seconds, so a paused game waits too.
Wait Seconds(float seconds);
Wait Until(std::function<bool()> ready);

/// Anything with `bool IsDone() const` can be awaited: a request, a scene load, a path query.
template <class T>
concept Pollable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

class Routine;
struct RoutineChildAwaiter;

struct RoutineState {
    std::coroutine_handle<> handle;
    std::coroutine_handle<> parent;  // resumed when this one ends
    std::weak_ptr<RoutineState> parentState;
    std::shared_ptr<bool> owner;  // the component's token; the routine dies with it
    Wait wait;
    std::int64_t waitFrame = 0;
    std::exception_ptr failure;
    bool done = false;
    bool dead = false;  // destroyed or stopped: the scheduler drops it
    bool topLevel = false;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        Wait wait;
        std::shared_ptr<RoutineState> state;
        bool await_ready() { return false; }
        void await_suspend(std::coroutine_handle<>);
        void await_resume() {}
    };

    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() {
            state->handle = Handle::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { state->failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) { return {std::move(wait), state}; }
        RoutineChildAwaiter await_transform(Routine child);
        template <Pollable T>
        WaitAwaiter await_transform(const T& pollable) {
            return {Until([&pollable] { return pollable.IsDone(); }), state};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    /// Gives the coroutine frame to the scheduler.
    std::shared_ptr<RoutineState> Release() { return std::exchange(state_, nullptr); }

private:
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    void Destroy();

    std::shared_ptr<RoutineState> state_;
};

/// Awaiting another routine runs it at once; the awaiting one resumes as soon as it ends, and sees its failure.
struct RoutineChildAwaiter {
    std::shared_ptr<RoutineState> parent;
    Routine child;
    bool await_ready();
    bool await_suspend(std::coroutine_handle<> self);
    void await_resume();
};

inline RoutineChildAwaiter Routine::promise_type::await_transform(Routine child) { return {state, std::move(child)}; }

/// Lets the starter of a routine stop it early; empty when the routine has already ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool running() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state_;
};

/// The scheduler of every routine. The engine steps it; a failure inside a routine ends that routine and is reported.
class Routines {
public:
    /// Runs `routine` up to its first wait and keeps it until it ends or `owner` dies.
    static RoutineHandle Start(Routine routine, std::shared_ptr<bool> owner);
    /// Resumes every routine whose wait of this phase is over.
    static void Step(Wait::Phase phase);
    static void StopOwnedBy(const std::shared_ptr<bool>& owner);
    static std::size_t Count();
    /// Destroys every routine, for tests and shutdown.
    static void Clear();

    /// Resumes one routine and reports its failure; shared by the scheduler and nested awaits.
    static void Resume(RoutineState& state);
};

}  // namespace mw
