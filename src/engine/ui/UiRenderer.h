#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/GlyphAtlas.h"

namespace mw {

class TextLayout;
class UiTexture;

/// A rounded rectangle. Radii run top left, top right, bottom right, bottom left, in canvas units.
struct RectStyle {
    Color fill;
    Vec4 radii{0, 0, 0, 0};
    Color outline = kClear;
    float outlineWidth = 0;
    /// A darker band that the face stands on, as under a button; its height is part of the rectangle.
    Color lip = kClear;
    float lipHeight = 0;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)
/// Where a fill starts: Left or Right for horizontal, Bottom or Top for vertical, any for radial.
enum class FillOrigin { Bottom, Right, Top, Left };
BOOST_DESCRIBE_ENUM(FillOrigin, Bottom, Right, Top, Left)

/// How much of a picture shows, as a bar or a clock hand reveals it.
struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
};

/// Draws the interface in the order of the calls, in as few draw calls as it can: shapes and text go in any batch,
/// and only a change of picture or the end of the frame flushes. Coordinates are canvas units, y up; each rectangle
/// snaps to whole pixels so that thin lines stay crisp, and text is rasterised at the size it shows at, so it is sharp
/// at every scale. Needs a current OpenGL ES 3 context to be made, used and destroyed.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Starts a frame on the bound framebuffer of `pixels`; a canvas point p lands on pixel p * scale + offset.
    void Begin(Vec2 pixels, float scale, Vec2 offset = {0, 0});
    void End();
    /// Changes the mapping to pixels for what follows, as for a second canvas of another scale.
    void SetScale(float scale, Vec2 offset = {0, 0});

    void DrawRect(const Rect& rect, const RectStyle& style);
    /// `uv` picks the part of the picture to show, in 0..1 with y down as pictures are stored.
    void DrawImage(const UiTexture& texture, const Rect& rect, Color tint = kWhite, Vec4 radii = {0, 0, 0, 0},
                   Rect uv = {{0, 0}, {1, 1}});
    void DrawFilledImage(const UiTexture& texture, const Rect& rect, Color tint, const ImageFill& fill);
    /// A text set by TextLayout into a box whose lower left is `origin`, scaled about it by `scale`.
    void DrawText(const TextLayout& layout, Vec2 origin, Color tint = kWhite, float scale = 1);

    /// Clips what follows to `rect` and to the clip already in force, until the matching PopClip.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Draw calls of the frame that ended last.
    int DrawCalls() const { return lastDrawCalls_; }

private:
    struct Vertex;
    struct Quad;
    struct Program {
        unsigned id = 0;
        int viewport = -1;
    };
    /// The program for a batch that needs `features` (see the shader), linked at first use.
    const Program& ProgramFor(unsigned features);

    void Emit(const Quad& quad);
    void UseImage(unsigned handle);
    void Flush();
    void UploadAtlas();
    Rect ToPixels(const Rect& rect) const;

    GlyphAtlas atlas_;
    std::vector<Vertex> vertices_;
    std::vector<Rect> clips_;
    std::array<Program, 8> programs_{};  // by the set of the shader's three features
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned atlasTexture_ = 0;
    unsigned whiteTexture_ = 0;
    int atlasSize_ = 0;
    std::uint64_t atlasVersion_ = 0;
    unsigned image_ = 0;
    bool batchHasImage_ = false;
    unsigned batchFeatures_ = 0;
    Vec2 pixels_{0, 0};
    float scale_ = 1;
    Vec2 offset_{0, 0};
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace mw
