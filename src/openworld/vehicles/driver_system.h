#pragma once

#include "engine/core/run_state.h"
#include "engine/ui/graphics.h"

namespace kerb {

class AIVehicle;
class VehicleCamera;
class Zavik_Camera;

enum class ControlModeDriverSystem { simple = 1, touch };

/// Owns the buttons for getting in and out, and hands a car from one of its two controllers to the other.
class GameControlDriverSystem : public Component {
public:
    static inline Ref<GameControlDriverSystem> manager;
    /// The player has asked to be in a vehicle.
    static inline RunLocal<bool> driving;

    /// `simple` reads the F key instead of the buttons.
    ControlModeDriverSystem controlModeDriverSystem = ControlModeDriverSystem::simple;
    Ref<Object> getInVehicle, getOutVehicle;  // each has a `Button`
    Sprite getInCarSprite, getInQuadBikeSprite, getInBikeSprite, getOutCarSprite, getOutQuadBikeSprite;
    Ref<Zavik_Camera> zavik_Camera;
    Ref<VehicleCamera> vehicleCamera;
    float drivingTimer = 0;  // seconds until the buttons work again

    void GetInVehicle();
    void GetOutVehicle();
    void CameraSwitch();
    bool asksToGetIn() const;
    bool asksToGetOut() const;
    /// Switches on the controller and the wheels that the vehicle's status calls for.
    void delay(AIVehicle& vehicle);

private:
    void onCreate() override;
    void onStart() override { *driving = false; }
    void onFrame() override;
};

/// Shows the controls that go with the active camera.
class GameUI : public Component {
public:
    struct Panels {
        Ref<Object> vehicleControl, bikeControl;
        Ref<CanvasGroup> playerControl;
    };

    Panels panels;
    Ref<AIVehicle> AIVehicleComponent;
    int gearst = 0;

    /// Takes note of the vehicle that the character stands at.
    void ShowVehicleUI();

private:
    void onFrame() override;
};

}  // namespace kerb
