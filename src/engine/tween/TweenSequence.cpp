/*
 * Lays children out by start time and plays them as one tween. Placing a child keeps `entries_`
 * sorted and stretches the duration to `end_`. While it runs, Apply turns its progress into a time
 * on the line, and PlayTo gives each due child the time it has not yet seen.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/Tweens.h"

namespace mw {

// Linear, since the base default of out-quad would bend the time of all children.
TweenSequence::TweenSequence() : Tween(0) { SetEase(Ease::Linear); }

TweenSequence& TweenSequence::Append(Tween& tween) { return Place(end_, tween); }

// Every Place moves `lastStart_`, so after an Insert or a callback this joins at that start; an
// interval leaves it alone.
TweenSequence& TweenSequence::Join(Tween& tween) { return Place(lastStart_, tween); }

TweenSequence& TweenSequence::Insert(float at, Tween& tween) { return Place(at, tween); }

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    end_ += std::max(seconds, 0.0f);
    SetDuration(end_);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Action action) { return Place(end_, std::move(action)); }

TweenSequence& TweenSequence::InsertCallback(float at, Action action) { return Place(at, std::move(action)); }

TweenSequence& TweenSequence::Place(float at, Tween& tween) {
    if (&tween == this) throw std::invalid_argument("A sequence cannot hold itself");
    if (Begun()) throw std::logic_error("A sequence that has begun takes no more children");
    if (tween.Begun()) throw std::logic_error("A tween that has begun cannot join a sequence");
    if (tween.TotalDuration() < 0) throw std::invalid_argument("An endless tween cannot join a sequence");
    // Adopt takes the tween out of the registry, so the other checks that may refuse it come
    // first.
    std::shared_ptr<Tween> owned = Tweens::Adopt(tween);
    if (!owned) throw std::logic_error("Only a tween that is running on its own can join a sequence");
    at = std::max(at, 0.0f);
    lastStart_ = at;
    // With the line ending at 0.2, appending a 0.4 s tween with a 0.1 s delay moves the end to
    // 0.7.
    end_ = std::max(end_, at + tween.TotalDuration());
    SetDuration(end_);
    const auto after = std::ranges::upper_bound(entries_, at, {}, &Entry::at);
    entries_.insert(after, Entry{.at = at, .tween = std::move(owned)});
    return *this;
}

TweenSequence& TweenSequence::Place(float at, Action action) {
    if (Begun()) throw std::logic_error("A sequence that has begun takes no more children");
    at = std::max(at, 0.0f);
    lastStart_ = at;
    end_ = std::max(end_, at);
    SetDuration(end_);
    const auto after = std::ranges::upper_bound(entries_, at, {}, &Entry::at);
    entries_.insert(after, Entry{.at = at, .action = std::move(action)});
    return *this;
}

void TweenSequence::PlayTo(float time) {
    // Children are played in order of their start, so one that begins reads what an earlier one just left.
    for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) {
        Entry& entry = entries_[i];
        if (entry.done || time < entry.at) continue;
        if (!entry.tween) {
            // Marked before the call, so that ApplyEnd skips the action if it finishes this
            // sequence itself.
            entry.done = true;
            Call(entry.action, "sequence call");
            continue;
        }
        // A child at 0.2 that has seen 0.1 gets 0.2 more when the line reaches 0.5.
        const float local = time - entry.at;
        const float delta = local - entry.played;
        entry.played = local;
        entry.done = !entry.tween->Advance(delta);
    }
}

void TweenSequence::Restart() {
    for (Entry& entry : entries_) {
        entry.done = false;
        entry.played = 0;
        if (entry.tween) entry.tween->Rewind();
    }
}

void TweenSequence::Apply(float eased, int pass) {
    if (pass != pass_) {
        // Plays out the old pass first, so that a long frame does not swallow its last children
        // and calls.
        PlayTo(end_);
        Restart();
        pass_ = pass;
    }
    PlayTo(eased * end_);
}

void TweenSequence::ApplyEnd(int pass) {
    if (pass != pass_) {
        PlayTo(end_);
        Restart();
        pass_ = pass;
    }
    // Going in start order gives the later of two children on one value the last word.
    for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) {
        Entry& entry = entries_[i];
        if (entry.done) continue;
        entry.done = true;
        if (entry.tween) {
            entry.tween->Finish();
        } else {
            Call(entry.action, "sequence call");
        }
    }
}

}  // namespace mw
