/*
 * Checks the mipmap levels that UploadWithMipmaps makes, by reading them back and comparing exact
 * bytes. Each test binds a new texture, uploads to it, and passes its name to Level, which
 * attaches one level to a temporary framebuffer and reads the pixels.
 */
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "HeadlessGl.h"
#include "engine/render/Gl.h"

namespace mw {
namespace {

class MipmapTest : public test::GlTest {
protected:
    // The texels of one level of the bound texture, read through a framebuffer.
    std::vector<std::uint8_t> Level(GLuint texture, int level, int width, int height) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        // Width and height must be those of the level itself, since pixels read from outside the
        // framebuffer are undefined.
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        CheckGl("reading a level back");
        return texels;
    }
};

TEST_F(MipmapTest, EachLevelHalvesTheOneAboveDownToOneTexel) {
    // 4x2: a black and a white column pair, then two greys; alpha 255 throughout.
    const std::vector<std::uint8_t> rgba = {
        0, 0, 0, 255, 255, 255, 255, 255, 100, 100, 100, 255, 200, 200, 200, 255,  //
        0, 0, 0, 255, 255, 255, 255, 255, 100, 100, 100, 255, 200, 200, 200, 255,
    };
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    UploadWithMipmaps(4, 2, rgba);
    CheckGl("uploading");

    EXPECT_EQ(Level(texture, 0, 4, 2), rgba);
    // Each texel is the mean of a 2x2 block: (0 + 255 + 0 + 255) / 4 = 127.5, rounded up to 128,
    // and (100 + 200) / 2 = 150. The next level averages these two to 139.
    EXPECT_EQ(Level(texture, 1, 2, 1), (std::vector<std::uint8_t>{128, 128, 128, 255, 150, 150, 150, 255}));
    EXPECT_EQ(Level(texture, 2, 1, 1), (std::vector<std::uint8_t>{139, 139, 139, 255}));
    glDeleteTextures(1, &texture);
}

TEST_F(MipmapTest, AnOddSideDropsItsLastTexelAndAThinTextureAveragesAlongItsLength) {
    // 3x1: red, blue and a green that level 1 leaves out.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    UploadWithMipmaps(3, 1, rgba);
    CheckGl("uploading");

    // Red and blue average to 127.5 in red, blue and alpha, each rounded to 128. Colour is not
    // weighted by alpha, or the fully transparent blue would not show.
    EXPECT_EQ(Level(texture, 1, 1, 1), (std::vector<std::uint8_t>{128, 0, 128, 128}));
    glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace mw
