/*
 * Holds RGBA pictures in memory and converts them to and from encoded files with the stb
 * libraries. Load reads a file and passes it to Decode, and SavePng writes what EncodePng returns;
 * stb itself works on memory alone, as its file functions are switched off. The code relies on
 * `pixels` holding exactly width * height * 4 bytes.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

// Private to this file, so that other parts of the engine may build their own copy.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>

namespace mw {

Image::Image(int w, int h, const Color& fill) : width(w), height(h) {
    if (w < 0 || h < 0) throw std::invalid_argument("an image cannot have a negative size");
    // The negative sizes are refused above because the casts would turn them into huge ones.
    // Widening before multiplying avoids int overflow; a 2x3 image takes 24 bytes.
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) Set(x, y, fill);
    }
}

Image Image::Decode(std::span<const std::uint8_t> bytes, const std::string& what) {
    int w = 0, h = 0, channels = 0;
    // STBI_rgb_alpha makes the result four channels whatever the file holds; `channels` receives
    // the file's own count and is not used. The buffer belongs to stb, so it is copied and then
    // released with stbi_image_free.
    std::uint8_t* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, STBI_rgb_alpha);
    if (data == nullptr) throw std::runtime_error(fmt::format("cannot decode {}: {}", what, stbi_failure_reason()));
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return image;
}

Image Image::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot open {}", path));
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Decode(bytes, path);
}

std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> encoded;
    // The encoder may deliver its output in several pieces, so each is added at the end. The
    // lambda captures nothing, as a C callback requires, and gets the vector through `out`.
    const auto append = [](void* out, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(out)->insert(static_cast<std::vector<std::uint8_t>*>(out)->end(), bytes,
                                                             bytes + size);
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error(fmt::format("cannot encode a picture of {}x{}", width, height));
    return encoded;
}

void Image::SavePng(const std::string& path) const {
    // Encoding comes before opening, so a failure to encode leaves an existing file untouched
    // instead of truncated.
    const std::vector<std::uint8_t> encoded = EncodePng();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // Stream errors persist, so this one test also catches a failed open or write.
    if (!file.flush()) throw std::runtime_error(fmt::format("cannot write {}", path));
}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the image");
    // Rows follow each other without padding: in an image 10 wide, pixel (3, 2) starts at byte (2
    // * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the image");
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Image::FlipRows() {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    }
}

}  // namespace mw
