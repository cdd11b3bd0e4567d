#pragma once

#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "openworld/vehicles/open_world_car_settings.h"
#include "vehicle/car_controller.h"

namespace kerb {

class DataHandler;
class MyOpenWorldManager;

/// A car of the city and the races. It stops, reverses and holds any heading; in the city it also has health.
/// Enabling one that is not driven from outside makes it the scene manager's `activePlayerVehicle`.
class Zavik_CarControllerV3 : public CarController {
public:
    /// Raised for the player's car only.
    static inline RunLocal<Event<Zavik_CarControllerV3&, const Contact&>> OnZavikPlayerCollision;
    static inline RunLocal<Event<Zavik_CarControllerV3&>> OnZavikPlayerDestroyed;

    bool externalController = false;  // code writes the inputs, and the player's controls keep off
    bool isPoliceCar = false;         // always driven from outside
    Ref<Object> playerMarker;         // the volume that answers to "Player", shown only while the player drives
    LayerMask damageFilter = LayerMask::all();

    // Sliding and flying
    bool applyCounterSteering = true;
    float counterSteeringFactor = 1;
    bool driftingNow = false;
    float driftAngle = 0;  // as a steering input
    bool INAIR = false, canlandnow = false;

    /// The tuning that changes places with the car's own while the settings ask for drifting.
    struct Handling {
        float highspeedsteerAngle = 26, counterSteeringFactor = 1.3f;
        float steerHelperLinearVelStrength = 0.78f, steerHelperAngularVelStrength = 0.4f;
        bool TCS = false;
    } driftHandling;

    // Fuel and heat
    bool useFuelConsumption = false, useEngineHeat = false;
    float fuelTankCapacity = 62, fuelTank = 62, fuelConsumptionRate = 0.1f;
    float engineHeat = 15, engineCoolingWaterThreshold = 60, engineHeatRate = 1, engineCoolRate = 1;

    // Health
    float CarHealthMax = 150, CarHealthCurrent = 150;
    bool canTakeDamage = true;

    /// The engine's voice in one band of the revs, on and off the gas.
    struct EngineLayer {
        ClipPtr onLoad, offLoad;
    };
    /// `Plain` leaves the engine to `engineClipOn` and `engineClipOff`.
    enum class AudioType { Plain, Layered };
    AudioType audioType = AudioType::Plain;
    std::vector<EngineLayer> engineLayers;  // low to high
    bool autoCreateEngineOffSounds = true;  // a layer with no off-load clip plays its other one softly

    Zavik_Settings_Original& ZavikSettings() const override;
    float braking() const override;
    float steering() const override;
    SavedSwitch steeringSwitch() override { return {"_CounterSteering", applyCounterSteering}; }
    bool isSleeping() const;
    bool inDriftMode() const;

    void KillEngine() override;
    void SetEngine(bool on) { on ? StartEngine() : KillEngine(); }
    void SetCanControl(bool on) { canControl = on; }
    /// Switches the four wheels and their colliders, so that the traffic's own can take over.
    void DisableOrEnableAllWheelColliders(bool on);
    /// Puts a car that is stuck back on its wheels, a little further on with `forward`.
    void ResetCarCustom(bool forward);

    void RepairNowCoin();
    void RepairNowAD();
    void RepairReward();

private:
    // open_world_car.cpp
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onPhysicsStep() override;
    void onContactEnter(const Contact& contact) override;
    void readInputs() override;
    bool isDentedBy(const Contact& contact) const override;
    bool isPlayersCar() const;
    // open_world_car_handling.cpp
    void followBehaviour();
    void measureDrift();
    void burnFuel();
    void heatEngine();
    void handleAir();
    void levelInAir();
    // open_world_car_sound.cpp
    void ApplyEngineSound() override;
    void createLayerSounds();
    // car_health.cpp
    void joinCity();
    void onDented() override;
    void ReactivateCollisionDetection() { canTakeDamage = true; }
    bool keepsHealth() const;
    void showHealth(float health);
    void restoreHealth();
    void saveHealth() const;
    int healthPercentage() const;
    Routine repairAtEndOfFrame();

    Ref<DataHandler> dataHandler;  // only when play began from the menu
    Ref<MyOpenWorldManager> myOpenWorldManager;
    bool inStuntScene_ = false;
    bool driftHandlingOn_ = false;

    struct LayerSounds {
        Ref<AudioSource> onLoad, offLoad;
        float offLoadPower = 1;
    };
    std::vector<LayerSounds> layerSounds_;
};

}  // namespace kerb
