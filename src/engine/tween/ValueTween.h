#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace mw {

/// A tween of one value through a getter and a setter: a float, a vector or a colour. The getter is read once, when
/// the tween begins; every frame after that the setter gets the value between start and end.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    /// Works out the end value from the start value when the tween begins.
    ValueTween& SetEndFromStart(std::function<T(const T&)> resolve) {
        resolveEnd_ = std::move(resolve);
        return *this;
    }

protected:
    void Begin() override {
        start_ = get_();
        if (resolveEnd_) end_ = resolveEnd_(start_);
    }

    void Apply(float eased, int pass) override {
        T value = eased == 1 ? end_ : eased == 0 ? start_ : Between(start_, end_, eased);
        if constexpr (!std::is_same_v<T, Color>) {
            if (loopType() == LoopType::Incremental) value += (end_ - start_) * static_cast<float>(pass);
        }
        set_(value);
    }

private:
    static T Between(const T& from, const T& to, float t) {
        if constexpr (std::is_same_v<T, Color>) {
            return Mix(from, to, t);
        } else {
            return from + (to - from) * t;
        }
    }

    Getter get_;
    Setter set_;
    std::function<T(const T&)> resolveEnd_;
    T start_{};
    T end_;
};

}  // namespace mw
