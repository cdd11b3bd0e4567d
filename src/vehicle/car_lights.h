#pragma once

#include "engine/scene/component.h"

namespace kerb {

class AudioSource;
class CarController;
class Light;
class MeshRenderer;
class Projector;
class TrailRenderer;

/// Fades the `Light` beside it as its car asks, with the spot that it throws and the trail that it leaves.
class Zavik_Light_Mivo : public Component {
public:
    enum class LightType { HeadLight, BrakeLight, ReverseLight, Indicator };

    LightType lightType;
    float inertia = 1;  // higher fades faster

    explicit Zavik_Light_Mivo(LightType type = LightType::HeadLight) : lightType(type) {}

private:
    void onStart() override;
    void onFrame() override;
    void createProjector();
    void throwSpot();
    float headlight();
    float indicator();
    /// In the car's frame.
    Vec3 placeOnCar() const;

    Ref<CarController> carController;
    Ref<Light> _light;
    Ref<Projector> projector;
    Ref<TrailRenderer> trailRenderer;
    Ref<AudioSource> indicatorSound;
};

/// Makes a lens glow with the `Light` beside it.
class Zavik_LightEmission_Mivo : public Component {
public:
    Ref<MeshRenderer> lightRenderer;
    bool noTexture = false;  // the lens has no colour of its own, and glows red

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    Ref<Light> sharedLight;
};

}  // namespace kerb
