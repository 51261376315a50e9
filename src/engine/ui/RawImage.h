#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/ui/Graphic.h"

namespace mw {

class UiTexture;

/// A texture that something else draws into, such as the render texture of a preview camera, shown as it is.
class RawImage : public Graphic {
public:
    std::shared_ptr<UiTexture> texture;
    /// The part of the texture to show, y down as pictures are stored; a render texture is stored bottom up, so it
    /// shows upright with {{0, 1}, {1, 0}}.
    Rect uvRect{{0, 0}, {1, 1}};

    std::string_view TypeName() const override { return "RawImage"; }
    void Draw(UiRenderer& renderer, const GraphicDraw& draw) override;

    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (), (), ())
};

}  // namespace mw
