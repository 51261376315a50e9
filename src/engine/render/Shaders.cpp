/*
 * Holds the GLSL text of the drawing passes as constants, to be compiled in vertex and fragment
 * pairs. The mesh vertex stage works out light per corner and hands it to the lit fragment stage,
 * which adds wall shade, colour ramp and shadow. The copy vertex stage supplies the vUv that the
 * copy, edge filter and sky fragments read. Names and types of the values passed between two
 * stages must stay the same in both, or the pair will not link.
 */
#include "engine/render/Shaders.h"

namespace mw::shaders {

// Places, lights and optionally flattens one corner of an instance. Pooled corners are found by
// number: a mesh starting at corner 400 has its corner 10 at texel 410 * 3 = 1230, which is column
// 206 of row 1. The cofactor matrix flips normals under a mirroring model, so the sign of the
// determinant turns them back. uSunDirection points towards the sun and must have length one.
// Flattening slides a corner along it: with direction (0.6, 0.8, 0), a corner at height 5 and
// ground at 1, it moves 3 along -x and 4 down.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aExtra;

uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;
// 1 for flat shadows: the mesh is pressed along the sun's rays onto the height in aExtra.y.
uniform int uFlatten;
// 1 when the corners come from the mesh pool: the instance's mesh starts at corner aExtra.z and has aExtra.w of them,
// three texels each (place, normal, colour) in rows of 1024.
uniform int uPooled;
uniform highp sampler2D uPool;
#ifdef SHADOW_MAP
uniform mat4 uShadowMatrix;
out vec4 vShadowCoord;
out float vFacing;
#endif

// The colour as the light makes it, before the walls darken towards the ground.
out vec3 vLitColor;
// Alpha, how much of a wall the face is, its height in the world and its ramp blend.
out vec4 vSurface;

vec4 PoolTexel(int texel) { return texelFetch(uPool, ivec2(texel % 1024, texel / 1024), 0); }

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
    vec4 corner = aColor;
    if (uPooled == 1) {
        // A call draws as many corners as its largest mesh has; the rest of a smaller one fall outside the view.
        if (gl_VertexID >= int(aExtra.w)) {
            gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
            return;
        }
        int texel = (int(aExtra.z) + gl_VertexID) * 3;
        position = PoolTexel(texel).xyz;
        normal = PoolTexel(texel + 1).xyz;
        corner = PoolTexel(texel + 2);
    }
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(position, 1.0);
    mat3 m = mat3(model);
    // The cofactor matrix turns normals correctly under any scale, without an inverse per vertex.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(cofactor * normal * (dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0));
    // The faces are flat, so the light is the same all over one: it is worked once a corner, not once a pixel.
    float facing = dot(n, uSunDirection);
    vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5) + uSun * max(facing, 0.0);
    vec4 color = corner * aTint;
    vLitColor = color.rgb * light;
    vSurface = vec4(color.a, 1.0 - abs(n.y), world.y, aExtra.x);
#ifdef SHADOW_MAP
    vShadowCoord = uShadowMatrix * world;
    vFacing = facing;
#endif
    if (uFlatten == 1) world.xyz -= uSunDirection / max(uSunDirection.y, 0.05) * (world.y - aExtra.y);
    gl_Position = uViewProjection * world;
}
)";

// Finishes the colour of a lit face. Walls darken towards the ground: with a shade of 0.6 there, a
// shade height of 4 and a pixel 1 above the ground, low is 0.7, taken in full by an upright wall
// and not at all by a level floor. uWallShadeHeight is a divisor and must not be 0. Faces turned
// from the sun skip the shadow, since they got no sunlight to lose, and places outside the map
// count as lit. uShadowMatrix must already bring coordinates to 0..1, not the -1..1 of clip space.
const char* const kLitFragment = R"(#version 300 es
precision highp float;

in vec3 vLitColor;
in vec4 vSurface;

uniform float uWallShadeAtGround;
uniform float uWallShadeHeight;
uniform float uGroundHeight;
uniform vec3 uRampDark;
uniform vec3 uRampLight;
#ifdef SHADOW_MAP
precision highp sampler2DShadow;
in vec4 vShadowCoord;
in float vFacing;
uniform vec4 uShadowColor;
uniform sampler2DShadow uShadowMap;

float Shadowed() {
    if (vFacing <= 0.0) return 0.0;
    vec3 coord = vShadowCoord.xyz / vShadowCoord.w;
    if (any(lessThan(coord, vec3(0.0))) || any(greaterThan(coord, vec3(1.0)))) return 0.0;
    return 1.0 - texture(uShadowMap, coord);
}
#endif

out vec4 fragColor;

void main() {
    float low = mix(uWallShadeAtGround, 1.0, clamp((vSurface.z - uGroundHeight) / uWallShadeHeight, 0.0, 1.0));
    vec3 color = vLitColor * mix(1.0, low, vSurface.y);
    float brightness = dot(color, vec3(0.299, 0.587, 0.114));
    color = clamp(mix(color, mix(uRampDark, uRampLight, clamp(brightness, 0.0, 1.0)), vSurface.w), 0.0, 1.0);
#ifdef SHADOW_MAP
    // Shadows lay over the finished colour, as the flat ones blend over the frame.
    color = mix(color, uShadowColor.rgb, uShadowColor.a * Shadowed());
#endif
    fragColor = vec4(color, vSurface.x);
}
)";

// One colour for every pixel covered; it reads nothing from the vertex stage.
const char* const kFlatColorFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Writes no colour: the depth that GL stores by itself is the whole result, but the program still
// needs a fragment stage.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Spreads a quad with corners at -0.5..0.5. Facing the camera, it keeps only the model's place and
// the lengths of its x and y columns, so the object's rotation and mirroring are lost; lying flat,
// the corner's y runs along the model's z. The top left corner (-0.5, 0.5) takes aUv.xy, as v
// counts down from the top.
const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aUv;

uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform int uFacesCamera;

out vec2 vUv;
out vec4 vColor;

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 world;
    if (uFacesCamera == 1) {
        vec2 size = vec2(length(aModel0.xyz), length(aModel1.xyz));
        world = aModel3.xyz + uCameraRight * (aCorner.x * size.x) + uCameraUp * (aCorner.y * size.y);
    } else {
        world = (model * vec4(aCorner.x, 0.0, aCorner.y, 1.0)).xyz;
    }
    vUv = mix(aUv.xy, aUv.zw, vec2(aCorner.x + 0.5, 0.5 - aCorner.y));
    vColor = aTint;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The limit lies just above 1/255, so pixels that are clear or nearly so are dropped and leave no
// depth behind either.
const char* const kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
    if (fragColor.a < 0.004) discard;
}
)";

// The same -0.5..0.5 corners stretched over the whole viewport, with vUv running from 0 to 1,
// bottom row first as in a rendered texture.
const char* const kCopyVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
    vUv = aCorner + 0.5;
    gl_Position = vec4(aCorner * 2.0, 0.0, 1.0);
}
)";

// Alpha is forced to 1, so whatever the drawing left in the source's alpha does not reach the
// target.
const char* const kCopyFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uTexture, vUv).rgb, 1.0); }
)";

// The finished picture smoothed in one pass where its brightness steps: a pixel on a step blends towards the side it
// steps to, the more the less it stands alone, as an edge's staircase does. Pixels are read whole, unfiltered, which
// a software rasteriser does several times faster than a filtered look.
const char* const kEdgeFilterFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

void main() {
    ivec2 last = textureSize(uTexture, 0) - 1;
    ivec2 at = min(ivec2(vUv * vec2(last + 1)), last);
    vec3 middle = texelFetch(uTexture, at, 0).rgb;
    vec3 north = texelFetch(uTexture, min(at + ivec2(0, 1), last), 0).rgb;
    vec3 south = texelFetch(uTexture, max(at - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 east = texelFetch(uTexture, min(at + ivec2(1, 0), last), 0).rgb;
    vec3 west = texelFetch(uTexture, max(at - ivec2(1, 0), ivec2(0)), 0).rgb;
    float m = Luma(middle), n = Luma(north), s = Luma(south), e = Luma(east), w = Luma(west);
    float darkest = min(m, min(min(n, s), min(e, w)));
    float brightest = max(m, max(max(n, s), max(e, w)));
    float contrast = brightest - darkest;
    if (contrast < max(0.04, brightest * 0.12)) {
        fragColor = vec4(middle, 1.0);
        return;
    }
    // A step across rows is a level edge: blend with the row above or below, whichever steps further.
    bool level = abs(n + s - 2.0 * m) >= abs(e + w - 2.0 * m);
    vec3 one = level ? north : east, other = level ? south : west;
    float toOne = abs((level ? n : e) - m), toOther = abs((level ? s : w) - m);
    vec3 across = toOne >= toOther ? one : other;
    // How far the pixel differs from the mean round it: little on a long straight edge, most at a stair's step.
    float alone = clamp(abs((n + s + e + w) * 0.25 - m) / contrast, 0.0, 1.0);
    float blend = smoothstep(0.0, 1.0, alone);
    fragColor = vec4(mix(middle, across, 0.5 * blend * blend + 0.125), 1.0);
}
)";

// Takes each pixel back to a point on the near and one on the far plane; the line between them is
// the sight, whether the projection has perspective or not. Each point needs its own divide by w
// first. The colour is all horizon up to a slope of -0.05, an even blend at 0.125 and all zenith
// from 0.3, about 17 degrees up.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
    vec2 ndc = vUv * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 sight = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = smoothstep(-0.05, 0.3, sight.y);
    fragColor = vec4(mix(uHorizon, uZenith, up), 1.0);
}
)";

// Both stages of a pair must go through here or neither: the lit fragment stage would otherwise
// read vShadowCoord and vFacing from a vertex stage that does not write them, and linking would
// fail.
std::string WithShadowMap(std::string_view source) {
    const std::size_t lineEnd = source.find('\n') + 1;
    // GLSL wants the version line before anything else, so the define goes in right behind its
    // line break.
    return std::string(source.substr(0, lineEnd)) + "#define SHADOW_MAP\n" + std::string(source.substr(lineEnd));
}

}  // namespace mw::shaders
