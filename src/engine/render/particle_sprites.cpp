// Where particles go and how they look. None of this runs unless they are drawn.
#include "engine/render/particles.h"
#include "engine/scene/resources.h"

namespace kerb {
namespace {

constexpr float fallAcceleration = 9.81f;
constexpr float slightestDrag = 0.01f;  // per second; stands in for none, which the formula cannot divide by
constexpr float fadeInShare = 0.1f;     // of a growing puff's life
constexpr float forwardShare = 0.3f;    // of a sprite's size
// A sprite fades out as the camera nears it, between these multiples of its size: it would blind the player,
// and a few that fill the screen cost more than all the rest of the picture.
constexpr float goneWithin = 0.9f, wholeBeyond = 2.2f;

TexturePtr softPuff() {
    return resources::cached("Particles/Soft puff", [] {
        return paintTexture(32, 32, [](Vec2 uv) {
            return colours::white.withAlpha(smoothStep(1, 0, distance(uv, Vec2(0.5f)) * 2.05f));
        });
    });
}

}  // namespace

ParticleSystem::Motion ParticleSystem::motionOf(const Particle& particle) const {
    const Pose frame = followsObject ? object().pose() : Pose();
    // Under drag the velocity closes on the terminal one exponentially.
    const float age = float(clock_ - particle.bornAt), rate = std::max(drag, slightestDrag);
    const float closed = -std::expm1(-rate * age);
    const Vec3 terminal = axis::down * (gravity * fallAcceleration / rate);
    const Vec3 excess = frame.rotation * particle.velocity - terminal;
    return {frame.toWorld(particle.position) + terminal * age + excess * (closed / rate),
            terminal + excess * (1 - closed)};
}

Bounds ParticleSystem::bounds() const {
    Bounds bounds;
    if (clock_ >= lastDeath_) return bounds;
    for (const Particle& particle : particles_) {
        if (alive(particle))
            bounds.include(Bounds::around(motionOf(particle).position, Vec3(particle.size * std::max(growth, 1.f))));
    }
    return bounds;
}

Material ParticleSystem::look() const {
    return {.texture = texture ? texture : softPuff(), .blend = blend, .lit = lit && blend != Blend::Additive};
}

void ParticleSystem::addTriangles(Mesh& mesh, const Pose& eye) const {
    const Vec3 eyeRight = eye.rotation * axis::right, eyeUp = eye.rotation * axis::up;
    for (const Particle& particle : particles_) {
        if (!alive(particle)) continue;
        const auto [centre, velocity] = motionOf(particle);
        const float age = float(clock_ - particle.bornAt), progress = age / particle.lifetime;
        // Puffs swell fastest at first, and flames dwindle fastest at the last.
        const float width = particle.size * lerp(1, growth, growth > 1 ? 1 - square(1 - progress) : square(progress));

        Colour colour = lerp(startColour, endColour, progress);
        colour.a *= inverseLerp(goneWithin * width, wholeBeyond * width, distance(centre, eye.position));
        if (growth > 1 && lit && blend == Blend::Alpha) colour.a *= clamp01(progress / fadeInShare);
        if (colour.a < 0.01f) continue;

        const float angle = radians(particle.angle + particle.spin * age);
        Vec3 across = (eyeRight * std::cos(angle) + eyeUp * std::sin(angle)) * (width / 2);
        Vec3 along = (eyeUp * std::cos(angle) - eyeRight * std::sin(angle)) * (width / 2);
        if (const Vec3 sight = normalised(centre - eye.position), side = normalised(cross(velocity, sight));
            stretch > 0 && side != Vec3(0)) {
            across = side * (width / 2);
            along = (cross(sight, side) * width + velocity * stretch) / 2.f;
        }

        // Brought forward along the line of sight, a puff looks the same but cuts less into the ground beneath it.
        const float nearer = 1 - forwardShare * width / distance(centre, eye.position);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec3 point = centre + across * corner.x + along * corner.y;
            mesh.vertices.push_back({lerp(eye.position, point, nearer), axis::up, corner / 2.f + 0.5f, colour});
        }
        joinRungs(mesh, mesh.vertices.size() - 4);
    }
}

}  // namespace kerb
