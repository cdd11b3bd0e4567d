#include "engine/physics/wheel.h"

#include "engine/physics/space.h"

namespace kerb::physics {
namespace {

constexpr float dt = time::stepLength;
constexpr int iterations = 6;
constexpr float steepestGround = 0.4f;   // cosine, against the wheel's own up
constexpr float levelGround = 0.99f;     // likewise
constexpr float lightestGround = 0.15f;  // of the body's mass; lighter things are knocked aside, not climbed
constexpr float bumpStopRate = 12;       // a second
constexpr float fastestBump = 2.5f;      // m/s
constexpr float slowRolling = 3;         // m/s; slips are measured against no less, or they would be wild at rest
constexpr float creepingSpeed = 0.3f;    // m/s, below which a tyre does not give at all
constexpr float fastestWheelspin = 30;   // m/s
/// How much slip in one direction uses up the other's grip. Below 1, wheelspin is catchable.
constexpr float slipCoupling = 0.6f;

/// Shares the weight between the wheels so that it balances about the centre of mass, as evenly as that allows.
std::vector<float> sprungMasses(const Body& body) {
    const float count = float(body.wheels.size());
    std::vector<Vec2> offsets;
    Vec2 mean;
    for (const Wheel* wheel : body.wheels) {
        const Vec3 local = glm::conjugate(body.pose().rotation) * (wheel->mount - body.centre);
        mean += offsets.emplace_back(local.x, local.z) / count;
    }
    glm::mat2 spread(0.01f);  // not zero: a bike's wheels stand in a line
    for (const Vec2 offset : offsets) spread += glm::outerProduct(offset - mean, offset - mean);
    const Vec2 slope = inverse(spread) * -mean;

    std::vector<float> masses;
    for (const Vec2 offset : offsets)
        masses.push_back(body.mass * clamp(1 / count + dot(slope, offset - mean), 0.05f, 1));
    return masses;
}

}  // namespace

void Wheel::Row::aim(Body& body, Vec3 point, Vec3 along, Vec3 groundVelocity) {
    direction = along;
    lever = cross(point - body.centre, along);
    velocityGain = along * body.inverseMass;
    spinGain = body.inverseInertia * lever;
    groundSpeed = dot(along, groundVelocity);
    mobility = std::max(dot(along, velocityGain) + dot(lever, spinGain), 1e-7f);
}

void Wheel::Row::push(Body& body, float total) {
    const float change = total - std::exchange(impulse, total);
    body.velocity += velocityGain * change;
    body.spin += spinGain * change;
}

void Wheel::lift() {
    hit.reset();
    normal_.impulse = forward_.impulse = sideways_.impulse = 0;
}

/// The ray starts at the top of the tyre, to find ground that a hard landing has driven the mount into.
std::optional<Hit> Wheel::castFrom(Vec3 point, const Body& body) const {
    const Vec3 up = settings.object().up();
    const LayerMask layers = space().layerMatrix[settings.object().layer()];
    return space().raycast({point + up * radius_, -up}, travel_ + 2 * radius_, [&](const Proxy& proxy) {
        if (proxy.body == &body || !layers.has(proxy.layer) || proxy.trigger()) return false;
        if (!proxy.body) return true;
        return (proxy.body->kinematic || proxy.body->mass > body.mass * lightestGround) &&
               !proxy.collider->object().isWithin(body.settings.object());
    });
}

void Wheel::findGround(Body& body) {
    const Object& object = settings.object();
    const float scale = std::abs(object.scale().y);
    radius_ = std::max(settings.radius * scale, 0.01f);
    travel_ = std::max(settings.suspensionDistance * scale, 0.f);
    const Vec3 before = std::exchange(mount, object.pointToWorld(settings.centre));
    // A parked vehicle stands where it stood, on ground that has not changed, and a city holds dozens of them.
    if (mount == before && onUnchangedGround() && (body.kinematic || (body.asleep() && !stirs()))) {
        previousDrop = drop;
        return;
    }

    const Vec3 up = object.up();
    auto found = castFrom(mount, body);
    if (found && dot(found->normal, up) < levelGround) {
        // A slope shorter than the tyre is a kerb, to be rolled over; taken for a ramp, it would launch the vehicle.
        const auto beyond = castFrom(mount - normalised(projectOnPlane(found->normal, up)) * radius_, body);
        if (beyond && dot(beyond->normal, up) > dot(found->normal, up)) found->normal = beyond->normal;
    }

    compression_ = 0;
    if (found && dot(found->normal, up) > steepestGround) {
        compression_ = travel_ + 2 * radius_ - found->distance;
        const Vec3 axle = object.rotation() * angleAxis(settings.steerAngle, axis::up) * axis::right;
        const Vec3 ahead = normalised(cross(axle, found->normal));
        hit = WheelHit{found->collider,     found->point, found->normal, ahead, cross(found->normal, ahead),
                       normal_.impulse / dt};
        const Proxy& ground = *Proxy::of(*found->collider);
        ground_ = ground.body;
        groundSeen_ = {ground.serial, ground.changes};
    } else {
        lift();
    }
    previousDrop = std::exchange(drop, std::max(travel_ - compression_, 0.f));
    if (stirs()) {
        restingState_ = state();
        body.wake();
    }
}

bool Wheel::onUnchangedGround() const {
    const Proxy* ground = hit && hit->collider ? Proxy::of(*hit->collider) : nullptr;
    return ground && !ground->body && std::pair(ground->serial, ground->changes) == groundSeen_;
}

Vec4 Wheel::state() const {
    return {compression_ * 100, settings.brakeTorque, settings.suspension.spring,
            settings.suspension.targetPosition * 100};
}

bool Wheel::stirs() const {
    const bool driven = std::abs(settings.motorTorque) > settings.brakeTorque || std::abs(spin) * radius_ > 0.1f;
    const bool carried = hit && ground_ && ground_->velocity != Vec3(0);
    return driven || carried || distance(state(), restingState_) > 1;
}

void Wheel::prepare(Body& body, float sprungMass) {
    inertia_ = std::max(settings.mass, 1.f) * square(radius_) / 2;
    freeSpin_ =
        (spin + settings.motorTorque * dt / inertia_) / (1 + std::max(settings.dampingRate, 0.f) * dt / inertia_);
    brakeSpin_ = std::abs(settings.brakeTorque) * dt / inertia_;
    if (!hit) return;

    const Vec3 groundVelocity = ground_ ? ground_->velocityAt(hit->point) : Vec3();
    const Vec3 up = settings.object().up(), tyrePoint = hit->point + up * settings.forceHeight;
    normal_.aim(body, hit->point, hit->normal, groundVelocity);
    forward_.aim(body, tyrePoint, hit->forward, groundVelocity);
    sideways_.aim(body, tyrePoint, hit->sideways, groundVelocity);

    const SuspensionSpring& spring = settings.suspension;
    const float squeeze = std::min(compression_, travel_) - spring.targetPosition * travel_;
    springImpulse_ = (sprungMass * -gravity.y + spring.spring * squeeze) * dt;
    damping_ = (spring.spring * dt + spring.damper) * dt;
    const float travelLeft = (travel_ - compression_) * dot(hit->normal, up);
    leastSpeed_ = travelLeft > 0 ? -travelLeft / dt : std::min(-travelLeft * bumpStopRate, fastestBump);

    // The tyre acts as a damper whose rate puts it on its curve at the present slip. That rate grows without
    // bound as the wheel slows, which is what holds a parked car on a slope.
    const Vec2 slip = slips(body);
    const Vec2 peakSlip =
        glm::max(Vec2(settings.forwardFriction.extremumSlip, settings.sidewaysFriction.extremumSlip), 0.01f);
    const Vec2 used = slip / peakSlip;
    const auto gripOf = [](const FrictionCurve& curve, float usedShare, float atSlip, float rolling) {
        const float combinedSlip = std::max(usedShare, 0.01f) * atSlip;
        const float friction = std::max(curve(combinedSlip), 1e-4f), top = std::max(curve(atSlip), friction);
        return Grip{rolling * combinedSlip / friction, usedShare < 1 ? top : friction, top};
    };
    const float rolling = std::max(std::abs(forward_.speed(body)) - creepingSpeed, 0.f);
    const float spinning = std::abs(spin) * radius_ - creepingSpeed;
    forwardGrip_ =
        gripOf(settings.forwardFriction, length(used * Vec2(1, slipCoupling)), peakSlip.x, std::max(rolling, spinning));
    sidewaysGrip_ = gripOf(settings.sidewaysFriction, length(used * Vec2(slipCoupling, 1)), peakSlip.y, rolling);
}

void Wheel::applyGuess(Body& body) {
    for (Row* row : {&normal_, &forward_, &sideways_}) row->push(body, std::exchange(row->impulse, 0));
}

Vec2 Wheel::slips(const Body& body) const {
    const float ahead = forward_.speed(body), rim = spin * radius_;
    const float rolling = std::max(std::abs(ahead), slowRolling);
    return {(rim - ahead) / std::max(rolling, std::abs(rim)), sideways_.speed(body) / rolling};
}

void Wheel::solveSuspension(Body& body) {
    const float speed = normal_.speedWithout(body);
    const float sprung = (springImpulse_ - damping_ * speed) / (1 + damping_ * normal_.mobility);
    const float bumpStop = (leastSpeed_ - speed) / normal_.mobility;
    normal_.push(body, std::max({sprung, bumpStop, 0.f}));
}

/// The brake takes off what it can, and never turns the wheel backwards.
float Wheel::spinAfter(float tyreImpulse) const {
    return moveTowards(freeSpin_ - tyreImpulse * radius_ / inertia_, 0, brakeSpin_);
}

void Wheel::solveTyre(Body& body) {
    const float load = std::max(normal_.impulse, 1e-6f);

    // First as if the brake held the wheel; where it cannot, the wheel's own inertia gives way as well.
    const float ahead = forward_.speedWithout(body), yielding = forward_.mobility + forwardGrip_.give / load;
    float drive = -ahead / yielding;
    if (const float turning = spinAfter(drive); turning != 0) {
        const float rim = (freeSpin_ - sign(turning) * brakeSpin_) * radius_;
        drive = (rim - ahead) / (yielding + square(radius_) / inertia_);
    }
    const float cornering = -sideways_.speedWithout(body) / (sideways_.mobility + sidewaysGrip_.give / load);

    const Vec2 limits = Vec2(forwardGrip_.limit, sidewaysGrip_.limit) * load;
    Vec2 impulse = glm::clamp(Vec2(drive, cornering), -limits, limits);
    impulse /=
        std::max(length(impulse / (Vec2(forwardGrip_.peak, sidewaysGrip_.peak) * load)), 1.f);  // the friction circle
    forward_.push(body, impulse.x);
    sideways_.push(body, impulse.y);
}

void Wheel::finish(Body& body) {
    const float fastest = (length(body.velocity) + fastestWheelspin) / radius_;
    spin = clamp(spinAfter(forward_.impulse), -fastest, fastest);
    if (!std::isfinite(spin)) spin = 0;
    angle = wrap(angle + spin * dt, 2 * pi);
    if (!hit) return;

    const Vec2 slip = slips(body);
    hit->force = normal_.impulse / dt;
    hit->forwardSlip = slip.x;
    hit->sidewaysSlip = clamp(slip.y, -1, 1);
    if (ground_ && ground_->simulated()) {
        ground_->settings.addForceAt(hit->normal * -normal_.impulse, hit->point, ForceMode::Impulse);
    }
}

void findGround(Body& body) {
    for (Wheel* wheel : body.wheels) wheel->findGround(body);
}

void solveWheels(Body& body) {
    if (body.wheels.empty()) return;
    if (!body.simulated()) {
        for (Wheel* wheel : body.wheels) wheel->spin = 0;
        return;
    }
    const auto forEachGrounded = [&](void (Wheel::*action)(Body&)) {
        for (Wheel* wheel : body.wheels) {
            if (wheel->hit) (wheel->*action)(body);
        }
    };
    const std::vector<float> masses = sprungMasses(body);
    for (std::size_t i = 0; i < masses.size(); ++i) body.wheels[i]->prepare(body, masses[i]);
    forEachGrounded(&Wheel::applyGuess);
    for (int i = 0; i < iterations; ++i) {
        forEachGrounded(&Wheel::solveSuspension);
        forEachGrounded(&Wheel::solveTyre);
    }
    for (Wheel* wheel : body.wheels) wheel->finish(body);
}

}  // namespace kerb::physics
