/*
 * Owns one GL texture, filled from a picture or left empty as a target to draw into. Both
 * constructors bind the new texture on whichever unit is active and leave it there, replacing what
 * that unit held.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"

namespace mw {

Texture::Texture(const Image& image, bool repeat)
    : texture_(GlGenerate<GlTexture>(glGenTextures)), width_(image.width), height_(image.height) {
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    UploadWithMipmaps(width_, height_, image.pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    CheckGl("uploading a texture");
}

Texture::Texture(int width, int height)
    : texture_(GlGenerate<GlTexture>(glGenTextures)), width_(width), height_(height) {
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    // Storage of a single level and fixed size: the contents can be drawn over, but another size
    // needs a new Texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    CheckGl("making a texture");
}

// Repeat stays at its default, so loaded pictures clamp at their edges.
std::shared_ptr<Texture> Texture::Load(const std::string& path) { return std::make_shared<Texture>(Image::Load(path)); }

// The unit stays active afterwards, so a later glBindTexture without its own glActiveTexture lands
// on it.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture_.get());
}

}  // namespace mw
