#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mw {

/// A picture for the interface on the graphics card, with premultiplied alpha: decoded from PNG, or wrapping a
/// texture that something else owns, such as a render texture. Made and used on the thread with the GL context.
class UiTexture {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // rows top to bottom, straight alpha
    };
    /// Throws when the bytes are no picture stb_image can read.
    static Pixels DecodePng(std::span<const std::uint8_t> bytes, const std::string& name);
    static UiTexture FromPng(std::span<const std::uint8_t> bytes, const std::string& name);
    explicit UiTexture(const Pixels& pixels);
    /// Borrows `handle`, which must outlive this and hold premultiplied colours (opaque ones are).
    static UiTexture Wrap(unsigned handle, int width, int height);

    ~UiTexture();
    UiTexture(UiTexture&& other) noexcept;
    UiTexture& operator=(UiTexture&& other) noexcept;
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    unsigned Handle() const { return handle_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    UiTexture(unsigned handle, int width, int height, bool owned);

    unsigned handle_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool owned_ = false;
};

}  // namespace mw
