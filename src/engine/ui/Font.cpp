/*
 * Reads a TrueType face through stb_truetype and gives out its metrics in ems, its kerning and its
 * glyph bitmaps. The parsed info points into the bytes of data_ instead of copying them, so both
 * live and die with the Font. Everything measured in font units goes through unitsToEm_, which the
 * constructor sets before it scales the vertical metrics.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace mw {

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("Font {}: cannot open", path));
    std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return std::make_shared<Font>(std::move(data), path);
}

Font::Font(std::vector<unsigned char> data, std::string name)
    : data_(std::move(data)), name_(std::move(name)), info_(std::make_unique<stbtt_fontinfo>()) {
    // An empty buffer has no header for stb to look at, so it gets the same -1 that stb returns
    // for data it does not recognise.
    const int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info_.get(), data_.data(), offset)) {
        // The message reads name_, since the initialiser list has already moved from the
        // parameter.
        throw std::runtime_error(fmt::format("Font {}: not a TrueType font", name_));
    }
    // The scale at which one em is one pixel: in a font of 1000 units per em it is 0.001, so an
    // ascent of 900 is kept as 0.9.
    unitsToEm_ = stbtt_ScaleForMappingEmToPixels(info_.get(), 1);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * unitsToEm_;
    descent_ = static_cast<float>(descent) * unitsToEm_;
    lineGap_ = static_cast<float>(lineGap) * unitsToEm_;
}

Font::~Font() = default;

int Font::Glyph(char32_t code) const {
    const auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    const int glyph = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(code));
    // A 0 is stored too, so a character that the font lacks is searched for only once.
    glyphs_.emplace(code, glyph);
    return glyph;
}

float Font::Advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
    return static_cast<float>(advance) * unitsToEm_;
}

float Font::Kerning(int left, int right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left, right)) * unitsToEm_;
}

Font::Bitmap Font::Rasterize(int glyph, float pixelsPerEm, float shiftX) const {
    const float scale = pixelsPerEm * unitsToEm_;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(info_.get(), glyph, scale, scale, shiftX, 0, &x0, &y0, &x1, &y1);
    // In stb's box y runs down from the baseline, so a glyph that rises 30 pixels has y0 = -30 and
    // gets top = 30.
    Bitmap bitmap{.width = x1 - x0, .height = y1 - y0, .left = x0, .top = -y0};
    // A glyph without an outline, such as a space, ends here with every field 0; its advance still
    // moves the pen.
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // Scale and shift must match those of the box above, or the glyph would not fit the bitmap
    // sized from it.
    stbtt_MakeGlyphBitmapSubpixel(info_.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                                  scale, shiftX, 0, glyph);
    return bitmap;
}

}  // namespace mw
