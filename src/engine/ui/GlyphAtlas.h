#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace mw {

class Font;

/// Keeps the glyphs that text drew, rasterised at the pixel size they were drawn at, in one page of coverage values
/// packed in shelves. The page grows when it fills; the renderer uploads it when it changed. Needs no graphics context.
class GlyphAtlas {
public:
    struct Entry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;  // from the pen, in pixels
        int top = 0;   // from the baseline up
    };
    /// Horizontal positions are kept to this fraction of a pixel.
    static constexpr int kSubpixelSteps = 3;

    explicit GlyphAtlas(int size = 512, int maxSize = 4096);

    /// The glyph at `pixelsPerEm`, shifted right by `subpixel` / kSubpixelSteps pixels; rasterised on first use. An
    /// empty entry when the page is full at its largest size.
    const Entry& Get(const Font& font, int glyph, float pixelsPerEm, int subpixel);
    /// Drops every glyph, as a page that filled up does before the next frame.
    void Clear();
    /// How full the page is, from 0 to 1, by the rows its shelves take.
    float Usage() const { return static_cast<float>(shelfTop_) / static_cast<float>(size_); }

    int Size() const { return size_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    /// Changes whenever the pixels do, so an uploader can tell.
    std::uint64_t Version() const { return version_; }

    /// Sizes are kept in quarters of a pixel, so that animated scales do not fill the page.
    static float QuantizedSize(float pixelsPerEm);

private:
    struct Key {
        const Font* font;
        int glyph;
        int quarterPixels;
        int subpixel;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int y;
        int height;
        int used;
    };

    bool Place(int width, int height, int& x, int& y);
    void Grow();

    int size_;
    int maxSize_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    int shelfTop_ = 0;
    std::uint64_t version_ = 1;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace mw
