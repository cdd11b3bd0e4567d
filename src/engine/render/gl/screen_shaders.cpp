// Shaders that cover the picture: the sky, the filters and the interface.
#include "engine/render/gl/shaders.h"

namespace kerb::gl::shaders {

Shader::Source sky() {
    return {
        .varyings = R"(
VARYING vec3 sight;
flat VARYING vec3 atHorizon, atZenith, sunDirection, sunColour, cloudTop, cloudBottom;
flat VARYING float cloudBegins, drift, stars;
)",
        .vertex = R"(
uniform vec4 rays[3];  // through the picture's corner, and the steps across it and up it
uniform vec4 cloudColour;
uniform vec4 weather;  // the thickness at which cloud begins, its drift, stars

void main() {
    vec2 uv = coverViewport();
    sight = rays[0].xyz + rays[1].xyz * uv.x + rays[2].xyz * uv.y;
    atHorizon = horizon.rgb, atZenith = zenith.rgb, sunDirection = toSun.xyz, sunColour = sunlight.rgb;
    cloudTop = cloudColour.rgb;
    cloudBottom = cloudTop * mix(vec3(0.8), mix(atZenith, atHorizon, 0.6), 0.3);
    cloudBegins = weather.x, drift = weather.y, stars = weather.z;
})",
        .fragment = R"(
uniform sampler2D picture;  // red: the clouds' thickness; green: how much light their side gets
out vec4 result;

void main() {
    vec3 ray = normalize(sight);
    vec3 colour = skyGradient(ray.y, atHorizon, atZenith);
    float aloft = saturate(ray.y * 9.0);  // at the horizon the sky must match the fog

#if STARS
    vec2 dome = ray.xz / (1.0 + abs(ray.y)) * 70.0, cell = floor(dome);
    vec3 luck = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    luck += dot(luck, luck.yxz + 33.33);
    luck = fract((luck.xxy + luck.yzz) * luck.zyx);
    float star = saturate(1.0 - length(dome - cell - 0.15 - 0.7 * luck.xy) * 11.0);
    colour += star * saturate(luck.z * 3.0 - 1.7) * 1.6 * stars * aloft;
#endif

    float offSun = 1.0 - dot(ray, sunDirection);
    float halo = 0.3 / (1.0 + offSun * 22.0) + 0.5 / (1.0 + offSun * 700.0);
    colour += sunColour * ((1.0 - colour) * halo * 1.4 + saturate((0.0005 - offSun) * 9000.0) * 2.0) * aloft;

    vec2 cloud = texture(picture, ray.xz / (abs(ray.y) + 0.3) * 0.27 + drift).rg;
    float thickness = cloud.r - cloudBegins;
    vec3 lit = mix(cloudTop, cloudBottom, saturate(thickness * 3.2 + 1.1 - cloud.g * 2.4));
    result = vec4(mix(colour, lit, smoothstep(0.0, 0.085, thickness) * aloft * 0.94), 1.0);
})",
        .options = {"STARS"},
    };
}

// One pass blurs in the single direction of `stride`, so a round blur takes two, one across and
// one up. The weights 0.3 + 2 * 0.24 + 2 * 0.11 add up to 1, which keeps the brightness. Each tap
// is dimmed by the threshold before it is summed: at 0.6, a strongest channel of 0.8 keeps 0.2 /
// 0.4, half its colour. A threshold of 0 passes the picture unchanged, as a second blur needs.
Shader::Source bloom() {
    return {"VARYING vec2 uv;", "void main() { uv = coverViewport(); }", R"(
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
    return {
        .varyings = "VARYING vec2 uv; flat VARYING vec2 size; flat VARYING float greyness, bloomStrength;",
        .vertex = R"(
uniform vec4 framing;  // scale and offset of the part that is shown
uniform vec4 filters;  // greyscale, bloom, and the picture's size

void main() {
    uv = coverViewport() * framing.xy + framing.zw;
    greyness = filters.x, bloomStrength = filters.y * 0.8, size = filters.zw;
})",
        .fragment = R"(
uniform sampler2D picture, bloom;
out vec4 result;

float brightness(vec3 colour) { return dot(colour, vec3(0.3, 0.59, 0.11)); }

vec4 pixelAt(vec2 offset) { return texelFetch(picture, ivec2(clamp(uv * size + offset, vec2(0.0), size - 1.0)), 0); }

// Of the five pixels in line with this one: their weighted mean, and how much the nearest two differ from it.
vec4 line(vec3 farOut, vec3 outer, vec3 own, vec3 inner, vec3 farIn) {
    float contrast = abs(brightness(outer - own)) + abs(brightness(inner - own));
    return vec4(0.3 * own + 0.21 * (outer + inner) + 0.14 * (farOut + farIn), contrast);
}

// Blurs along the row or the column, whichever an edge runs in. The pixels inwards are the square's to tell.
vec4 smoothed() {
    vec2 corner = cornerOfSquare(), across = vec2(corner.x, 0.0), up = vec2(0.0, corner.y);
    vec4 pixel = pixelAt(vec2(0.0));
    vec3 own = pixel.rgb, beside = pixelAt(across).rgb, over = pixelAt(up).rgb;
#if SQUARES
    vec4 row = line(pixelAt(2.0 * across).rgb, beside, own, besideInSquare(own, corner), besideInSquare(beside, corner));
    vec4 column = line(pixelAt(2.0 * up).rgb, over, own, overInSquare(own, corner), overInSquare(over, corner));
#else
    vec4 row = line(pixelAt(2.0 * across).rgb, beside, own, pixelAt(-across).rgb, pixelAt(-2.0 * across).rgb);
    vec4 column = line(pixelAt(2.0 * up).rgb, over, own, pixelAt(-up).rgb, pixelAt(-2.0 * up).rgb);
#endif

    vec2 contrast = vec2(row.w * row.w, column.w * column.w);
    vec3 blurred = mix(row.rgb, column.rgb, contrast.x / (contrast.x + contrast.y + 1e-6));
    float edge = saturate(max(row.w, column.w) * 25.0 - 0.5);
    float speck = saturate(2.0 * min(row.w, column.w) / (max(row.w, column.w) + 1e-4) - 1.0);
    return vec4(mix(own, blurred, edge * (1.0 - 0.35 * speck)), pixel.a);
}

void main() {
#if EDGES
    result = smoothed();
#else
    result = texture(picture, uv);
#endif
#if BLOOM
    result.rgb += (1.0 - result.rgb) * texture(bloom, uv).rgb * bloomStrength;
#endif
    result.rgb = mix(result.rgb, vec3(brightness(result.rgb)), greyness);
})",
        .options = {"EDGES", "BLOOM"},
    };
}

// Positions are in pixels and `texel` holds one over the picture's size: in a picture 200 wide, x
// = 50 becomes 50 / 200 * 2 - 1 = -0.5. Row 0 lands at the bottom of clip space, which matches how
// the scissor rectangle counts. The tint multiplies the texture's alpha as well as its colour, and
// without TEXTURED it is the whole result, so no texture need be bound.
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
