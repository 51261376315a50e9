#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlHandle.h"

namespace mw {

/// The depth of the scene as the sun sees it, for real hard shadows. Also bound, at a size of one, while flat
/// shadows are in use, since WebGL checks every sampler a program has.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int size() const { return size_; }
    void BindForDrawing() const;
    void BindTexture(int unit) const;

    /// The sun's view and projection that hold `box`, seen from `towardsSun`.
    static Mat4 Fit(const Bounds& box, Vec3 towardsSun);

private:
    int size_;
    GlTexture depth_;
    GlFramebuffer framebuffer_;
};

}  // namespace mw
