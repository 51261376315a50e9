/*
 * Collects rectangles, images and glyphs as quads in pixels and draws them in batches, in the
 * order they were queued. Begin resets the frame, the Draw methods convert canvas units and hand
 * quads to Emit, and Flush sends the queue to GL when the picture changes, when the queue is full
 * and at End. Clip, mode, radii and outline travel with each vertex, so a change in them needs no
 * new batch. Everything that touches GL, the constructor and destructor included, needs the
 * context to be current.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/render/Gl.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTexture.h"

namespace mw {
namespace {

constexpr std::size_t kMaxQuads = 16384;  // so that 16-bit indices reach every vertex

// What a fragment does with its quad; the numbers are the shader's.
enum Mode {
    kShape = 0,
    kImage = 1,
    kText = 2,
    kRadialClockwise = 3,
    kRadialCounter = 4,
    kHorizontal = 5,
    kVertical = 6
};

// Positions arrive in pixels from the lower left and are mapped to clip space: on a target 800
// wide, x = 200 becomes -0.5. The flat outputs hold the same value at all four corners of a quad,
// so they need no interpolation.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec2 aLocal;
layout(location = 5) in vec2 aHalfSize;
layout(location = 6) in vec4 aRadii;
layout(location = 7) in vec4 aParams;
layout(location = 8) in vec4 aClip;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out vec4 vRadii;
flat out vec4 vParams;
flat out vec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vRadii = aRadii;
    vParams = aParams;
    vClip = aClip;
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What a batch's quads ask of the fragment shader beyond shapes. Each set has a program of its own, built from the
// one source with the rest left out: a software rasteriser runs every branch of a shader for every pixel, so the
// pictures, the atlas and above all the fills' arcs would otherwise cost each pixel of every panel.
enum Feature : unsigned { kTextFeature = 1, kImageFeature = 2, kFillFeature = 4 };

// The mode is a float because it travels in the vertex parameters. A fill also samples its
// picture, so modes 3 to 6 ask for both features; a number past the table takes the last entry.
unsigned FeaturesOf(float mode) {
    constexpr unsigned kFilled = kImageFeature | kFillFeature;
    static constexpr std::array<unsigned, 7> kByMode{0,       kImageFeature, kTextFeature, kFilled,
                                                     kFilled, kFilled,       kFilled};
    return kByMode[std::min(static_cast<std::size_t>(mode), kByMode.size() - 1)];
}

// Coverage is 0.5 minus the distance to the edge, which softens the border over one pixel; the
// outline colour gives way to the fill once a fragment lies deeper than the outline width. A fill
// multiplies in its own coverage: clockwise from the top at 0.25, the quarter up to the right-hand
// side stays. Text returns early, as the atlas already holds the coverage of each glyph. Outputs
// are premultiplied, so scaling all four channels fades them correctly.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D uAtlas;
uniform sampler2D uImage;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec2 vLocal;
flat in vec2 vHalfSize;
flat in vec4 vRadii;
flat in vec4 vParams;
flat in vec4 vClip;
out vec4 fragColor;

const float kTurn = 6.2831853;

// Signed distance in pixels to a box with a radius per corner: top left, top right, bottom right, bottom left.
float RoundedBox(vec2 p, vec2 halfSize, vec4 radii) {
    float r = p.y > 0.0 ? (p.x > 0.0 ? radii.y : radii.x) : (p.x > 0.0 ? radii.z : radii.w);
    vec2 q = abs(p) - halfSize + r;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r;
}

#if FILL
// How much of the pixel a fill leaves showing, softened over one pixel at its moving edge.
float FillCoverage(int mode, float amount, float origin) {
    if (mode == 5 || mode == 6) {
        float along = mode == 5 ? vLocal.x : vLocal.y;
        float half_ = mode == 5 ? vHalfSize.x : vHalfSize.y;
        float from = origin > 0.5 ? half_ - along : along + half_;
        return clamp(amount * 2.0 * half_ - from + 0.5, 0.0, 1.0);
    }
    float angle = atan(vLocal.x, vLocal.y) / kTurn;
    float turn = fract(mode == 3 ? angle - origin : origin - angle);
    float radius = length(vLocal);
    return clamp((amount - turn) * kTurn * radius + 0.5, 0.0, 1.0) * clamp(turn * kTurn * radius + 0.5, 0.0, 1.0);
}
#endif

void main() {
    if (gl_FragCoord.x < vClip.x || gl_FragCoord.y < vClip.y || gl_FragCoord.x > vClip.z || gl_FragCoord.y > vClip.w)
        discard;
    int mode = int(vParams.x + 0.5);
#if TEXT
    if (mode == 2) {
        fragColor = vColor * texture(uAtlas, vUv / vec2(textureSize(uAtlas, 0))).r;
        return;
    }
#endif
    float distance = RoundedBox(vLocal, vHalfSize, vRadii);
    float coverage = clamp(0.5 - distance, 0.0, 1.0);
    vec4 color = vColor;
    if (mode == 0 && vParams.y > 0.0) color = mix(vOutline, vColor, clamp(0.5 - distance - vParams.y, 0.0, 1.0));
#if IMAGE
    if (mode != 0) color = texture(uImage, vUv) * vColor;
#endif
#if FILL
    if (mode >= 3) coverage *= FillCoverage(mode, vParams.z, vParams.w);
#endif
    fragColor = color * coverage;
}
)";

// Multiplies the colour by its alpha, as the blend function in Flush expects. Red takes the lowest
// byte, so on a little-endian machine memory holds r, g, b, a, the order in which the vertex
// attribute reads them. Half-transparent white gives four equal bytes.
std::uint32_t Pack(Color c) {
    const auto byte = [](float v) { return std::uint32_t{ToByte(v)}; };
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // The log is read before the shader is deleted, since deleting it takes the log along.
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("UiRenderer: shader: {}", log.data()));
}

unsigned Link(unsigned features) {
    // The version directive has to open the source, so the switches go between it and the shared
    // body. The body is passed as an argument and not as part of the format string, where its
    // braces would be read as fields.
    const std::string fragmentSource = fmt::format(
        "#version 300 es\n#define TEXT {}\n#define IMAGE {}\n#define FILL {}\n{}", features & kTextFeature ? 1 : 0,
        features & kImageFeature ? 1 : 0, features & kFillFeature ? 1 : 0, kFragmentShader);
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource.c_str());
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deletion only marks the shaders while they are attached; GL frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("UiRenderer: program: {}", log.data()));
}

// The outer maximum turns rectangles that do not meet into an empty one, never an inverted one: 0
// to 10 against 20 to 30 gives 20 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

// A corner can take at most half the shorter side, or it would run into its neighbour: a 100 by 20
// box cuts a radius of 50 to 10. Negative radii become 0, which DrawRect relies on when it
// subtracts the outline.
Vec4 ClampRadii(Vec4 radii, Vec2 size) {
    const float most = std::max(0.0f, std::min(size.x, size.y) / 2);
    return glm::clamp(radii, Vec4(0), Vec4(most));
}

}  // namespace

// Values that belong to the whole quad are repeated in each of its four vertices. That costs
// memory but lets quads with different clips, radii and modes share one draw call.
struct UiRenderer::Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color;
    std::uint32_t outline;
    Vec2 local;
    Vec2 halfSize;
    Vec4 radii;
    Vec4 params;
    Vec4 clip;
};

struct UiRenderer::Quad {
    Rect pixels;
    Rect uv{{0, 0}, {1, 1}};  // at the top left and the bottom right corner
    Color color;
    Color outline = kClear;
    Vec4 radii{0, 0, 0, 0};
    Vec4 params{0, 0, 0, 0};  // mode, outline width, fill amount, fill origin
};

UiRenderer::UiRenderer() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // Must be bound before the attributes are described, because each glVertexAttribPointer call
    // records the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    struct Attribute {
        GLint parts;
        GLenum type;
        std::size_t offset;
    };
    // The position in this list is the attribute location in the vertex shader, so the two must
    // change together. Colours are sent as bytes and normalised to 0 to 1.
    const std::array<Attribute, 9> attributes{{
        {2, GL_FLOAT, offsetof(Vertex, position)},
        {2, GL_FLOAT, offsetof(Vertex, uv)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, outline)},
        {2, GL_FLOAT, offsetof(Vertex, local)},
        {2, GL_FLOAT, offsetof(Vertex, halfSize)},
        {4, GL_FLOAT, offsetof(Vertex, radii)},
        {4, GL_FLOAT, offsetof(Vertex, params)},
        {4, GL_FLOAT, offsetof(Vertex, clip)},
    }};
    for (GLuint i = 0; i < attributes.size(); ++i) {
        const Attribute& a = attributes[i];
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, a.parts, a.type, a.type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(a.offset));
    }
    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    // Two triangles for each quad, over four vertices. The last quad, 16383, starts at vertex
    // 65532 and ends at 65535, the highest 16-bit index.
    for (std::uint16_t q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + corner));
    }
    glGenBuffers(1, &indexBuffer_);
    // The index buffer's binding belongs to the vertex array, so it is made while the array is
    // bound; Flush then gets the indices back just by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    glGenTextures(1, &atlasTexture_);
    vertices_.reserve(4096);
}

UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &atlasTexture_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    // Slots that were never built hold 0, which glDeleteProgram ignores.
    for (const Program& program : programs_) glDeleteProgram(program.id);
}

// Builds the program for a set of features at its first use and keeps it in the slot of that
// number. If Link throws, the id stays 0 and the next call tries again.
const UiRenderer::Program& UiRenderer::ProgramFor(unsigned features) {
    Program& program = programs_[features];
    if (program.id != 0) return program;
    program.id = Link(features);
    glUseProgram(program.id);
    program.viewport = glGetUniformLocation(program.id, "uViewport");
    // Sampler units are part of the program's state, so setting them once is enough. A variant
    // that leaves a sampler out reports location -1, and GL ignores the call.
    glUniform1i(glGetUniformLocation(program.id, "uAtlas"), 0);
    glUniform1i(glGetUniformLocation(program.id, "uImage"), 1);
    return program;
}

void UiRenderer::Begin(Vec2 pixels, float scale, Vec2 offset) {
    pixels_ = pixels;
    scale_ = scale;
    offset_ = offset;
    drawCalls_ = 0;
    image_ = 0;
    batchHasImage_ = false;
    batchFeatures_ = 0;
    vertices_.clear();
    // The whole target is the bottom clip. PopClip never removes it, so there is a clip to read
    // throughout the frame.
    clips_.assign(1, Rect{{0, 0}, pixels});
    // A page that filled up is started afresh between frames, when no queued quad points into it.
    if (atlas_.Usage() > 0.9f) atlas_.Clear();
}

void UiRenderer::End() {
    Flush();
    lastDrawCalls_ = drawCalls_;
}

// Affects only what is drawn or clipped from here on: queued quads and pushed clips are already in
// pixels, so no flush is needed.
void UiRenderer::SetScale(float scale, Vec2 offset) {
    scale_ = scale;
    offset_ = offset;
}

// Rounding the corners, and not the size, makes neighbours that share an edge meet without a gap.
// A thin rectangle can vanish this way: at scale 1 and no offset, 10.1 to 10.4 becomes 10 to 10,
// and the callers skip it.
Rect UiRenderer::ToPixels(const Rect& rect) const {
    const auto snap = [this](Vec2 p) { return glm::round(p * scale_ + offset_); };
    return {snap(rect.min), snap(rect.max)};
}

void UiRenderer::DrawRect(const Rect& rect, const RectStyle& style) {
    const Rect pixels = ToPixels(rect);
    const Vec2 size = pixels.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // An outline that was asked for is at least one pixel wide, however small the scale.
    const float outline = style.outlineWidth > 0 ? std::max(1.0f, std::round(style.outlineWidth * scale_)) : 0;
    const Vec4 radii = ClampRadii(style.radii * scale_, size);
    const float lip = std::round(style.lipHeight * scale_);
    if (lip <= 0 || style.lip.a <= 0) {
        return Emit({pixels, {}, style.fill, style.outline, radii, {kShape, outline, 0, 0}});
    }
    // The lip is the full shape in the lip's colour, with the face laid over it and raised from
    // the bottom. For 100 by 40 pixels with an outline of 2 and a lip of 6, the face is 96 by 32.
    // The order matters, as the face has to cover the lip.
    Emit({pixels, {}, style.lip, style.outline, radii, {kShape, outline, 0, 0}});
    const Rect face{{pixels.min.x + outline, pixels.min.y + lip}, {pixels.max.x - outline, pixels.max.y - outline}};
    if (face.Size().x <= 0 || face.Size().y <= 0) return;
    // The face lies inside the outline, so its corners take a radius smaller by the outline's
    // width to stay parallel to it.
    Emit({face, {}, style.fill, kClear, ClampRadii(radii - outline, face.Size()), {kShape, 0, 0, 0}});
}

void UiRenderer::DrawImage(const UiTexture& texture, const Rect& rect, Color tint, Vec4 radii, Rect uv) {
    const Rect pixels = ToPixels(rect);
    if (pixels.Size().x <= 0 || pixels.Size().y <= 0) return;
    UseImage(texture.Handle());
    Emit({pixels, uv, tint, kClear, ClampRadii(radii * scale_, pixels.Size()), {kImage, 0, 0, 0}});
}

void UiRenderer::DrawFilledImage(const UiTexture& texture, const Rect& rect, Color tint, const ImageFill& fill) {
    // The ends are handled apart: an empty fill queues nothing, and a full one is an ordinary
    // image that needs no fill program.
    if (fill.amount <= 0) return;
    if (fill.amount >= 1) return DrawImage(texture, rect, tint);
    const Rect pixels = ToPixels(rect);
    if (pixels.Size().x <= 0 || pixels.Size().y <= 0) return;
    // The shader measures radial fills in turns clockwise from the top, and linear ones from the low or high side.
    static constexpr std::array<float, 4> kStartTurn{0.5f, 0.25f, 0, 0.75f};  // by FillOrigin
    float mode = kHorizontal;
    float origin = fill.origin == FillOrigin::Right ? 1.0f : 0.0f;
    if (fill.method == FillMethod::Vertical) mode = kVertical, origin = fill.origin == FillOrigin::Top ? 1.0f : 0.0f;
    if (fill.method == FillMethod::Radial360) {
        mode = fill.clockwise ? kRadialClockwise : kRadialCounter;
        // Turns count clockwise from the top, so 0.25 starts at the right, 0.5 at the bottom and
        // 0.75 at the left. The counter-clockwise mode uses the same starts and only runs the
        // other way.
        origin = kStartTurn[static_cast<std::size_t>(fill.origin)];
    }
    UseImage(texture.Handle());
    Emit({pixels, {{0, 0}, {1, 1}}, tint, kClear, {0, 0, 0, 0}, {mode, 0, fill.amount, origin}});
}

void UiRenderer::DrawText(const TextLayout& layout, Vec2 origin, Color tint, float scale) {
    // Only the bitmaps use the quantised size; the pens below keep the exact scale, so rounding
    // the size does not change the spacing.
    const float pixelSize = GlyphAtlas::QuantizedSize(layout.size * scale * scale_);
    if (pixelSize <= 0) return;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Vec2 pen = (origin + glyph.pen * scale) * scale_ + offset_;
        const float baseline = std::round(pen.y);
        // Whole pixels and a few steps between them, each step its own bitmap, keep spacing even and edges sharp.
        const float steps = std::round(pen.x * GlyphAtlas::kSubpixelSteps);
        // With 4 steps, a pen at 10.3 rounds to step 41, which is pixel 10 and bitmap 1; 10.9
        // rounds to step 44 and carries over to pixel 11, bitmap 0. Floor keeps the bitmap number
        // from going negative left of zero: -0.3 gives pixel -1, bitmap 3.
        const float whole = std::floor(steps / GlyphAtlas::kSubpixelSteps);
        const int subpixel = static_cast<int>(steps - whole * GlyphAtlas::kSubpixelSteps);
        const GlyphAtlas::Entry& entry = atlas_.Get(*glyph.font, glyph.glyph, pixelSize, subpixel);
        // A glyph without a bitmap has nothing to draw; its advance is already in the next glyph's
        // pen.
        if (entry.width <= 0) continue;
        const Vec2 topLeft{whole + static_cast<float>(entry.left), baseline + static_cast<float>(entry.top)};
        const Vec2 size{static_cast<float>(entry.width), static_cast<float>(entry.height)};
        // In atlas texels, not in 0 to 1: the shader divides by the texture's size when the batch
        // is drawn, which can differ from the size when the quad was queued.
        const Vec2 uvTopLeft{static_cast<float>(entry.x), static_cast<float>(entry.y)};
        Emit({{{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}},
              {uvTopLeft, uvTopLeft + size},
              glyph.color * tint,
              kClear,
              {0, 0, 0, 0},
              {kText, 0, 0, 0}});
    }
}

// A nested clip can only shrink the one around it. It is converted with the scale in force now,
// and each push needs its own PopClip.
void UiRenderer::PushClip(const Rect& rect) { clips_.push_back(Intersect(clips_.back(), ToPixels(rect))); }

void UiRenderer::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

// A draw call binds a single image, so a new handle sends the queue out first when the batch
// already uses one. Shapes and text do not come through here and can share a batch with a picture.
void UiRenderer::UseImage(unsigned handle) {
    if (image_ != handle && batchHasImage_) Flush();
    image_ = handle;
    batchHasImage_ = true;
}

void UiRenderer::Emit(const Quad& quad) {
    // Colours are premultiplied and blended over what is there: a quad with neither a fill nor an outline to show
    // would leave every pixel as it was, and only cost the pixels it covers.
    if (Pack(quad.color) == 0 && (quad.params.y <= 0 || Pack(quad.outline) == 0)) return;
    if (vertices_.size() + 4 > kMaxQuads * 4) Flush();
    const Rect& clip = clips_.back();
    // A quad that only touches the clip's edge is outside as well. One that is partly inside goes
    // in whole, and the fragment shader cuts it.
    if (quad.pixels.max.x <= clip.min.x || quad.pixels.min.x >= clip.max.x || quad.pixels.max.y <= clip.min.y ||
        quad.pixels.min.y >= clip.max.y) {
        return;
    }
    const Vec2 half = quad.pixels.Size() / 2.0f;
    const Vec4 clipEdges{clip.min.x, clip.min.y, clip.max.x, clip.max.y};
    const std::uint32_t color = Pack(quad.color);
    const std::uint32_t outline = Pack(quad.outline);
    // Added only after the clip test, so a quad that is not drawn does not make the batch use a
    // costlier program.
    batchFeatures_ |= FeaturesOf(quad.params.x);
    // Counter-clockwise from the bottom left; texture rows run downwards.
    const std::array<Vec2, 4> corners{Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}};
    for (const Vec2& corner : corners) {
        // Pixels from the quad's centre, the space in which the shader measures distances to the
        // rounded edge and the extent of a fill.
        const Vec2 local = corner * half;
        const Vec2 t = (corner + 1.0f) / 2.0f;
        // The vertical mix runs from max to min because corner y points up while texture rows run
        // down: the top corners get uv.min.y.
        const Vec2 uv{glm::mix(quad.uv.min.x, quad.uv.max.x, t.x), glm::mix(quad.uv.max.y, quad.uv.min.y, t.y)};
        vertices_.push_back(
            {quad.pixels.Center() + local, uv, color, outline, local, half, quad.radii, quad.params, clipEdges});
    }
}

void UiRenderer::UploadAtlas() {
    // The version tells whether the atlas changed since the last upload, so a batch without new
    // glyphs sends nothing.
    if (atlasVersion_ == atlas_.Version()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows hold one byte per texel without padding; GL's default alignment of 4 would misread a
    // width that is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int size = atlas_.Size();
    // A new size needs new storage, while new glyphs in the same size only replace the contents.
    // The filters are set with the storage because GL's default minifying filter expects mipmaps,
    // and there are none.
    if (size != atlasSize_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, atlas_.Pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlasSize_ = size;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RED, GL_UNSIGNED_BYTE, atlas_.Pixels().data());
    }
    atlasVersion_ = atlas_.Version();
}

void UiRenderer::Flush() {
    if (vertices_.empty()) return;
    // Glyphs enter the atlas while quads are queued, so the texture has to catch up before the
    // batch samples it.
    UploadAtlas();
    glViewport(0, 0, static_cast<GLsizei>(pixels_.x), static_cast<GLsizei>(pixels_.y));
    // Other drawing may have left any of these switched on. Depth testing could hide quads that
    // belong on top, and clipping is done in the shader, so the scissor is not used.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // The source factor is one because the colours already carry their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Program& program = ProgramFor(batchFeatures_);
    glUseProgram(program.id);
    glUniform2f(program.viewport, pixels_.x, pixels_.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, image_ ? image_ : whiteTexture_);
    glBindVertexArray(vertexArray_);
    // Bound again for the upload, because the vertex array does not keep the array buffer's
    // binding itself.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // Six indices for every four vertices: 8 queued vertices draw 12 indices, or two quads.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    ++drawCalls_;
    // The next batch gathers its features from nothing, so one picture or fill does not keep later
    // panels on the larger program.
    vertices_.clear();
    batchHasImage_ = false;
    batchFeatures_ = 0;
}

}  // namespace mw
