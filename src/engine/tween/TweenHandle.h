#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace mw {

/// What to keep of a running tween, such as the show sequence of a banner, to stop it later. Unlike the reference
/// that made it, a handle is safe after the tween ended: it then reports so and does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}

    bool IsActive() const {
        const auto tween = tween_.lock();
        return tween && tween->IsActive();
    }
    void Kill(bool complete = false) const {
        if (const auto tween = tween_.lock()) tween->Kill(complete);
    }
    void Reset() { tween_.reset(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace mw
