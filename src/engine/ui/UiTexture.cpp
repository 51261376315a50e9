/*
 * Turns PNG bytes into an OpenGL texture and manages its lifetime. Decoding to RGBA bytes touches
 * no GL state, while uploading and deleting need a current context. A texture has one owner at a
 * time: moves hand the handle over, and a wrapped handle is never deleted here.
 */
#include "engine/ui/UiTexture.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/render/Gl.h"

namespace mw {

UiTexture::Pixels UiTexture::DecodePng(std::span<const std::uint8_t> bytes, const std::string& name) {
    int width = 0, height = 0, channels = 0;
    // Asking for RGBA gives four bytes a pixel whatever channels the PNG holds, which the size
    // below relies on.
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, STBI_rgb_alpha);
    if (!data) throw std::runtime_error(fmt::format("Picture {}: {}", name, stbi_failure_reason()));
    // Widened to size_t first, so the byte count is not computed in int.
    Pixels pixels{width, height, {data, data + static_cast<std::size_t>(width) * height * 4}};
    stbi_image_free(data);
    return pixels;
}

UiTexture UiTexture::FromPng(std::span<const std::uint8_t> bytes, const std::string& name) {
    return UiTexture(DecodePng(bytes, name));
}

// Premultiplied, so that filtering never pulls the colour of a transparent pixel into an edge.
UiTexture::UiTexture(const Pixels& pixels) : width_(pixels.width), height_(pixels.height), owned_(true) {
    std::vector<std::uint8_t> rgba = pixels.rgba;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        // Adding 127 rounds to nearest: colour 101 at alpha 128 is 50.7 and becomes 51.
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    UploadWithMipmaps(width_, height_, rgba);
    // This filter samples the smaller levels, so the texture needs its full mipmap chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiTexture::UiTexture(unsigned handle, int width, int height, bool owned)
    : handle_(handle), width_(width), height_(height), owned_(owned) {}

UiTexture UiTexture::Wrap(unsigned handle, int width, int height) { return UiTexture(handle, width, height, false); }

UiTexture::~UiTexture() {
    if (owned_ && handle_) glDeleteTextures(1, &handle_);
}

// The source keeps its size but gives up handle and ownership, so its destructor deletes nothing.
UiTexture::UiTexture(UiTexture&& other) noexcept
    : handle_(std::exchange(other.handle_, 0)),
      width_(other.width_),
      height_(other.height_),
      owned_(std::exchange(other.owned_, false)) {}

UiTexture& UiTexture::operator=(UiTexture&& other) noexcept {
    if (this == &other) return *this;
    // Frees the old texture before its handle is overwritten and lost.
    if (owned_ && handle_) glDeleteTextures(1, &handle_);
    handle_ = std::exchange(other.handle_, 0);
    width_ = other.width_;
    height_ = other.height_;
    owned_ = std::exchange(other.owned_, false);
    return *this;
}

}  // namespace mw
