/*
 * Turns a string into positioned glyphs in three steps: Shape parses it into pieces measured in
 * ems, Breaker cuts the pieces into lines, and SetAt scales and places them for one font size. As
 * the pieces do not depend on the size, Make shapes once and calls SetAt again for each size it
 * tries while shrinking. Positions have y upwards from the bottom of the box, so later lines have
 * lower baselines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/ui/FontFamily.h"
#include "engine/ui/RichText.h"

namespace mw {
namespace {

// Absorbs rounding, so a line that exactly fills its box is neither wrapped nor counted as too
// wide.
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000; }

// A character with what setting it needs, in ems.
struct Piece {
    const Font* face;
    int glyph;
    float advance;
    char32_t code;
    Color color;
};

// A tab becomes a space. A line feed stays in the list with no width, because Breaker needs to see
// it to end the line.
std::vector<Piece> Shape(std::string_view text, const TextStyle& style) {
    std::vector<Piece> pieces;
    for (const StyledChar& c : RichText::Parse(text, style.color, style.richText)) {
        const Font& face = style.font->Face(c.bold);
        const char32_t code = c.code == '\t' ? U' ' : c.code;
        const int glyph = code == '\n' ? 0 : face.Glyph(code);
        pieces.push_back({&face, glyph, code == '\n' ? 0 : face.Advance(glyph), code, c.color});
    }
    return pieces;
}

// The first piece of a line has no left neighbour, whatever stood before the break. Pieces from
// different faces, such as regular beside bold, are not kerned, as the glyph numbers belong to
// their own face.
float KernBefore(const std::vector<Piece>& pieces, std::size_t at, std::size_t lineStart) {
    if (at == lineStart) return 0;
    const Piece& left = pieces[at - 1];
    const Piece& right = pieces[at];
    return left.face == right.face ? left.face->Kerning(left.glyph, right.glyph) : 0;
}

struct Span {
    std::size_t begin;
    std::size_t end;  // trailing spaces left out
    float width;      // ems
};

// Greedy breaking: a line ends at its last space before it overflows, or inside a word that alone is too wide.
struct Breaker {
    const std::vector<Piece>& pieces;
    float maxWidth;  // ems
    bool brokeWord = false;

    float Width(std::size_t begin, std::size_t end) const {
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) width += KernBefore(pieces, i, begin) + pieces[i].advance;
        return width;
    }

    Span Trimmed(std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(pieces[end - 1].code)) --end;
        return {begin, end, Width(begin, end)};
    }

    // With 1-em letters, 7 ems of room and no kerning, "abc defgh" overflows at the g. The line
    // ends at the space, the scan goes back to the d, and "defgh" becomes the second line.
    std::vector<Span> Lines() {
        std::vector<Span> lines;
        std::size_t begin = 0;
        std::size_t lastSpace = std::string::npos;
        float width = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            if (piece.code == '\n') {
                lines.push_back(Trimmed(begin, i));
                begin = i + 1, lastSpace = std::string::npos, width = 0;
                continue;
            }
            if (IsSpace(piece.code)) lastSpace = i;
            width += KernBefore(pieces, i, begin) + piece.advance;
            // Spaces may overflow because Trimmed removes them at the line's end. The first piece
            // of a line is taken however wide it is; otherwise a box narrower than one glyph would
            // never let the scan move on.
            if (IsSpace(piece.code) || width <= maxWidth + kSlack || i == begin) continue;
            // A space at the very start of the line does not count, since breaking there would
            // give an empty line.
            const bool atSpace = lastSpace != std::string::npos && lastSpace > begin;
            const std::size_t end = atSpace ? lastSpace : i;
            brokeWord = brokeWord || !atSpace;
            lines.push_back(Trimmed(begin, end));
            begin = end;
            while (begin < pieces.size() && IsSpace(pieces[begin].code)) ++begin;
            lastSpace = std::string::npos;
            width = 0;
            i = begin - 1;  // sets the rest again from the start of the new line
        }
        // A text that ends in a line feed gets an empty last line. One whose pieces were all used
        // up by a wrap does not.
        if (begin < pieces.size() || pieces.empty() || pieces.back().code == '\n') {
            lines.push_back(Trimmed(begin, pieces.size()));
        }
        return lines;
    }
};

float AlignedStart(TextAlign align, float boxWidth, float lineWidth) {
    switch (align) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return (boxWidth - lineWidth) / 2;
        case TextAlign::Right: return boxWidth - lineWidth;
    }
    return 0;
}

TextLayout SetAt(const std::vector<Piece>& pieces, const TextStyle& style, Vec2 box, float size) {
    const Font& face = *style.font->regular;
    // The pieces are in ems, so the box is too: 420 units at size 42 leave 10 ems. Without
    // wrapping no width overflows, and only line feeds break.
    Breaker breaker{pieces, style.wrap ? box.x / size : std::numeric_limits<float>::infinity()};
    const std::vector<Span> spans = pieces.empty() ? std::vector<Span>{} : breaker.Lines();

    TextLayout layout;
    layout.size = size;
    const float lineHeight = face.LineHeight() * size * style.lineSpacing;
    const float firstTop = face.Ascent() * size;
    // One ascent and descent plus a line height for each further line. The descent is subtracted,
    // so it is taken as negative, below the baseline.
    const float blockHeight =
        spans.empty() ? 0 : firstTop - face.Descent() * size + static_cast<float>(spans.size() - 1) * lineHeight;
    float top = box.y;
    // A block 40 high in a box of 100 gets its top at 70 and its bottom at 30, which leaves 30 on
    // either side.
    if (style.verticalAlign == TextVerticalAlign::Middle) top = (box.y + blockHeight) / 2;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = blockHeight;

    for (std::size_t n = 0; n < spans.size(); ++n) {
        const Span& span = spans[n];
        TextLine line{layout.glyphs.size(), 0, span.width * size, top - firstTop - static_cast<float>(n) * lineHeight};
        float x = AlignedStart(style.align, box.x, line.width);
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const Piece& piece = pieces[i];
            x += KernBefore(pieces, i, span.begin) * size;
            // Spaces move the pen but place no glyph, so a line's count can be smaller than its
            // number of characters.
            if (!IsSpace(piece.code))
                layout.glyphs.push_back({piece.face, piece.glyph, {x, line.baseline}, piece.color});
            x += piece.advance * size;
        }
        line.count = layout.glyphs.size() - line.first;
        layout.extent.x = std::max(layout.extent.x, line.width);
        layout.lines.push_back(line);
    }
    layout.extent.y = blockHeight;
    const bool wide = layout.extent.x > box.x + kSlack;
    // A broken word counts as not fitting, so Make shrinks the text before it accepts a break
    // inside a word.
    layout.fits = !breaker.brokeWord && !wide && blockHeight <= box.y + kSlack;
    return layout;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box) {
    if (!style.font || !style.font->regular) throw std::invalid_argument("TextLayout: the style has no font");
    const std::vector<Piece> pieces = Shape(text, style);
    TextLayout layout = SetAt(pieces, style, box, style.size);
    if (layout.fits || style.minSize <= 0 || style.minSize >= style.size) return layout;

    // Fitting only gets easier as the size falls, so the largest size that fits is found by halving.
    TextLayout smallest = SetAt(pieces, style, box, style.minSize);
    if (!smallest.fits) return smallest;
    float low = style.minSize;
    float high = style.size;
    // low always fits and high does not, and the result is set at low. From 20 and 42 the gap of
    // 22 falls below a quarter of a unit after seven halvings.
    while (high - low > 0.25f) {
        const float middle = (low + high) / 2;
        (SetAt(pieces, style, box, middle).fits ? low : high) = middle;
    }
    return SetAt(pieces, style, box, low);
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style) {
    TextStyle loose = style;
    loose.wrap = false;
    // No shrinking, or the empty box below would force the smallest size. The layout will not
    // count as fitting, but only its extent is used.
    loose.minSize = 0;
    loose.verticalAlign = TextVerticalAlign::Top;
    return Make(text, loose, {0, 0}).extent;
}

}  // namespace mw
