#pragma once

// The page's canvas: it covers the page, and its drawing buffer follows the page's size in device pixels, so
// that the picture stays sharp on high-density screens and after zooming or resizing.
namespace mw {

class WebCanvas {
public:
    /// Reads the canvas's size on the page and resizes the drawing buffer when it changed. True when it did.
    bool Follow();

    /// The drawing buffer's size in pixels.
    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    /// Device pixels per CSS pixel.
    double PixelRatio() const { return ratio_; }

private:
    int width_ = 1;
    int height_ = 1;
    double ratio_ = 1;
};

}  // namespace mw
