/*
 * Reads the bound framebuffer back into an image and can save that as a PNG.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/Gl.h"
#include "engine/render/Image.h"

namespace mw {

Image ReadFramebuffer(int width, int height) {
    Image image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    CheckGl("reading the frame");
    // GL hands the rows over from the bottom up; the image wants the top first.
    image.FlipRows();
    return image;
}

void SaveScreenshot(const std::string& path, int width, int height) { ReadFramebuffer(width, height).SavePng(path); }

}  // namespace mw
