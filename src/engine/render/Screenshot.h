#pragma once

#include <string>

namespace mw {

struct Image;

/// What the bound framebuffer holds now, world and interface alike, top row first.
Image ReadFramebuffer(int width, int height);
/// Writes the bound framebuffer as a PNG file; throws when the file cannot be written.
void SaveScreenshot(const std::string& path, int width, int height);

}  // namespace mw
