#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/gl.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"

namespace kerb::gl {

/// The part of the world that the shadow map covers.
struct ShadowZone {
    Mat4 worldToMap;  // into 0..1 on each axis
    Mat4 worldToClip;
    float texel = 0;  // metres
    int mapSize = 0;  // 0: the view has no shadows

    ShadowZone() = default;
    ShadowZone(Vec3 centre, float radius, Vec3 sunAngles, int mapSize);
    explicit operator bool() const { return mapSize > 0; }
};

/// One look at the world: all that the passes need to know of a camera.
struct View {
    const Camera& camera;
    const Atmosphere& air;
    quality::Settings settings;
    Size corner, size;  // of the viewport, in pixels
    Pose eye;           // beyond the mirror, for a reflection
    Mat4 viewToWorld, projection, worldToClip;
    bool flipped = false;  // an odd number of mirrorings, which turns triangles over
    ShadowZone shadows;

    View(const Camera& camera, const Pose& pose, const Atmosphere& air, const quality::Settings& settings,
         Size surfaceSize);

    Vec3 forward() const { return viewToWorld[2]; }
    /// How many pixels a metre covers at that distance.
    float pixelsPerMetre(float distance) const;
};

/// The shaders' `View` block.
struct ViewUniforms {
    Mat4 worldToClip, worldToShadow;
    Vec4 eye, fogPlane, toSun;
    Colour sunlight, skyAmbient, groundAmbient, zenith, horizon;
    Vec4 shadow, viewport;

    explicit ViewUniforms(const View& view);
};

}  // namespace kerb::gl
