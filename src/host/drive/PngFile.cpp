#include "host/drive/PngFile.h"

#include <stdexcept>

// Private to this file, so that the engine may hold its own copy of the encoder.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace mw {

void PngFile::Write(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("a picture of " + std::to_string(rgba.size()) + " bytes is not " +
                                    std::to_string(width) + "x" + std::to_string(height) + " RGBA");
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot write the picture " + path);
}

}  // namespace mw
