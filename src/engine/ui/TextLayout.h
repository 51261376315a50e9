#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/TextStyle.h"

namespace mw {

class Font;

/// One glyph where a text puts it: `pen` is its origin on the baseline, relative to the lower left of the box.
struct PlacedGlyph {
    const Font* font;
    int glyph;
    Vec2 pen;
    Color color;
};

struct TextLine {
    std::size_t first = 0;  // index into the glyphs
    std::size_t count = 0;
    float width = 0;
    float baseline = 0;
};

/// Sets a text into lines inside a box: wraps at spaces (inside a word only when the word alone is too wide), breaks
/// at line feeds, kerns, aligns, and shrinks the size to fit when the style allows. It needs no graphics context.
class TextLayout {
public:
    static TextLayout Make(std::string_view text, const TextStyle& style, Vec2 box);
    /// The size that the text takes when nothing wraps it: the widest line and the height of all lines.
    static Vec2 Measure(std::string_view text, const TextStyle& style);

    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    /// The size that the text was set at, smaller than the style's when it had to shrink.
    float size = 0;
    /// The widest line and the height from the first line's top to the last one's bottom.
    Vec2 extent{0, 0};
    /// Whether it fits the box; text that does not still draws, past the box.
    bool fits = true;
};

}  // namespace mw
