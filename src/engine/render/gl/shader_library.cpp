// What all the shaders share.
//
// To a software rasteriser, one number read from a uniform costs a pixel as much as twenty multiplications, and a
// texel as much as a hundred. So what pixels need reaches them in varyings, and they share out what must be looked up.
#include "engine/render/gl/shaders.h"

namespace kerb::gl::shaders {

const std::string_view prelude = R"(
precision highp float;
precision highp int;
precision highp sampler2D;

layout(std140) uniform View {
    mat4 worldToClip, worldToShadow;
    vec4 eye;       // w: the world's curvature
    vec4 fogPlane, toSun;
    vec4 sunlight, skyAmbient, groundAmbient, zenith, horizon;
    vec4 shadow;    // a texel in metres, a texel across the map, strength
    vec4 viewport;  // corner, and one over the size
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }

vec3 skyGradient(float height, vec3 atHorizon, vec3 atZenith) {
    float low = 1.0 - saturate(height);
    low *= low;
    return mix(atZenith, atHorizon, low * low);
}
)";

const std::string_view vertexLibrary = R"(
// Makes this a corner of one triangle over the whole viewport, on the far plane. Returns where, in 0..1 across it.
vec2 coverViewport() {
    vec2 uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
    return uv;
}
)";

const std::string_view fragmentLibrary = R"(
// Pixels are shaded in squares of four, and a derivative tells each what its neighbour in the square worked out.
// That takes one derivative for each row and column, which graphics cards do not promise: SQUARES is only set
// on the software rasteriser, and elsewhere each pixel does all of its own work.

// Which way this pixel lies from the middle of its square: -1 or 1 on each axis.
vec2 cornerOfSquare() {
    vec2 odd = fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0;
    return odd * vec2(dFdx(odd.x), dFdy(odd.y)) * 0.5;
}

vec3 besideInSquare(vec3 value, vec2 corner) { return value - dFdx(value) * corner.x; }
vec3 overInSquare(vec3 value, vec2 corner) { return value - dFdy(value) * corner.y; }

vec3 sumOfSquare(vec3 value, vec2 corner) {
    value += besideInSquare(value, corner);
    return value + overInSquare(value, corner);
}
)";

}  // namespace kerb::gl::shaders
