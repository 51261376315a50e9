#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/PictureName.h"
#include "engine/ui/UiRenderer.h"

namespace mw {

class UiTexture;

/// A picture, tinted by its colour, that can show only part of itself as a bar or a clock hand fills it.
class UiImage : public Graphic {
public:
    std::shared_ptr<UiTexture> texture;
    /// The picture a scene file names, loaded when it is first drawn if no texture was given.
    PictureName picture;
    /// Whether fillAmount applies.
    bool filled = false;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Top;
    bool fillClockwise = true;
    float fillAmount = 1;
    /// Keeps the picture's proportions inside the rectangle, centred.
    bool preserveAspect = false;
    Vec4 radius{0, 0, 0, 0};

    std::string_view TypeName() const override { return "UiImage"; }
    void Draw(UiRenderer& renderer, const GraphicDraw& draw) override;

    BOOST_DESCRIBE_CLASS(UiImage, (Graphic),
                         (picture, filled, fillMethod, fillOrigin, fillClockwise, fillAmount, preserveAspect, radius),
                         (), ())

private:
    Rect PlainFill(Rect rect) const;
};

}  // namespace mw
