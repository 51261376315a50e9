#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes screenshots.
namespace mw {

struct PngFile {
    /// `rgba` holds 8-bit RGBA rows, the top row first. Throws, naming the file, when it cannot be written.
    static void Write(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);
};

}  // namespace mw
