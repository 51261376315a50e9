/*
 * Makes a square depth texture with a framebuffer around it, and works out the matrix to draw it
 * with. A frame first binds it for drawing and renders the casters with the matrix from Fit, then
 * binds its texture for the pass that looks shadows up. Neither bind call restores what was bound
 * before.
 */
#include "engine/render/ShadowMap.h"

#include <stdexcept>

namespace mw {

ShadowMap::ShadowMap(int size) : size_(size) {
    // Kept so that making a map leaves the caller's framebuffer bound at the end.
    const GLuint before = BoundFramebuffer();
    depth_ = GlGenerate<GlTexture>(glGenTextures);
    glBindTexture(GL_TEXTURE_2D, depth_.get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup through sampler2DShadow return the result of the comparison: 1 where the
    // tested depth is no farther than the stored one, so lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    framebuffer_ = GlGenerate<GlFramebuffer>(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
    // There is no colour attachment, so drawing and reading colour are both turned off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("incomplete shadow map");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, before);
    CheckGl("making a shadow map");
}

void ShadowMap::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glViewport(0, 0, size_, size_);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, depth_.get());
}

Mat4 ShadowMap::Fit(const Bounds& box, Vec3 towardsSun) {
    const Vec3 sun = glm::normalize(towardsSun);
    const Vec3 center = box.Center();
    // Half the box's diagonal; the floor keeps a box without size from putting the eye on its own
    // centre.
    const float radius = std::max(glm::length(box.Size()) * 0.5f, 0.01f);
    // With the sun almost overhead, kUp would run along the line of sight and give lookAt no
    // sideways axis.
    const Vec3 up = std::abs(sun.y) > 0.99f ? kForward : kUp;
    const Mat4 view = glm::lookAtLH(center + sun * radius * 2.0f, center, up);
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec3 seen = view * Vec4(point, 1);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // The eye stands two radii off, so corners lie one to three radii deep and the near plane, a
    // radius before the nearest, is never behind the eye.
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - radius, high.z + 0.01f) * view;
}

}  // namespace mw
