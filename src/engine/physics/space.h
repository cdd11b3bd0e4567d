#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_maths.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"

namespace kerb::physics {

class Body;

/// A collider as the simulation sees it, from one enabling to the next disabling.
struct Proxy : std::enable_shared_from_this<Proxy> {
    Collider* collider = nullptr;  // null once it is disabled
    std::uint64_t serial = 0;      // orders pairs, and so events, the same way in every run
    Body* body = nullptr;
    ShapePtr shape;
    Pose pose;
    Vec3 scale;
    Bounds bounds;
    Layer layer = 0;
    btDbvt* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    bool stale = false;     // waiting to follow its object
    bool rehome = true;     // and to look again for its body and layer
    bool stirred = false;   // changed since the last step
    unsigned changes = 0;   // of pose, shape, body or layer, so far
    bool hullOnly = false;  // what a mesh's shape was made for

    static Proxy* of(const Collider& collider) { return collider.proxy_.get(); }

    Placed placed() const { return {*shape, pose}; }
    bool trigger() const { return collider->isTrigger; }
    void setBody(Body* body);
    /// Catches up with the collider. False when nothing had changed after all.
    bool follow();
};

inline btDbvtVolume volumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
}

inline auto touching(const Bounds& region) {
    return [wanted = volumeOf(region)](const btDbvtVolume& volume) { return Intersect(volume, wanted); };
}

/// Finds colliders by place. Those that stand still cost nothing.
class Space {
public:
    Space() { layerMatrix.fill(LayerMask::all()); }

    std::array<LayerMask, 32> layerMatrix;

    std::shared_ptr<Proxy> add(Collider& collider);
    void remove(Proxy& proxy);
    void noteMove(Proxy& proxy);
    /// For a change of body, layer or shape.
    void noteChange(Proxy& proxy);
    /// Brings every proxy up to date. Comes before any search.
    void refresh();
    /// The proxies that have changed since the last call; they are marked `stirred` until the caller clears that.
    std::vector<std::shared_ptr<Proxy>> takeStirred() { return std::exchange(stirred_, {}); }

    void forEachOfScenery(const Bounds& region, auto&& visit) const {
        search(scenery_.m_root, touching(region), visit);
    }
    void forEachOfBodies(const Bounds& region, auto&& visit) const { search(moving_.m_root, touching(region), visit); }
    void forEachIn(const Bounds& region, auto&& visit) const {
        forEachOfScenery(region, visit);
        forEachOfBodies(region, visit);
    }

    /// The visitor may shorten `reach` as it goes.
    void forEachAlong(const Ray& ray, const float& reach, float thickness, auto&& visit) const {
        const Vec3 perMetre = 1.f / glm::mix(ray.direction, Vec3(1e-20f), glm::equal(ray.direction, Vec3(0)));
        const auto crossed = [&](const btDbvtVolume& volume) {
            const Vec3 a = (fromBullet(volume.Mins()) - thickness - ray.origin) * perMetre;
            const Vec3 b = (fromBullet(volume.Maxs()) + thickness - ray.origin) * perMetre;
            const Vec3 in = glm::min(a, b), out = glm::max(a, b);
            return std::max({in.x, in.y, in.z, 0.f}) <= std::min({out.x, out.y, out.z, reach});
        };
        search(scenery_.m_root, crossed, visit);
        search(moving_.m_root, crossed, visit);
    }

    /// The nearest hit among the colliders that `accepts` lets through.
    std::optional<Hit> raycast(const Ray& ray, float reach, auto&& accepts) const {
        std::optional<Hit> nearest;
        forEachAlong(ray, reach, 0, [&](const Proxy& proxy) {
            const auto impact = accepts(proxy) ? castRay(ray, reach, proxy.placed()) : std::nullopt;
            if (!impact) return;
            nearest = Hit{proxy.collider, impact->point, impact->normal, impact->distance};
            reach = impact->distance;
        });
        return nearest;
    }

private:
    static void search(const btDbvtNode* node, const auto& wanted, auto& visit) {
        if (!node || !wanted(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        search(node->childs[0], wanted, visit);
        search(node->childs[1], wanted, visit);
    }

    void file(Proxy& proxy);
    void unfile(Proxy& proxy);

    btDbvt scenery_, moving_;  // colliders without a body, and with one
    std::vector<std::shared_ptr<Proxy>> stale_, stirred_;
    std::uint64_t lastSerial_ = 0;
    int filedSinceBalancing_ = 0;
};

Space& space();

}  // namespace kerb::physics
