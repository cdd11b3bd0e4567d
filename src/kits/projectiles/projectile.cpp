/*
 * Carries out what shots do to the world, for rays and flying projectiles alike. A projectile
 * sweeps ahead each frame, and on contact or at the end of its lifetime it either strikes one
 * target or bursts over a radius. Both ways use the same filter, which leaves out the shooter, and
 * both end in `Health::takeDamage`. Tracers are only drawn and hit nothing.
 */
#include "kits/projectiles/projectile.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/lines.h"
#include "kits/layers.h"

namespace kerb {
namespace {

constexpr LayerMask solid =
    layers::scenery | LayerMask{layers::player, layers::people, layers::vehicle, layers::trafficCar, layers::debris};
constexpr float edgeShare = 0.3f;      // of a blast's damage and push, at its radius
constexpr float heaviestThrown = 400;  // kg; anything heavier gets the same impulse, not the same speed

/// Its line runs from the muzzle to the mark and is gone.
class Tracer : public Component {
public:
    Tracer(Vec3 from, Vec3 to) : path_{from, normalised(to - from)}, length_(distance(from, to)) {}

private:
    static constexpr float speed = 170, streak = 5;

    void onLateFrame() override {
        // Both ends stop at the mark, so the streak shortens as it arrives: on a 12 m path with
        // the tail at 10, it runs from 10 to 12.
        get<LineRenderer>()->points = {path_.at(std::min(tail_, length_)), path_.at(std::min(tail_ + streak, length_))};
        if (tail_ > length_) object().destroy();
        tail_ += speed * time::delta();
    }

    Ray path_;
    float length_, tail_ = 0;
};

}  // namespace

Filter shotFilter(Ref<Object> shooter) {
    // Climbs to the top without stopping at the first body, so the outermost one is ignored, such
    // as the vehicle around a rider. With no body above, the shooter alone is ignored.
    for (Ref<Object> above = shooter; above; above = above->parent()) {
        if (above->get<RigidBody>()) shooter = above;
    }
    return {.layers = solid, .ignore = shooter};
}

void showTracer(Vec3 from, Vec3 to) {
    Object& tracer = Object::create("Tracer", from);
    auto& line = tracer.add<LineRenderer>();
    line.startWidth = 0.012f, line.endWidth = 0.04f;
    line.startColour = rgb(0xffa030, 0.25f), line.endColour = rgb(0xfff2b0);
    tracer.add<Tracer>(from, to);
}

void strike(const Hit& hit, const Damage& damage) {
    // Looks upwards from the collider, since the health may sit on an object above it.
    if (const Ref<Health> health = hit.collider->getInParent<Health>()) health->takeDamage(damage);
}

void explode(Vec3 centre, const Blast& blast, const Damage& damage) {
    std::vector<Ref<Object>> reached;  // each only once, however many colliders it has
    const auto firstTime = [&](Object& object) {
        if (std::ranges::find(reached, Ref(object)) != reached.end()) return false;
        reached.push_back(object);
        return true;
    };
    for (const Ref<Collider>& collider : physics::overlapSphere(centre, blast.radius, shotFilter(damage.attacker))) {
        const Ref<Health> health = collider->getInParent<Health>();
        const Ref<RigidBody> body = collider->body();
        // Something with health is known by that object, and anything else by its body. The order
        // matters: a collider with neither must drop out before `body` is used.
        if ((!health && !body) || !firstTime(health ? health->object() : body->object())) continue;

        // Falls from 1 at the centre to 0.3 at the radius, by the nearest point of the bounds: 3 m
        // away in a 6 m blast gives 0.65.
        const float share =
            lerp(1, edgeShare, distance(collider->bounds().closestPoint(centre), centre) / blast.radius);
        Damage felt = damage;
        felt.amount *= share;
        // The level direction and the upward one weigh the same, so things are thrown at 45
        // degrees.
        felt.push = normalised(normalised(flattened(collider->position() - centre)) + axis::up) * (blast.push * share);
        // Up to 400 kg the mass cancels out and the push is a speed; a body of 1200 kg gains a
        // third of it.
        if (body) body->addForce(felt.push * std::min(body->mass(), heaviestThrown), ForceMode::Impulse);
        if (health) health->takeDamage(felt);
    }
}

void Projectile::onFrame() {
    const Vec3 direction = object().forward();
    const float step = speed * time::delta();
    // Sweeps the whole step before moving, so that a fast projectile cannot skip past something
    // thin between frames.
    if (const auto hit = physics::sphereCast(position(), radius, direction, step, shotFilter(damage.attacker))) {
        // With a blast, the target is left to `explode`, or it would be hurt twice.
        if (blast.radius <= 0) strike(*hit, damage);
        landed(*hit);
        return burst(hit->point, hit->normal);
    }
    object().move(direction * step);
    lifetime -= time::delta();
    // Out of time, a blast still goes off in mid-air, while a plain shot vanishes without an
    // impact.
    if (lifetime <= 0) blast.radius > 0 ? burst(position(), axis::up) : object().destroy();
}

void Projectile::burst(Vec3 point, Vec3 normal) {
    if (blast.radius > 0) explode(point, blast, damage);
    if (impact) impact.create(point, blast.radius > 0 ? Quat() : lookRotation(normal));
    object().destroy();
}

}  // namespace kerb
