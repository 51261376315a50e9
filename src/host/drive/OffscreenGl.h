#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An OpenGL ES 3.0 context with no window and no display, through EGL (Mesa's surfaceless platform where it exists),
// and a framebuffer of a fixed size to draw a screenshot into. It is current from creation on, so the game can make
// textures and buffers at any time, drawing or not.
namespace mw {

class OffscreenGl {
public:
    /// Throws, saying why, when the machine offers no such context.
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// Binds the framebuffer, sets the viewport and clears it; the draw passes of the next frame draw into it.
    void BeginDraw();
    /// What was drawn since BeginDraw, as 8-bit RGBA rows, the top row first.
    std::vector<std::uint8_t> ReadPixels();
    /// Waits until every command sent so far has been carried out.
    void Finish();

private:
    struct Egl;
    struct Buffers;
    int width_;
    int height_;
    std::unique_ptr<Egl> egl_;
    std::unique_ptr<Buffers> buffers_;
};

}  // namespace mw
