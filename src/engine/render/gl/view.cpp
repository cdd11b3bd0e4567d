#include "engine/render/gl/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace kerb::gl {
namespace {

constexpr float tallestCaster = 160;  // metres towards the sun, beyond the zone, from which a shadow still falls
constexpr float shadowLead = 0.72f;   // of the zone's radius: how far ahead of the camera its centre lies

Mat4 reflectionIn(Vec4 plane) { return Mat4() - 2.f * glm::outerProduct(Vec4(Vec3(plane), 0), plane); }

/// Tilts the near plane onto `plane`, given in the camera's space, so that clipping to it costs nothing.
Mat4 clippedTo(Vec4 plane, const Mat4& projection) {
    if (plane.w >= 0) return projection;  // the eye is in front of it
    const Mat4 back = inverse(projection);
    const Vec4 inClip = plane * back;
    const Vec4 farCorner = back * Vec4(sign(inClip.x), sign(inClip.y), 1, 1);
    Mat4 rows = glm::transpose(projection);
    rows[2] = plane * (2 / dot(plane, farCorner)) - rows[3];
    return glm::transpose(rows);
}

}  // namespace

ShadowZone::ShadowZone(Vec3 centre, float radius, Vec3 sunAngles, int mapSize)
    : texel(2 * radius / float(mapSize)), mapSize(mapSize) {
    // The map moves by whole texels, so the edges of shadows stand still while the camera travels.
    const Quat toSunSpace = inverse(euler(sunAngles));
    const Vec3 at = glm::round(toSunSpace * centre / texel) * texel;
    const Mat4 box = glm::orthoLH_NO(at.x - radius, at.x + radius, at.y - radius, at.y + radius,
                                     at.z - radius - tallestCaster, at.z + 3 * radius);
    worldToClip = box * glm::mat4_cast(toSunSpace);
    worldToMap = composeMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * worldToClip;
}

View::View(const Camera& camera, const Pose& pose, const Atmosphere& air, const quality::Settings& settings,
           Size surfaceSize)
    : camera(camera), air(air), settings(settings), eye(pose), flipped(camera.mirrored) {
    corner = glm::round(camera.viewport.min * Vec2(surfaceSize));
    size = glm::max(Size(glm::round(camera.viewport.max * Vec2(surfaceSize))) - corner, 1);
    viewToWorld = composeMatrix(pose.position, pose.rotation);
    projection = camera.projection(camera.reflectionPlane ? camera.aspect() : float(size.x) / float(size.y));

    if (camera.reflectionPlane) {
        viewToWorld = reflectionIn(*camera.reflectionPlane) * viewToWorld;
        projection = clippedTo(*camera.reflectionPlane * viewToWorld, projection);
        eye = {viewToWorld[3], lookRotation(viewToWorld[2], viewToWorld[1])};
        flipped = !flipped;
    }
    worldToClip = projection * inverse(viewToWorld);

    const bool sunny = (air.sunlight.r + air.sunlight.g) / 2 >= settings.faintestShadowing && air.shadowStrength > 0;
    if (sunny && camera.shadows && !camera.orthographic && settings.shadowMapSize > 0) {
        const float radius = settings.shadowRadius * air.shadowReach;
        shadows = {pose.toWorld(axis::forward * radius * shadowLead), radius, air.sunAngles, settings.shadowMapSize};
    }
}

float View::pixelsPerMetre(float distance) const {
    return projection[1][1] * float(size.y) / 2 / (camera.orthographic ? 1 : std::max(distance, camera.nearClip));
}

ViewUniforms::ViewUniforms(const View& view)
    : worldToClip(view.worldToClip),
      worldToShadow(view.shadows.worldToMap),
      eye(view.eye.position, view.camera.orthographic ? 0 : view.air.curvature),
      toSun(euler(view.air.sunAngles) * axis::back, 0),
      sunlight(view.air.sunlight),
      skyAmbient(view.air.skyAmbient),
      groundAmbient(view.air.groundAmbient),
      zenith(view.air.zenith),
      horizon(view.air.horizon),
      shadow(view.shadows.texel, 1.f / float(std::max(view.shadows.mapSize, 1)), view.air.shadowStrength, 0),
      viewport(view.corner, 1.f / Vec2(view.size)) {
    if (!view.camera.fog) return;
    // Under a sky the fog closes before the far plane, which would otherwise cut through the scenery in plain sight.
    const bool underSky = view.camera.clear == Camera::Clear::Sky && !view.camera.orthographic;
    const float end = underSky ? std::min(view.air.fogEnd, view.camera.farClip) : view.air.fogEnd;
    const float start = view.air.fogStart * end / view.air.fogEnd;
    fogPlane = Vec4(view.forward(), -dot(view.forward(), view.eye.position) - start) / std::max(end - start, 0.01f);
}

}  // namespace kerb::gl
