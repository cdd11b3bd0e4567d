// A body's mass is spread evenly through the boxes around its solid colliders.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kerb::physics {
namespace {

constexpr float shapelessInertia = 0.5f;  // kg·m² a kilogram
constexpr float leastInertia = 0.002f;    // the same; thinner things would spin wildly

}  // namespace

Vec3 Body::localCentre() {
    if (givenCentre) return *givenCentre;
    measure();
    return shapeCentre_;
}

Vec3 Body::localInertia() {
    if (givenInertia) return *givenInertia;
    measure();
    // Measured inertia is kept per kilogram, so a change of mass needs no new measurement. A given
    // one is used as it is.
    return inertiaPerKilogram_ * mass;
}

void Body::measure() {
    if (measured_) return;
    measured_ = settings.live();  // a template may still be adding colliders

    const Object& object = settings.object();
    float volume = 0;
    Vec3 moment, secondMoment;
    for (const Ref<Collider>& collider : object.getAllInChildren<Collider>()) {
        // A collider below another enabled rigid body counts towards that one instead.
        if (!collider->enabled() || collider->isTrigger || collider->body().get() != &settings) continue;
        const Object& part = collider->object();
        const Bounds own = collider->localBounds();
        // Mirrored parts have negative scales, and flat ones would have no volume; a centimetre is
        // the least thickness.
        const Vec3 size = glm::max(own.size() * glm::abs(part.scale()), 0.01f);
        const Vec3 middle = object.pose().toLocal(part.pointToWorld(own.centre()));
        const glm::mat3 axes = glm::mat3_cast(glm::conjugate(object.rotation()) * part.rotation());

        // The mean square distance from the body's origin along each of its axes: that of the
        // box's middle, plus size²/12 for the box itself. A 2 metre cube centred at x = 3 gives 9
        // + 4/12 along x.
        Vec3 spread = middle * middle;
        for (int i = 0; i < 3; ++i) spread += axes[i] * axes[i] * (square(size[i]) / 12);
        const float share = size.x * size.y * size.z;
        volume += share;
        moment += middle * share;
        secondMoment += spread * share;
    }
    if (volume == 0) {
        shapeCentre_ = {};
        inertiaPerKilogram_ = Vec3(shapelessInertia);
        return;
    }
    shapeCentre_ = moment / volume;
    // Moves the spread from the origin to the centre of mass. Two equal boxes at x = 0 and x = 2
    // have a mean square of 2 and a centre at 1, which leaves 1, besides their own size.
    const Vec3 spread = secondMoment / volume - shapeCentre_ * shapeCentre_;
    // Inertia about an axis comes from the spread along the other two.
    inertiaPerKilogram_ = glm::max(Vec3(spread.y + spread.z, spread.x + spread.z, spread.x + spread.y), leastInertia);
}

}  // namespace kerb::physics
