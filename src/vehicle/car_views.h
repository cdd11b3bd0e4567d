// Where cameras go on a car.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Camera;
class CarController;

/// Marks the place of the bonnet view.
class Zavik_HoodCamera_Mivo : public Component {
public:
    /// Steadies the marker's own rigid body, where it has one.
    void FixShake() { run(FixShakeDelayed()); }

private:
    void onStart() override { FixShake(); }
    Routine FixShakeDelayed();
};

/// Marks the place of the chase view.
class Zavik_TPSCamera_Mivo : public Component {};

/// Makes the `Camera` beside it a rear-view mirror, which works while the car is being driven.
class Zavik_Mirror_Mivo : public Component {
public:
    void InvertCamera();

private:
    void onFrame() override;

    Ref<Camera> cam;
    Ref<CarController> carController;
};

}  // namespace kerb
