#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/Color.h"

namespace mw {

struct FontFamily;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(TextAlign, Left, Center, Right)
BOOST_DESCRIBE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// How a label sets its text. Sizes are in canvas units: the font size is the height of an em.
struct TextStyle {
    const FontFamily* font = nullptr;
    float size = 42;
    Color color;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    bool richText = true;
    /// Above 0, the size shrinks as far as this until the text fits its box.
    float minSize = 0;
    /// A multiple of the font's own line height.
    float lineSpacing = 1;
};

}  // namespace mw
