#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace kerb {

/// A value drawn evenly between two bounds.
struct Spread {
    float low = 0, high = low;
};

/// Sprites that fly along the object's forward axis. Any field may change at any time.
class ParticleSystem : public EngineComponent {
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

    // These two also reach the systems below this one.
    void play();
    /// Lets the living particles run out.
    void stop();
    void clear();
    void emit(int count);
    /// Emitting, or with particles still alive.
    bool playing() const;
};

}  // namespace kerb
