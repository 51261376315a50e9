/*
 * Keeps the colours shared by the model makers as compile-time constants, with a helper that
 * derives darker tones from them. Shapes often mix or shade these values instead of naming new
 * ones, so changing one entry also shifts the tones built from it.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"

namespace mw::models {

/// The town's colours, in sRGB as the light works in them.
struct Palette {
    static constexpr std::array<Color, 7> kWalls{Color::Hex(0xFFD970), Color::Hex(0xFFB78C), Color::Hex(0xF9A3A8),
                                                 Color::Hex(0xA5E0C2), Color::Hex(0x9CCFF2), Color::Hex(0xFFF0D2),
                                                 Color::Hex(0xDB7B5A)};
    // Picked by position, as the tram stop takes index 2 and the platform index 3, so reordering
    // the list recolours those models.
    static constexpr std::array<Color, 5> kRoofs{Color::Hex(0xE8683F), Color::Hex(0xCF4B57), Color::Hex(0x2FA6A0),
                                                 Color::Hex(0x5878BE), Color::Hex(0xF2A23C)};
    static constexpr Color kGrass = Color::Hex(0x9CD158);
    static constexpr Color kPlot = Color::Hex(0xC2E37E);
    static constexpr Color kHedge = Color::Hex(0x4FA548);
    static constexpr Color kRoad = Color::Hex(0x7C7B96);
    static constexpr Color kPavement = Color::Hex(0xF2E2C4);
    static constexpr Color kTrim = Color::Hex(0xFFF9EC);
    static constexpr Color kWood = Color::Hex(0xB97A4A);
    static constexpr Color kIron = Color::Hex(0x3F4A66);
    static constexpr Color kSand = Color::Hex(0xFCE7AE);
    static constexpr Color kWetSand = Color::Hex(0xE9CF93);
    static constexpr Color kFoam = Color::Hex(0xF4FFFB);
    // This and kDeep are the two ends of the water gradient: the river mixes them at 0.5 and 0.7
    // for its inner bands.
    static constexpr Color kShallow = Color::Hex(0x9CEBDD);
    static constexpr Color kDeep = Color::Hex(0x2590D2);
    static constexpr Color kGlassLow = Color::Hex(0x3F7FB8);
    static constexpr Color kGlassHigh = Color::Hex(0x9ADCF2);
    static constexpr Color kLeaves = Color::Hex(0x7CCB45);
    static constexpr Color kLeavesDark = Color::Hex(0x55B64C);
    static constexpr Color kBlossom = Color::Hex(0xFFB0C6);
    static constexpr Color kGolden = Color::Hex(0xFFC23F);
    static constexpr Color kInk = Color::Hex(0x38305A);
    static constexpr Color kDeck = Color::Hex(0xB9B3C9);
    static constexpr Color kConcrete = Color::Hex(0xD8D4E4);
    static constexpr Color kRed = Color::Hex(0xEE5350);
    static constexpr Color kBlue = Color::Hex(0x4C7BE0);
    // Distinct from kGolden, which is slightly more orange.
    static constexpr Color kGold = Color::Hex(0xFFC93C);
    static constexpr Color kWhite = Color::Hex(0xFFFFFF);
    static constexpr Color kLantern = Color::Hex(0xE8443F);

    /// The colour `factor` times as bright, for shaded undersides, lips and darker courses.
    static constexpr Color Shade(const Color& color, float factor) {
        // Scaling red, green and blue alike keeps their proportions, and alpha passes through
        // unchanged. Nothing is clamped, so a factor above 1 can carry a channel past its normal
        // range.
        return {color.r * factor, color.g * factor, color.b * factor, color.a};
    }
};

}  // namespace mw::models
