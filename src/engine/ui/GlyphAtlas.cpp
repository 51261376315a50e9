/*
 * Rasterises glyphs on first request and packs them into one square page of coverage bytes. Get
 * looks the key up and, on a miss, has Place find a spot, copies the rows in and raises the
 * version. Place fills existing shelves, then opens a new one, then doubles the page. Entries and
 * references to them survive growth, but Clear ends them.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace mw {
namespace {

// A free pixel around every glyph keeps linear filtering from bleeding a neighbour in.
constexpr int kPadding = 1;
// Has static lifetime because Get returns it by reference. It is not stored under the key, so a
// glyph that found no room is tried again at the next request.
const GlyphAtlas::Entry kNothing{};

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.font);
    for (const int part : {key.glyph, key.quarterPixels, key.subpixel}) hash = hash * 1000003u ^ std::hash<int>{}(part);
    return hash;
}

GlyphAtlas::GlyphAtlas(int size, int maxSize)
    : size_(size), maxSize_(std::max(size, maxSize)), pixels_(static_cast<std::size_t>(size) * size) {}

// For example 17.3 becomes 69.2 quarters, rounds to 69 and gives 17.25.
float GlyphAtlas::QuantizedSize(float pixelsPerEm) { return std::round(pixelsPerEm * 4) / 4; }

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, int glyph, float pixelsPerEm, int subpixel) {
    const float size = QuantizedSize(pixelsPerEm);
    // The key holds the font's address, so a font must outlive its entries here; size is a whole
    // number of quarters, so the cast loses nothing.
    const Key key{&font, glyph, static_cast<int>(size * 4), subpixel};
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    const Font::Bitmap bitmap =
        font.Rasterize(glyph, size, static_cast<float>(subpixel) / static_cast<float>(kSubpixelSteps));
    Entry entry{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    // Padding is reserved only to the right and below, as the neighbours on the other sides bring
    // their own. A glyph without pixels skips Place but is still stored, so it is not rasterised
    // again.
    if (bitmap.width > 0 && !Place(bitmap.width + kPadding, bitmap.height + kPadding, entry.x, entry.y)) {
        Log::Warning("GlyphAtlas full at {} pixels: a glyph of {} at {} px is left out", size_, font.Name(), size);
        return kNothing;
    }
    for (int row = 0; row < bitmap.height; ++row) {
        const auto source = bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width;
        std::copy(source, source + bitmap.width,
                  pixels_.begin() + static_cast<std::ptrdiff_t>(entry.y + row) * size_ + entry.x);
    }
    if (bitmap.width > 0) ++version_;
    return entries_.emplace(key, entry).first->second;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    while (true) {
        // The lowest shelf that is tall enough without wasting more than a third of its height.
        for (Shelf& shelf : shelves_) {
            // A height of 20 accepts shelves from 20 to 30 high: at 30, 60 < 60 is false, while at
            // 31, 60 < 62 passes the shelf over.
            if (height > shelf.height || height * 3 < shelf.height * 2 || shelf.used + width > size_) continue;
            x = shelf.used, y = shelf.y;
            shelf.used += width;
            return true;
        }
        if (width <= size_ && shelfTop_ + height <= size_) {
            // The glyph that opens a shelf fixes its height for good.
            shelves_.push_back({shelfTop_, height, width});
            x = 0, y = shelfTop_;
            shelfTop_ += height;
            return true;
        }
        if (size_ >= maxSize_) return false;
        // Growth widens every shelf and adds rows below, so the search starts over from the first
        // shelf.
        Grow();
    }
}

// Doubling keeps every glyph where it is: the texture coordinates are in pixels, so entries stay valid.
void GlyphAtlas::Grow() {
    const int grown = size_ * 2;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(grown) * grown);
    for (int row = 0; row < size_; ++row) {
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row) * size_, size_,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row) * grown);
    }
    pixels_ = std::move(pixels);
    size_ = grown;
    // The row length changed even though no glyph did, so an uploader has to take the whole page
    // again.
    ++version_;
}

void GlyphAtlas::Clear() {
    entries_.clear();
    shelves_.clear();
    shelfTop_ = 0;
    // The page keeps the size it grew to; zeroing restores the empty gaps that the padding relies
    // on.
    std::ranges::fill(pixels_, 0);
    ++version_;
}

}  // namespace mw
