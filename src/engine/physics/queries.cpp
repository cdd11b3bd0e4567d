/*
 * Answers casts and overlap tests against the colliders held in the space. A cast goes through
 * `aim`, which normalises its direction and refreshes the space, and then looks only at colliders
 * near the ray. An overlap test refreshes the space itself and visits the colliders within the
 * probe's bounds. Either way `passes` sifts a collider before its shape is compared, and distances
 * are cut to `longestCast`.
 */
#include "engine/physics/space.h"

namespace kerb::physics {
namespace {

// Keeps the end of a cast finite when the caller leaves the distance at infinity: a zero component
// of the direction times infinity would be NaN.
constexpr float longestCast = 20000;  // metres

// The cheap tests come first, so `accepts` is asked only about colliders that the layers, the
// trigger setting and `ignore` let through.
bool passes(const Proxy& proxy, const Filter& filter) {
    return filter.layers.has(proxy.layer) && (filter.triggers || !proxy.trigger()) &&
           !(filter.ignore && proxy.collider->object().isWithin(*filter.ignore)) &&
           (!filter.accepts || filter.accepts(*proxy.collider));
}

/// Readies the space for a cast; there is none without a direction.
std::optional<Ray> aim(Vec3 origin, Vec3 direction) {
    const Ray ray{origin, normalised(direction)};
    if (!isFinite(origin) || !isFinite(direction) || ray.direction == Vec3(0)) return {};
    space().refresh();
    return ray;
}

std::vector<Ref<Collider>> overlapping(const Placed& probe, const Filter& filter) {
    space().refresh();
    std::vector<Ref<Collider>> found;
    space().forEachIn(probe.bounds(), [&](const Proxy& proxy) {
        if (passes(proxy, filter) && overlap(probe, proxy.placed())) found.push_back(proxy.collider);
    });
    return found;
}

}  // namespace

void setLayersCollide(Layer a, Layer b, bool collide) {
    // Both directions are written, so the matrix stays symmetric; for a layer with itself the
    // second round changes nothing.
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& met = space().layerMatrix.at(own);
        met = collide ? met | LayerMask{other} : met.without({other});
    }
    space().forEachOfBodies({Vec3(-infinity), Vec3(infinity)}, [](Proxy& proxy) { space().noteChange(proxy); });
}

std::optional<Hit> raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) {
    const auto ray = aim(origin, direction);
    if (!ray) return {};
    return space().raycast(*ray, std::min(maxDistance, longestCast),
                           [&](const Proxy& proxy) { return passes(proxy, filter); });
}

std::vector<Hit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) {
    const auto ray = aim(origin, direction);
    if (!ray) return {};
    const float reach = std::min(maxDistance, longestCast);
    std::vector<Hit> hits;
    // The reach stays fixed here, unlike in `sphereCast`, because farther hits are wanted too.
    space().forEachAlong(*ray, reach, 0, [&](const Proxy& proxy) {
        const auto impact = passes(proxy, filter) ? castRay(*ray, reach, proxy.placed()) : std::nullopt;
        if (impact) hits.push_back({proxy.collider, impact->point, impact->normal, impact->distance});
    });
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> linecast(Vec3 from, Vec3 to, const Filter& filter) {
    // From (0, 0, 0) to (3, 0, 4) this casts 5 metres along (0.6, 0, 0.8).
    return raycast(from, to - from, distance(from, to), filter);
}

std::optional<Hit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Filter& filter) {
    const auto ray = aim(origin, direction);
    if (!ray) return {};
    const ShapePtr sphere = capsuleShape(radius, 0);
    float reach = std::min(maxDistance, longestCast);
    std::optional<Hit> nearest;
    space().forEachAlong(*ray, reach, radius, [&](const Proxy& proxy) {
        if (!passes(proxy, filter)) return;
        sweep({*sphere->solid, {origin}}, ray->direction * reach, proxy.placed(),
              [&](const Impact& impact, const Piece&) {
                  // A distance of zero means that the sphere touched the collider at the start,
                  // which a cast does not report.
                  if (impact.distance == 0 || impact.distance > reach) return;
                  nearest = Hit{proxy.collider, impact.point, impact.normal, impact.distance};
                  // Shortening the reach makes later sweeps shorter and drops farther impacts, so
                  // what remains at the end is the nearest.
                  reach = impact.distance;
              });
    });
    return nearest;
}

std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, const Filter& filter) {
    return overlapping({*capsuleShape(radius, 0), {centre}}, filter);
}

std::vector<Ref<Collider>> overlapBox(const Pose& pose, Vec3 size, const Filter& filter) {
    return overlapping({*boxShape(size), pose}, filter);
}

}  // namespace kerb::physics
