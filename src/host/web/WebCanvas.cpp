/*
 * Keeps the drawing buffer at the canvas's CSS size times the pixel ratio, and reports whether it
 * had to change.
 */
#include "host/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten/html5.h>

namespace mw {

bool WebCanvas::Follow() {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return false;
    ratio_ = std::max(emscripten_get_device_pixel_ratio(), 0.25);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio_)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio_)));
    // Setting a canvas's size clears its picture even when the size is the same, so an unchanged
    // size stops here.
    if (width == width_ && height == height_) return false;
    emscripten_set_canvas_element_size("#canvas", width, height);
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace mw
