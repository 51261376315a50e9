#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace mw {

/// Pixels in memory: 8-bit RGBA rows, the top row first. Reads and writes PNG.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width, int height, const Color& fill = kClear);

    /// Decodes a PNG (or any format the decoder knows); throws naming `what` when it cannot.
    static Image Decode(std::span<const std::uint8_t> bytes, const std::string& what);
    static Image Load(const std::string& path);
    /// The PNG file's bytes; throws when the pixels cannot be encoded.
    std::vector<std::uint8_t> EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    Color At(int x, int y) const;
    void Set(int x, int y, const Color& color);
    /// Turns bottom-up rows, as OpenGL reads them back, into top-down ones, and back.
    void FlipRows();
};

}  // namespace mw
