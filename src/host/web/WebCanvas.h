#pragma once

#include "engine/core/Math.h"

// The page's canvas: it covers the page, and its drawing buffer follows the page's size in device pixels, so
// that the picture stays sharp on high-density screens and after zooming or resizing.
namespace mw {

class WebCanvas {
public:
    /// Reads the canvas's size on the page and resizes the drawing buffer when it changed. True when it did.
    bool Follow();

    /// The drawing buffer's size in pixels.
    Vec2 PixelSize() const { return pixels_; }
    /// Device pixels per CSS pixel.
    double PixelRatio() const { return ratio_; }

private:
    Vec2 pixels_{1, 1};
    double ratio_ = 1;
};

}  // namespace mw
