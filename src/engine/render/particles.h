#pragma once

#include <optional>

#include "engine/render/sprite_source.h"

namespace kerb {

/// A value drawn evenly between two bounds.
struct Spread {
    float low = 0, high = low;
};

/// Sprites that fly along the object's forward axis. Any field may change at any time.
/// The object's scale applies to their size and speed. They are moved only when drawn, by a closed formula.
class ParticleSystem : public SpriteSource {
public:
    bool playOnEnable = true;
    bool looping = true;
    float duration = 1;  // seconds of emission when not looping
    bool emitting = true;
    float rate = 10;  // a second
    int burst = 0;    // at once, when it starts playing
    int maxParticles = 200;
    bool destroyWhenDone = false;  // takes its object with it

    float coneAngle = 15;                            // from the axis; 180 is every direction
    Vec3 area;                                       // size of the box they are born in
    MeshPtr surface;                                 // or born on this mesh, flying along its normals
    Spread lifetime{1}, speed{1}, size{0.5f}, spin;  // seconds, m/s, metres, degrees a second
    float growth = 1;                                // size at death over size at birth
    float gravity = 0;                               // share of the real one
    float drag = 0;                                  // per second
    float stretch = 0;                               // seconds of travel that a sprite is drawn along: sparks, rain
    bool followsObject = false;                      // or is left behind in the world
    Colour startColour, endColour = colours::white.withAlpha(0);
    TexturePtr texture;  // none: a soft puff
    Blend blend = Blend::Alpha;
    bool lit = true;  // alpha-blended sprites darken with the scene, unless they shine themselves

    // These two also reach the systems below this one.
    void play();
    /// Lets the living particles run out.
    void stop();
    void clear();
    void emit(int count);
    /// Moves the particles that were left in the world, for when the whole world is moved.
    void shift(Vec3 offset);
    /// Emitting, or with particles still alive.
    bool playing() const;
    int particleCount() const;

    Bounds bounds() const override;
    Material look() const override;
    void addTriangles(Mesh& mesh, const Pose& eye) const override;

private:
    /// As it was born.
    struct Particle {
        Vec3 position, velocity;  // in the object's frame when it follows the object
        double bornAt;
        float lifetime, size, angle, spin;
    };

    struct Motion {
        Vec3 position, velocity;
    };

    void onEnable() override;
    void onLateFrame() override;
    void begin();
    /// Spreads the births over the last `period` seconds and the way that the object went in them.
    void spawn(int count, float period);
    bool alive(const Particle& particle) const { return clock_ < particle.bornAt + particle.lifetime; }
    Motion motionOf(const Particle& particle) const;

    std::vector<Particle> particles_;  // the dead are cleared out only when room is needed
    double clock_ = 0, beganAt_ = 0, lastDeath_ = 0;
    float owed_ = 0;  // the part of a particle that the rate has yet to deliver
    std::optional<Vec3> lastPosition_;
    bool running_ = false, burstDue_ = false, played_ = false;
};

}  // namespace kerb
