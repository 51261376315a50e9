#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/ui/Graphic.h"

namespace mw {

class RenderTexture;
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
    /// Shows what a camera draws into `target`, upright, keeping the picture alive while it does; none shows nothing.
    /// The picture needs the graphics card only once it is drawn.
    void ShowPicture(std::shared_ptr<const RenderTexture> target);
    const std::shared_ptr<const RenderTexture>& picture() const { return picture_; }

private:
    std::shared_ptr<const RenderTexture> picture_;

    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (), (), ())
};

}  // namespace mw
