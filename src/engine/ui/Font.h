#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace mw {

/// One TrueType face: its metrics, kerning and glyph bitmaps at any pixel size. It needs no graphics context, so
/// text can be measured and wrapped anywhere. Metrics are in ems: multiply them by the font size.
class Font {
public:
    /// Throws when the file cannot be read or holds no font.
    static std::shared_ptr<Font> Load(const std::string& path);
    Font(std::vector<unsigned char> data, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }

    /// The glyph of a character; 0, the font's "missing" box, when it has none.
    int Glyph(char32_t code) const;
    bool Has(char32_t code) const { return Glyph(code) != 0; }

    float Ascent() const { return ascent_; }
    /// Below the baseline, so negative.
    float Descent() const { return descent_; }
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;

    struct Bitmap {
        int width = 0;
        int height = 0;
        /// From the pen to the left column, and from the baseline up to the top row, in pixels.
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;  // rows top to bottom
    };
    /// The glyph at `pixelsPerEm`, moved right by `shiftX` (0 to 1 pixel) so that text need not snap to whole pixels.
    Bitmap Rasterize(int glyph, float pixelsPerEm, float shiftX = 0) const;

private:
    std::vector<unsigned char> data_;
    std::string name_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float unitsToEm_ = 0;
    float ascent_ = 0;
    float descent_ = 0;
    float lineGap_ = 0;
    mutable std::unordered_map<char32_t, int> glyphs_;
};

}  // namespace mw
