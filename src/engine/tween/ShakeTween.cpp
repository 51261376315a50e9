/*
 * Lays out a path of offsets in Begin and walks it in Apply, blending neighbouring offsets and
 * adding the origin. The generator is seeded afresh in Begin, so equal seeds, shapes and durations
 * give equal paths.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace mw {

ShakeTween::ShakeTween(Getter get, Setter set, float duration, Shape shape, std::uint32_t seed)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)), shape_(shape), seed_(seed) {
    SetEase(Ease::Linear);
}

void ShakeTween::Begin() {
    origin_ = get_();
    // Half a second at a vibrato of 10 makes 5 swings: six offsets, of which the inner four fade
    // through 0.8, 0.6, 0.4 and 0.2. The minimum of 1 leaves Apply at least one segment.
    const int swings = std::max(1, static_cast<int>(std::lround(Duration() * static_cast<float>(shape_.vibrato))));
    std::minstd_rand random(seed_);
    std::uniform_real_distribution<float> turn(-shape_.randomness, shape_.randomness);
    float angle = std::uniform_real_distribution<float>(0, 360)(random);

    offsets_.assign(1, Vec3(0));
    for (int swing = 1; swing < swings; ++swing) {
        const float amplitude = shape_.fadeOut ? static_cast<float>(swings - swing) / static_cast<float>(swings) : 1.0f;
        const float radians = glm::radians(angle);
        offsets_.push_back(Vec3(std::cos(radians), std::sin(radians), 0) * shape_.strength * amplitude);
        angle += 180 + turn(random);
    }
    offsets_.push_back(Vec3(0));
}

void ShakeTween::Apply(float eased, int /*pass*/) {
    const int segments = static_cast<int>(offsets_.size()) - 1;
    const float scaled = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments);
    // Capped so that progress 1 stays in the last segment and segment + 1 remains a valid index.
    const int segment = std::min(static_cast<int>(scaled), segments - 1);
    const float local = scaled - static_cast<float>(segment);
    const auto at = [this](int i) { return offsets_[static_cast<std::size_t>(i)]; };
    set_(eased >= 1 ? origin_ : origin_ + glm::mix(at(segment), at(segment + 1), local));
}

}  // namespace mw
