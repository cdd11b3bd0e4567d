#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "kits/character/health.h"

namespace kerb {

/// What stops a shot: anything solid but the shooter and whatever the shooter rides in.
Filter shotFilter(Ref<Object> shooter);

struct Blast {
    float radius = 0;
    float push = 9;  // m/s given to what stands at its centre
};

/// Hurts and throws everything within the blast, less towards its edge.
void explode(Vec3 centre, const Blast& blast, const Damage& damage);
/// Hurts whatever a shot has hit, if that can be hurt.
void strike(const Hit& hit, const Damage& damage);
/// A streak of light that flies from one point to another.
void showTracer(Vec3 from, Vec3 to);

/// Flies along its object's forward axis until it hits something or its time is up.
class Projectile : public Component {
public:
    float speed = 45;
    float lifetime = 4;  // seconds
    float radius = 0.15f;
    Damage damage;  // it passes through the attacker
    Blast blast;    // without one, it hurts only what it hits
    Template impact;
    Event<const Hit&> landed;

private:
    void onFrame() override;
    void burst(Vec3 point, Vec3 normal);
};

}  // namespace kerb
