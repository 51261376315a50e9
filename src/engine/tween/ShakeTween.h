#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace mw {

/// Shakes a point about where it was when the shake began and puts it back there at the end: `vibrato` swings per
/// second, each up to `strength` away (per axis), in the plane of x and y. Each swing turns back from the last by
/// 180 degrees give or take up to `randomness` degrees; with `fadeOut` the swings shrink to nothing.
class ShakeTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;

    struct Shape {
        Vec3 strength{1};
        int vibrato = 10;
        float randomness = 90;
        bool fadeOut = true;
    };

    ShakeTween(Getter get, Setter set, float duration, Shape shape, std::uint32_t seed);

protected:
    void Begin() override;
    void Apply(float eased, int pass) override;

private:
    Getter get_;
    Setter set_;
    Shape shape_;
    std::uint32_t seed_;
    Vec3 origin_{0};
    std::vector<Vec3> offsets_;  // from the origin, the first and last being none
};

}  // namespace mw
