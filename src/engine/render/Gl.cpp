/*
 * Holds OpenGL helpers for error checks, texture upload and the framebuffer binding; they need a
 * current context. UploadWithMipmaps sends the full image, then lets HalfLevel shrink each level
 * from the one before until both sides are 1.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace mw {

void CheckGl(const char* what) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    // OpenGL can hold several error flags; the rest are drained so that the next check does not
    // blame its own step for them.
    while (glGetError() != GL_NO_ERROR) {
    }
    throw std::runtime_error(fmt::format("OpenGL error 0x{:04X} in {}", error, what));
}

namespace {

// The next level: half the size, rounded down but at least 1, each texel the rounded mean of the 2x2 block above it
// (of the 1x2 or 2x1 block where one side is already 1 texel).
std::vector<std::uint8_t> HalfLevel(int width, int height, std::span<const std::uint8_t> rgba) {
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    // A side of 1 texel has no neighbour, so the step of 0 reads the same texel twice and the mean
    // stays right. On an odd side the last texel is left out: width 5 gives 2, made from columns 0
    // to 3.
    const int stepX = width > 1 ? 1 : 0;
    const int stepY = height > 1 ? 1 : 0;
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * 4);
    const auto at = [&](int x, int y, int c) {
        return unsigned{rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c]};
    };
    std::size_t out = 0;
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x;
            const int top = 2 * y;
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = at(left, top, c) + at(left + stepX, top, c) + at(left, top + stepY, c) +
                                     at(left + stepX, top + stepY, c);
                // Adding 2 rounds to nearest: 1, 2, 2 and 2 sum to 7, and 9 / 4 gives 2.
                half[out++] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

void UploadWithMipmaps(int width, int height, std::span<const std::uint8_t> rgba) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<std::uint8_t> level;
    // A 4 x 2 image gets level 1 at 2 x 1 and level 2 at 1 x 1.
    for (int index = 1; width > 1 || height > 1; ++index) {
        // Needs the size of the level it reads, so width and height are halved only afterwards.
        // The result is a new vector, so level can be both source and target.
        level = HalfLevel(width, height, index == 1 ? rgba : std::span<const std::uint8_t>(level));
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

GLuint BoundFramebuffer() {
    // The query writes a signed integer, while names are unsigned; 0 is the default framebuffer.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    return static_cast<GLuint>(bound);
}

}  // namespace mw
