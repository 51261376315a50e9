#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace mw {

/// Tweens, pauses and calls laid out on one time line and played as one tween. Each child begins, and reads its
/// start value, when the line reaches it; a pass that loops plays the children again from the start values they
/// read the first time. Loops of a sequence always restart.
///
///     auto& pop = Tweens::Sequence();
///     pop.Append(Tweens::Scale(label, Vec3(2), 0.2f).SetEase(Ease::InBounce))
///         .Append(Tweens::Scale(label, Vec3(1), 0.4f).SetEase(Ease::OutCirc))
///         .AppendCallback([] { ... });
class TweenSequence : public Tween {
public:
    TweenSequence();

    /// Places `tween` at the end of the line; it leaves the registry and belongs to the sequence.
    TweenSequence& Append(Tween& tween);
    /// Places `tween` where the last appended or joined child starts.
    TweenSequence& Join(Tween& tween);
    TweenSequence& Insert(float at, Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Action action);
    TweenSequence& InsertCallback(float at, Action action);

protected:
    void Apply(float eased, int pass) override;
    void ApplyEnd(int pass) override;

private:
    struct Entry {
        float at = 0;
        std::shared_ptr<Tween> tween;  // none for a call
        Action action;
        float played = 0;  // time of the line that the child has seen, within the current pass
        bool done = false;
    };

    TweenSequence& Place(float at, Tween& tween);
    TweenSequence& Place(float at, Action action);
    void PlayTo(float time);
    void Restart();

    std::vector<Entry> entries_;  // by start time, then in the order they were placed
    float end_ = 0;
    float lastStart_ = 0;
    int pass_ = 0;
};

}  // namespace mw
