/*
 * Builds a small round picture in memory, colouring each pixel by its distance from the centre,
 * then passes the bytes through EncodePng() and UiTexture::FromPng().
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "OffscreenGl.h"
#include "engine/core/Color.h"
#include "engine/ui/UiTexture.h"

namespace mw::test {

/// A gold coin with a pale centre and a dark rim, drawn here so that tests need no picture file.
inline UiTexture Coin() {
    constexpr int kSize = 128;
    std::vector<std::uint8_t> rgba(std::size_t{kSize} * kSize * 4);
    const auto blend = [](Color a, Color b, float t) { return Mix(a, b, std::clamp(t, 0.0f, 1.0f)); };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - 64, static_cast<float>(y) + 0.5f - 64);
            // The clamped share makes each edge a ramp one pixel wide: at d = 38.5 the two golds
            // mix evenly, and from 39 the second stands alone.
            Color c = blend(Color::Hex(0xFFE08A), Color::Hex(0xFFC93C), d - 38);
            c = blend(c, Color::Hex(0xD48A12), d - 50);
            // Opaque up to d = 60 and clear from 61, which smooths the outer edge.
            c.a = std::clamp(61 - d, 0.0f, 1.0f);
            const std::size_t at = (static_cast<std::size_t>(y) * kSize + x) * 4;
            const float parts[] = {c.r, c.g, c.b, c.a};
            for (std::size_t i = 0; i < 4; ++i) rgba[at + i] = static_cast<std::uint8_t>(std::lround(parts[i] * 255));
        }
    }
    return UiTexture::FromPng(EncodePng(kSize, kSize, rgba), "coin");
}

}  // namespace mw::test
