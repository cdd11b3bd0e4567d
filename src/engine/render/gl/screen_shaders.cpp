// Shaders that cover the picture: the sky, the filters and the interface.
#include "engine/render/gl/shaders.h"

namespace kerb::gl::shaders {
namespace {

/// One triangle over the whole viewport, on the far plane.
constexpr std::string_view wholeViewport = R"(
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
})";

constexpr std::string_view uvOnly = "VARYING vec2 uv;";

}  // namespace

Shader::Source sky() {
    return {uvOnly,
            wholeViewport,
            R"(
uniform sampler2D picture;  // red: the clouds' thickness; green: how much light their side gets
uniform vec4 rays[3];       // through the picture's corner, and the steps across it and up it
uniform vec4 cloudColour;
uniform vec4 weather;       // the thickness at which cloud begins, its drift, stars
out vec4 result;

void main() {
    vec3 ray = normalize(rays[0].xyz + rays[1].xyz * uv.x + rays[2].xyz * uv.y);
    vec3 colour = skyGradient(ray.y);
    float aloft = saturate(ray.y * 9.0);  // at the horizon the sky must match the fog

#if STARS
    vec2 dome = ray.xz / (1.0 + abs(ray.y)) * 70.0, cell = floor(dome);
    vec3 luck = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    luck += dot(luck, luck.yxz + 33.33);
    luck = fract((luck.xxy + luck.yzz) * luck.zyx);
    float star = saturate(1.0 - length(dome - cell - 0.15 - 0.7 * luck.xy) * 11.0);
    colour += star * saturate(luck.z * 3.0 - 1.7) * 1.6 * weather.z * aloft;
#endif

    float offSun = 1.0 - dot(ray, toSun.xyz);
    float halo = 0.3 / (1.0 + offSun * 22.0) + 0.5 / (1.0 + offSun * 700.0);
    colour += sunlight.rgb * ((1.0 - colour) * halo * 1.4 + saturate((0.0005 - offSun) * 9000.0) * 2.0) * aloft;

    vec2 cloud = texture(picture, ray.xz / (abs(ray.y) + 0.3) * 0.27 + weather.y).rg;
    float thickness = cloud.r - weather.x;
    vec3 underside = cloudColour.rgb * mix(vec3(0.8), mix(zenith.rgb, horizon.rgb, 0.6), 0.3);
    vec3 lit = mix(cloudColour.rgb, underside, saturate(thickness * 3.2 + 1.1 - cloud.g * 2.4));
    result = vec4(mix(colour, lit, smoothstep(0.0, 0.085, thickness) * aloft * 0.94), 1.0);
})",
            {"STARS"}};
}

Shader::Source bloom() {
    return {uvOnly, wholeViewport, R"(
uniform sampler2D picture;
uniform vec4 stride;  // xy: between taps; z: the brightness below which nothing blooms
out vec4 result;

vec3 tap(float steps) {
    vec3 colour = texture(picture, uv + stride.xy * steps).rgb;
    float strongest = max(colour.r, max(colour.g, colour.b * 0.8));  // lamps bloom, a blue sky does not
    return colour * (stride.z > 0.0 ? saturate((strongest - stride.z) / (1.0 - stride.z)) : 1.0);
}

void main() {
    vec3 sum = 0.3 * tap(0.0) + 0.24 * (tap(-1.0) + tap(1.0)) + 0.11 * (tap(-2.0) + tap(2.0));
    result = vec4(sum, 1.0);
})"};
}

Shader::Source finish() {
    return {uvOnly,
            wholeViewport,
            R"(
uniform sampler2D picture, bloom;
uniform vec4 texel;
uniform vec4 framing;  // scale and offset of the part that is shown
uniform vec4 filters;  // greyscale, bloom
out vec4 result;

float brightness(vec3 colour) { return dot(colour, vec3(0.3, 0.59, 0.11)); }

// Finds which way an edge runs from the four corners of the pixel, and blurs along it.
vec4 smoothed(vec2 at) {
    vec2 corner = texel.xy * 0.5, other = vec2(corner.x, -corner.y);
    float rising = brightness(texture(picture, at + corner).rgb - texture(picture, at - corner).rgb);
    float falling = brightness(texture(picture, at + other).rgb - texture(picture, at - other).rgb);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    along *= min(0.7 / (min(size.x, size.y) + 1e-4), 2.2 / (max(size.x, size.y) + 1e-4));
    along *= texel.xy * saturate(max(size.x, size.y) * 25.0 - 0.5);
    // Two taps, each between texels, reach as far as four would.
    return 0.5 * (texture(picture, at + along * 0.55) + texture(picture, at - along * 0.55));
}

void main() {
    vec2 at = uv * framing.xy + framing.zw;
#if EDGES
    result = smoothed(at);
#else
    result = texture(picture, at);
#endif
#if BLOOM
    result.rgb += (1.0 - result.rgb) * texture(bloom, at).rgb * filters.y * 0.8;
#endif
    result.rgb = mix(result.rgb, vec3(brightness(result.rgb)), filters.x);
})",
            {"EDGES", "BLOOM"}};
}

Shader::Source overlay() {
    return {
        .varyings = "VARYING vec2 uv; VARYING vec4 tint;",
        .vertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 colour;
uniform vec4 texel;

void main() {
    gl_Position = vec4(position * texel.xy * 2.0 - 1.0, 0.0, 1.0);
    uv = texturePoint;
    tint = colour;
})",
        .fragment = R"(
uniform sampler2D picture;
out vec4 result;

void main() {
    result = tint;
#if TEXTURED
    result *= texture(picture, uv);
#endif
})",
        .options = {"TEXTURED"},
    };
}

}  // namespace kerb::gl::shaders
