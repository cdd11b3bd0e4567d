/*
 * Turns a camera's pose and lens settings into matrices, screen positions and rays, and picks the
 * main camera. The projection is the common root: points, rays and the visibility test all build
 * it from the current aspect, so they agree with each other, mirroring included. Nothing is
 * cached, so a changed field counts from the next call.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/device.h"
#include "engine/render/frustum.h"

namespace kerb {

Ref<Camera> Camera::main() {
    // A mirror's inset and a layer drawn over the view both rank below the view itself.
    const auto rank = [](const Camera& camera) {
        const Vec2 size = camera.viewport.size();
        // Tuples compare from the left: clearing more than depth comes first, then viewport area,
        // and depth only settles a tie of both.
        return std::tuple(camera.clear != Clear::DepthOnly, size.x * size.y, camera.depth);
    };
    Camera* best = nullptr;
    for (Camera* camera : allLive()) {
        if (camera->target || camera->orthographic) continue;
        if (!best || rank(*best) < rank(*camera) || (rank(*best) == rank(*camera) && best->enabledBefore(*camera))) {
            best = camera;
        }
    }
    return best;
}

float Camera::aspect() const {
    // A reflection is laid over the screen, so it has the screen's shape whatever its texture's.
    const Vec2 whole = target && !reflectionPlane ? Vec2(target->width, target->height) : app::screenSize();
    const Vec2 size = whole * viewport.size();
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

Mat4 Camera::projection(float aspect) const {
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    Mat4 matrix = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                               : glm::perspectiveLH_NO(radians(clamp(fieldOfView, 1, 179)), aspect, nearClip, farClip);
    if (mirrored) matrix[0][0] = -matrix[0][0];
    return matrix;
}

Mat4 Camera::worldToView() const { return inverse(composeMatrix(position(), rotation())); }

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = object().pose().toLocal(point);
    const Vec4 clip = projection(aspect()) * Vec4(local, 1);
    // Clip -1..1 becomes 0..1, so 0.5 lands at 0.75. A w of 0 would divide by zero and yields the
    // centre instead; a point behind the camera shows only in its negative z.
    return {(clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0)) / 2.f + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 seen = worldToViewport(point);
    return {(viewport.min + Vec2(seen) * viewport.size()) * app::screenSize(), seen.z};
}

Ray Camera::viewportRay(Vec2 point) const {
    const Mat4 matrix = projection(aspect());
    // Undoes the projection's scale, and its sign when mirrored: point 0.75 with a matrix entry of
    // 2 gives 0.25.
    const Vec2 across = (point * 2.f - 1.f) / Vec2(matrix[0][0], matrix[1][1]);
    const Pose& pose = object().pose();
    if (orthographic) return {pose.toWorld({across, nearClip}), object().forward()};
    return {pose.toWorld(Vec3(across, 1) * nearClip), pose.rotation * normalised(Vec3(across, 1))};
}

bool Camera::canSee(const Bounds& bounds) const {
    return Frustum(projection(aspect()) * worldToView()).touches(bounds);
}

}  // namespace kerb
