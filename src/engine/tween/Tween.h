#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace mw {

enum class LoopType {
    Restart,      // every pass runs from the start value to the end value again
    Yoyo,         // passes alternate forwards and backwards
    Incremental,  // every pass goes on from where the last one ended, by the same change
};

/// A change of something over time: the base of value tweens, shakes and sequences. A tween reads its start value
/// when it begins (after its delay), is advanced by the registry in `Tweens` each frame with the game clock, and
/// ends with exactly its end value. Its target is held by Ref: once the target is destroyed the tween ends quietly.
///
///     Tweens::MoveLocal(panel, visible, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Action = std::function<void()>;
    static constexpr int kEndless = -1;

    explicit Tween(float duration) : duration_(duration) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Out-quad unless set: quick at first, gentle at the end.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `kEndless` (or any negative count) loops until killed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetTarget(Ref<Object> target);
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    /// Stops the tween where it is; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);

    float Duration() const { return duration_; }
    int Loops() const { return loops_; }
    const std::string& Id() const { return id_; }
    const Ref<Object>& Target() const { return target_; }
    bool Begun() const { return begun_; }
    bool IsActive() const { return !finished_; }
    /// The time of all passes with the delay; endless tweens have no end and give -1.
    float TotalDuration() const;

    /// Advances by `delta` seconds; false once the tween has ended (finished or killed).
    bool Advance(float delta);
    /// Jumps to the end of the last pass (of the current pass, when endless) and completes.
    void Finish();
    /// Ends without further changes or callbacks; killing all tweens uses this.
    void Drop() { finished_ = true; }
    /// Set once a sequence owns the tween and plays it.
    void MarkNested() { nested_ = true; }
    bool Nested() const { return nested_; }
    /// Back to the start of the first pass, keeping the start value it read; sequences use it when they loop.
    void Rewind();

protected:
    void SetDuration(float duration) { duration_ = duration; }
    /// Reads the start value.
    virtual void Begin() {}
    /// Shows the tween at eased progress `eased` of pass number `pass`; `eased` is exactly 1 at a pass's end.
    virtual void Apply(float eased, int pass) = 0;
    /// Jumps to the end; a sequence completes its children first.
    virtual void ApplyEnd(int pass) { Apply(Forward(pass) ? 1.0f : 0.0f, pass); }
    bool Forward(int pass) const { return loopType_ != LoopType::Yoyo || pass % 2 == 0; }
    LoopType loopType() const { return loopType_; }
    /// Runs an action of the user, reporting its failure without ending the frame.
    static void Call(const Action& action, const char* what);

private:
    bool Alive() const;
    void Start();
    void Show(float linear, int pass);
    void Complete();

    float duration_;
    float delay_ = 0;
    float delayElapsed_ = 0;
    float elapsed_ = 0;  // in the current pass
    int pass_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::string id_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    Action onUpdate_;
    Action onComplete_;
    bool begun_ = false;  // the start value was read
    bool delayDone_ = false;
    bool nested_ = false;
    bool finished_ = false;
};

}  // namespace mw
