#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mw::test {

/// An OpenGL ES 3 context with no window, drawing into a framebuffer of its own that tests read back. When EGL
/// offers no display, Ready() is false and the test skips.
class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    bool Ready() const { return ready_; }
    const std::string& Why() const { return why_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Clear(std::uint32_t rgb);
    /// Reads the framebuffer; Pixel() then answers from what was read. y counts up from the bottom row.
    void Read();
    std::array<int, 4> Pixel(int x, int y) const;
    /// Writes what was read, top row first, so that it can be looked at.
    void SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    bool ready_ = false;
    std::string why_;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    std::vector<std::uint8_t> pixels_;
};

/// A picture as PNG bytes, from straight RGBA rows top to bottom.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

/// Whether |colour - expected| is at most `tolerance` in each of r, g and b; names both colours either way.
testing::AssertionResult Near(const std::array<int, 4>& pixel, std::uint32_t rgb, int tolerance = 3);

}  // namespace mw::test
