// How meshes are lit. Colours are stored as they appear on screen, so lights add as squares: near enough to linear
// light, for one square root. All that can be is worked out for the vertex, not the pixel.
#include "engine/render/gl/shaders.h"

namespace kerb::gl::shaders {

namespace {

// What the vertex stage hands to the fragment stage; both are built with the same options, so a
// varying exists in both or in neither. LAMPS counts groups: LAMPS_4 and LAMPS_8 together make 3,
// which is twelve lamps. Without SHADOWED, `inShade` already includes the sun. With it, the sun's
// part travels apart in `fromSun`, for each pixel to add as much as reaches it. The fog's depth is
// passed unclamped, because clamping at the corners would bend the fade across a large triangle.
constexpr std::string_view varyings = R"(
#define LAMPS (LAMPS_4 + 2 * LAMPS_8)  // fours of them

uniform vec4 finish;  // gloss, glow, lit, least opacity
VARYING vec4 inShade;  // the colour in shadow, and the opacity
VARYING vec4 fog;      // its colour and its depth
#if SHADOWED
VARYING vec3 fromSun;      // what the sun adds to it
VARYING vec4 shadowPoint;  // w: a texel across the map
#endif
#if GLOSSY
flat VARYING vec3 sunDirection, sunColour, overhead, underfoot;
#endif
#if TEXTURED
VARYING vec2 uv;
#endif
#if GLOSSY || LAMPS > 0
VARYING vec4 normalAndGloss;
VARYING vec3 fromEye;
#endif
#if LAMPS > 0
VARYING vec3 albedo;
#endif
)";

// Multiplying by `placement` from the left takes a dot product with each stored row. The world's
// curvature lowers only gl_Position: at 0.001, a point 100 m off drops 10 m, while light, fog and
// shadow use the unbent position. A glow of 0.4 leaves 0.6 of the light; a glow of 2 leaves none
// and shines at 1.5. Sunny values above 0.96 are squeezed, so 1.16 becomes 1.05. `shady` plus the
// sun's part gives back `sunny` exactly, and a shadow strength of 0 makes them equal. The shadow
// point is lifted 0.7 texels facing the sun, 1.9 edge-on.
constexpr std::string_view vertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePoint;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec3 vertexFinish;  // gloss, glow, tinted
layout(location = 5) in mat3x4 placement;   // the rows of the instance's matrix
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 normalScaleAndGlow;

uniform vec4 uvTransform;
uniform vec4 materialColour;
uniform vec4 sides;  // x: both
uniform vec4 emission;
uniform vec4 fogColour;  // alpha: whether there is fog

const float sunGain = 1.05, ambientGain = 1.0;

void main() {
    vec3 world = position * placement;
    vec2 away = world.xz - eye.xz;
    gl_Position = worldToClip * vec4(world.x, world.y - eye.w * dot(away, away), world.z, 1.0);
    vec3 n = vec4(normal * normalScaleAndGlow.xyz, 0.0) * placement;
    n *= inversesqrt(dot(n, n) + 1e-20);
    if (sides.x * dot(n, world - eye.xyz) > 0.0) n = -n;

    vec4 paint = materialColour * tint;
    vec3 own = colour.rgb * mix(vec3(1.0), paint.rgb, vertexFinish.z);
    float glow = vertexFinish.y * finish.y * normalScaleAndGlow.w;
    float lit = finish.z * (1.0 - saturate(glow));
    vec3 shining = own * (1.0 - lit + max(glow - 1.0, 0.0) * 0.5) + emission.rgb;

    // Light bounced from sunlit things tells the shaded walls of a box apart.
    float facing = dot(n, toSun.xyz);
    vec3 ambient = mix(groundAmbient.rgb, skyAmbient.rgb, n.y * 0.38 + 0.62);
    float bounce = 0.05 + 0.13 * abs(dot(n.xz, toSun.xz)) + 0.04 * (1.0 - abs(n.y));
    vec3 sun = sunlight.rgb * sunlight.rgb;
    vec3 indirect = ambient * ambient * ambientGain + sun * bounce;
    vec3 sunny = sqrt(indirect + sun * (sunGain * max(facing, 0.0)));
    sunny -= 0.55 * max(sunny - 0.96, 0.0);  // so that white things keep their shape in full sun

    inShade.a = max(colour.a * paint.a, finish.w);
    fog = vec4(fogColour.rgb, dot(vec4(world, 1.0), fogPlane) * fogColour.a);
#if SHADOWED
    vec3 shady = mix(sunny, sqrt(indirect), shadow.z);
    inShade.rgb = shining + own * lit * shady;
    fromSun = own * lit * (sunny - shady);
    // Stepping off the surface, the further the more it slants, keeps it from shadowing itself.
    vec3 lifted = world + n * shadow.x * (1.9 - 1.2 * abs(facing));
    shadowPoint = vec4((worldToShadow * vec4(lifted, 1.0)).xyz, shadow.y);
#else
    inShade.rgb = shining + own * lit * sunny;
#endif
#if TEXTURED
    uv = texturePoint * uvTransform.xy + uvTransform.zw;
#endif
#if GLOSSY || LAMPS > 0
    normalAndGloss = vec4(n, saturate(vertexFinish.x + finish.x) * (1.0 - 0.7 * saturate(glow)));
    fromEye = world - eye.xyz;
#endif
#if GLOSSY
    sunDirection = toSun.xyz, sunColour = sunlight.rgb, overhead = zenith.rgb, underfoot = groundAmbient.rgb;
#endif
#if LAMPS > 0
    albedo = own * lit;
#endif
}
)";

// With SQUARES, pixels share through derivatives: neighbours that see 0 and 1 both end at 0.5.
// Shadow sharing is full below about 0.67 texels a pixel and gone from 1.5. `mine` runs from 0 to
// 3 over the corners, so each pixel takes a different lamp of every four, and sumOfSquare() must
// follow to complete the total. Every slot of `lamps` is visited, so an unused one has to give no
// light, as a black one does. Lamps add as squares: 0.6 lit by a further 0.64 gives 1. Sharing
// precedes the cutout's discard, after which neighbours may have nothing valid to share. Fog comes
// last, over glints and reflections alike.
constexpr std::string_view fragment = R"(
uniform sampler2D picture, reflection, projected;
uniform highp sampler2DShadow shadowMap;
uniform vec4 emission;  // alpha: the reflectivity
out vec4 result;

#if SHADOWED
float sunSeen(vec2 side) {
    vec2 aside = (vec2(0.7, -0.25) * side.x + vec2(0.25, 0.7) * side.y) * shadowPoint.w;
    return texture(shadowMap, shadowPoint.xyz + vec3(aside, 0.0));
}

float sunShare(vec2 corner) {
#if SQUARES
    // Each pixel of a square looks at one side of the penumbra. Where texels are smaller than pixels, sharing what
    // they saw would show as steps, so there each keeps to itself.
    vec2 texels = shadowPoint.xy / shadowPoint.w;
    vec2 sharing = corner * clamp(1.8 - 1.2 * vec2(length(dFdx(texels)), length(dFdy(texels))), 0.0, 1.0);
    float seen = sunSeen(sharing);
    seen -= 0.5 * dFdx(seen) * sharing.x;
    seen -= 0.5 * dFdy(seen) * sharing.y;
#else
    float seen = 0.25 * (sunSeen(vec2(1, 1)) + sunSeen(vec2(1, -1)) + sunSeen(vec2(-1, 1)) + sunSeen(vec2(-1, -1)));
#endif
    vec2 offCentre = shadowPoint.xy * 2.0 - 1.0;
    return 1.0 - (1.0 - seen) * saturate(3.5 - 3.5 * dot(offCentre, offCentre));
}
#endif

float toThe8th(float x) { x *= x; x *= x; return x * x; }

#if LAMPS > 0
uniform vec4 lamps[5 * 4 * LAMPS];  // see Lamp

void addLamp(int first, vec3 n, vec3 mirrored, inout vec3 diffuse, inout vec3 glint) {
    vec4 place = lamps[first], colour = lamps[first + 1], across = lamps[first + 2], ahead = lamps[first + 4];
    vec3 ray = fromEye - place.xyz;
    float away = sqrt(dot(ray, ray) + 1e-4);
    float depth = dot(ray, ahead.xyz) + ahead.w;
    vec2 inBeam = vec2(dot(ray, across.xyz), dot(ray, lamps[first + 3].xyz)) / max(depth, 1e-4);
    float beam = saturate(1.0 - dot(inBeam, inBeam));
    vec3 light = colour.rgb * (beam * beam);
#if PROJECTED
    vec4 slide = textureLod(projected, inBeam * 0.5 + 0.5, 0.0);
    light = mix(light, colour.rgb * slide.rgb * slide.a * step(max(abs(inBeam.x), abs(inBeam.y)), 1.0), across.w);
#endif
    float near = saturate(1.0 - away * place.w);
    light *= near * near * step(0.0, depth);
    vec3 toLamp = ray * (-1.0 / away);
    float facing = dot(n, toLamp);
    diffuse += light * mix(saturate(facing), saturate(facing * 16.0), colour.a);
#if GLOSSY
    float aligned = toThe8th(saturate(dot(mirrored, toLamp)));
    glint += light * toThe8th(aligned);
#endif
}
#endif

#if GLOSSY
float zigzag(float x) { return abs(fract(x) - 0.5) * 2.0; }

// What a polished surface sees: streaks of cloud over a dark, uneven skyline, all sliding across it as it moves.
vec3 surroundings(vec3 towards) {
    float skyline = 0.09 * zigzag(towards.x * 1.7 + towards.z * 0.9);
    float streak = saturate(zigzag(towards.y * 1.9 + towards.x * 0.7 + 0.3 * zigzag(towards.z * 1.3)) * 5.0 - 2.9);
    vec3 sky = skyGradient(towards.y * 0.6, fog.rgb, overhead);
    vec3 above = mix(sky, fog.ggg * 1.9, max(streak * 0.8, saturate(1.0 - towards.y * 4.0)));
    vec3 below = underfoot * (0.45 * saturate(-towards.y * 2.0));
    return mix(below, above, saturate((towards.y - skyline) * 14.0 + 0.7));
}
#endif

void main() {
    vec4 colour = inShade;
    vec2 corner = cornerOfSquare();
    float sun = 1.0;
#if SHADOWED
    sun = sunShare(corner);
    colour.rgb += fromSun * sun;
#endif
#if GLOSSY || LAMPS > 0
    vec3 n = normalAndGloss.xyz * inversesqrt(dot(normalAndGloss.xyz, normalAndGloss.xyz) + 1e-12);
    vec3 sight = normalize(fromEye), mirrored = reflect(sight, n), glint = vec3(0.0);
#endif
#if LAMPS > 0
    vec3 diffuse = vec3(0.0);
#if SQUARES
    // Each pixel of a square sees to one lamp in four.
    int mine = int(2.0 + 0.5 * corner.x + corner.y);
    for (int i = 0; i < LAMPS; ++i) addLamp(5 * (4 * i + mine), n, mirrored, diffuse, glint);
    diffuse = sumOfSquare(diffuse, corner);
    glint = sumOfSquare(glint, corner);
#else
    for (int lamp = 0; lamp < 4 * LAMPS; ++lamp) addLamp(5 * lamp, n, mirrored, diffuse, glint);
#endif
    colour.rgb = sqrt(colour.rgb * colour.rgb + albedo * albedo * diffuse);
#endif
#if TEXTURED
    colour *= texture(picture, uv);
#if CUTOUT
    if (colour.a < 0.5) discard;
    colour.a = 1.0;
#endif
    colour.a = max(colour.a, finish.w);
#endif
#if GLOSSY
    float gloss = normalAndGloss.w, grazing = 1.0 - abs(dot(sight, n));
    float mirror = gloss * (0.11 + 0.36 * grazing * grazing * grazing);
    float aligned = toThe8th(saturate(dot(mirrored, sunDirection)));
    glint += sunColour * sun * (0.2 * aligned + 1.1 * gloss * toThe8th(aligned * aligned));
    colour.rgb = mix(colour.rgb, surroundings(mirrored), mirror) + glint * gloss;
    colour.a += (1.0 - colour.a) * mirror * saturate(colour.a * 8.0);
#endif
#if REFLECTING
    colour.rgb = mix(colour.rgb, texture(reflection, (gl_FragCoord.xy - viewport.xy) * viewport.zw).rgb, emission.a);
#endif
    float haze = saturate(fog.w);
    haze *= (2.0 - haze) * (0.5 + 0.5 * haze);  // eases into the horizon
    result = vec4(mix(min(colour.rgb, 1.0), fog.rgb, haze), colour.a);
}
)";

}  // namespace

// Each option is a macro that the three texts test with #if. Callers choose a variant by a list of
// bare flags, as SkyPass::draw() does, so the order of these names matters as much as their
// spelling. Some count only beside others: CUTOUT needs TEXTURED, and PROJECTED needs lamps. A new
// option needs its #if in both stages wherever it adds a varying, or one stage will read what the
// other never wrote.
Shader::Source surface() {
    return {varyings,
            vertex,
            fragment,
            {"LAMPS_4", "LAMPS_8", "PROJECTED", "SHADOWED", "TEXTURED", "CUTOUT", "GLOSSY", "REFLECTING"}};
}

// Draws depth alone, seen from the sun. `worldToShadow` yields map coordinates from 0 to 1, so
// they are stretched back to clip space: 0.5 becomes 0 and 1 stays 1. That holds for w as well
// only because the projection is orthographic and leaves it at 1. Positions are not bent by the
// world's curvature, which agrees with the unbent point that surface() looks up. The attribute
// locations match those of surface(), so one vertex layout serves both. The cutout tests the
// picture's alpha without the paint's, and `uv` is written only when it is needed.
Shader::Source shadowCaster() {
    return {
        .varyings = "VARYING vec2 uv;",
        .vertex = R"(
layout(location = 0) in vec4 position;
layout(location = 2) in vec2 texturePoint;
layout(location = 5) in mat3x4 placement;
uniform vec4 uvTransform;

void main() {
    gl_Position = worldToShadow * vec4(position * placement, 1.0) * 2.0 - 1.0;
#if CUTOUT
    uv = texturePoint * uvTransform.xy + uvTransform.zw;
#endif
})",
        .fragment = R"(
uniform sampler2D picture;

void main() {
#if CUTOUT
    if (texture(picture, uv).a < 0.5) discard;
#endif
})",
        .options = {"CUTOUT"},
    };
}

}  // namespace kerb::gl::shaders
