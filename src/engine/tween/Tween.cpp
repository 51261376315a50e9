/*
 * Runs a tween's clock: Advance uses up the delay, has Begin called once, then shows pass after
 * pass until Complete. An exception from Begin or Apply ends the tween, while one from a callback
 * is reported in Call and lets it go on. Callbacks can stop the tween through Kill, so finished_
 * is tested again before each pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>

#include "engine/core/Failure.h"

namespace mw {

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? kEndless : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
    target_ = std::move(target);
    hasTarget_ = !(target_ == Ref<Object>());  // a target already gone still counts, and ends the tween
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    onUpdate_ = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    onComplete_ = std::move(action);
    return *this;
}

float Tween::TotalDuration() const {
    if (loops_ == kEndless) return -1;
    // Loop counts of 0 and 1 both mean one pass. A delay of 1 with a duration of 2 and 3 loops
    // gives 7.
    return delay_ + duration_ * static_cast<float>(std::max(loops_, 1));
}

void Tween::Call(const Action& action, const char* what) {
    if (!action) return;
    try {
        const Action copy = action;  // the call may replace or destroy the tween's own copy
        copy();
    } catch (...) {
        Failure::Report(what, std::current_exception());
    }
}

bool Tween::Alive() const { return !hasTarget_ || static_cast<bool>(target_); }

void Tween::Start() {
    delayDone_ = true;
    // Rewind leaves begun_ set, so a rewound tween reuses what Begin first read.
    if (begun_) return;
    begun_ = true;
    Begin();
}

void Tween::Show(float linear, int pass) {
    // A backward pass feeds the curve 1 - linear, so it retraces the forward curve in reverse.
    Apply(Evaluate(ease_, Forward(pass) ? linear : 1 - linear), pass);
    Call(onUpdate_, "tween update");
}

void Tween::Complete() {
    // An endless tween ends on its current pass; any other jumps to its last, whichever pass it
    // had reached.
    ApplyEnd(loops_ == kEndless ? pass_ : std::max(loops_, 1) - 1);
    Call(onUpdate_, "tween update");
    // Set before the completion callback, so a Kill or Finish made there cannot complete the tween
    // again.
    finished_ = true;
    Call(onComplete_, "tween completion");
}

bool Tween::Advance(float delta) {
    if (finished_) return false;
    if (!Alive()) {
        Drop();
        return false;
    }
    try {
        if (!delayDone_) {
            delayElapsed_ += delta;
            if (delayElapsed_ < delay_) return true;
            // Time beyond the delay goes to the first pass: with a delay of 0.5 and steps of 0.3,
            // the second step leaves 0.1.
            delta = delayElapsed_ - delay_;
            Start();
        }
        elapsed_ += delta;
        // One long step can cross several passes. With a duration of 1 and endless loops, a step
        // of 2.5 shows the ends of passes 0 and 1, then pass 2 at 0.5.
        while (!finished_) {
            if (duration_ > 0 && elapsed_ < duration_) {
                Show(elapsed_ / duration_, pass_);
                break;
            }
            // A pass without duration would loop forever, so it ends the tween.
            const bool last = duration_ <= 0 || (loops_ != kEndless && pass_ + 1 >= std::max(loops_, 1));
            if (last) {
                Complete();
                break;
            }
            Show(1, pass_);
            elapsed_ -= duration_;
            ++pass_;
        }
    } catch (...) {
        // A setter that fails (its target half torn down, say) ends its tween alone.
        finished_ = true;
        Failure::Report("tween", std::current_exception());
    }
    // A completion callback that calls Rewind clears finished_, and the tween then keeps running.
    return !finished_;
}

void Tween::Finish() {
    if (finished_) return;
    if (!Alive()) return Drop();
    try {
        // Skips any remaining delay, since Begin must have run before an end value can be applied.
        Start();
        Complete();
    } catch (...) {
        finished_ = true;
        Failure::Report("tween", std::current_exception());
    }
}

void Tween::Kill(bool complete) {
    if (complete) return Finish();
    finished_ = true;
}

void Tween::Rewind() {
    finished_ = false;
    delayDone_ = false;
    delayElapsed_ = 0;
    elapsed_ = 0;
    pass_ = 0;
}

}  // namespace mw
