#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace kerb {

struct Hit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// What a query may find. Casts never find a collider that they start inside.
struct Filter {
    LayerMask layers = LayerMask::all();
    bool triggers = false;
    Ref<Object> ignore;  // along with everything below it
    /// Asked before the shapes are compared, which is far quicker than sifting what was found.
    std::function<bool(const Collider&)> accepts;
};

/// Queries see objects where they are now, even when moved since the last step.
namespace physics {

inline constexpr Vec3 gravity{0, -9.81f, 0};

/// All layers meet until told otherwise. This governs triggers and wheels too.
void setLayersCollide(Layer a, Layer b, bool collide);

std::optional<Hit> raycast(Vec3 origin, Vec3 direction, float maxDistance = infinity, const Filter& filter = {});
/// Nearest first.
std::vector<Hit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = infinity, const Filter& filter = {});
std::optional<Hit> linecast(Vec3 from, Vec3 to, const Filter& filter = {});
std::optional<Hit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Filter& filter = {});
std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, const Filter& filter = {});
std::vector<Ref<Collider>> overlapBox(const Pose& pose, Vec3 size, const Filter& filter = {});

}  // namespace physics
}  // namespace kerb
