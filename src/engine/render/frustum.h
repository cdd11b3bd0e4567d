#pragma once

#include <array>

#include "engine/core/maths.h"

namespace kerb {

/// The part of the world that a matrix takes into the clip cube.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int i = 0; i < 3; ++i) {
            planes_[2 * i] = rows[3] + rows[i];
            planes_[2 * i + 1] = rows[3] - rows[i];
        }
    }

    /// May also hold for a box just outside one of its edges.
    bool touches(const Bounds& box) const {
        if (box.empty()) return false;
        const Vec3 centre = box.centre(), half = box.size() / 2.f;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return dot(Vec3(plane), centre) + plane.w + dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;  // facing inwards
};

}  // namespace kerb
