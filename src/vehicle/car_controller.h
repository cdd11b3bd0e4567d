#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "vehicle/car_settings.h"

namespace kerb {

class CarWheel;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class Zavik_Light_Mivo;
struct Mesh;

/// What both kinds of drivable car are made of: inputs, engine, gearbox, aids, dents and sounds, each in a
/// source file of its own. It sits beside the car's rigid body. Speeds are km/h, torques N·m at a wheel.
class CarController : public Component {
public:
    enum class WheelType { FWD, RWD, AWD, BIASED };
    enum class IndicatorsOn { Off, Right, Left, All };
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };
    static constexpr int reverseGear = -1;
    static constexpr float fullBoost = 2.5f, burningBoost = 1.5f;  // values of `boostInput`
    static constexpr float fullNoS = 100, emptyNoS = 5, fullTurboBoost = 30;
    static constexpr float lightTouch = 0.1f;  // a pedal or the handbrake counts as used from here on

    virtual CarSettings& ZavikSettings() const = 0;

    // Body
    Ref<RigidBody> rigid;
    Ref<Object> COM;      // a child that marks the centre of mass
    Ref<Object> chassis;  // all that leans on the springs
    float chassisVerticalLean = 10, chassisHorizontalLean = 10;
    float speed = 0;
    bool sleepingRigid = false;  // at rest, so the wheel models need no placing

    // Wheels
    Ref<Object> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
    Ref<CarWheel> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider;
    std::vector<Ref<Object>> ExtraRearWheelsTransform;
    std::vector<Ref<CarWheel>> ExtraRearWheelsCollider;
    bool applyEngineTorqueToExtraRearWheelColliders = true;
    std::vector<Ref<CarWheel>> allWheelColliders;
    WheelType _wheelTypeChoise = WheelType::RWD;
    float biasedWheelTorque = 100;  // the rear axle's percentage under `BIASED`

    // Inputs, as the driver gives them
    bool canControl = true;
    float gasInput = 0, brakeInput = 0, steerInput = 0, clutchInput = 0, handbrakeInput = 0;
    float boostInput = 1;  // multiplies the torque; above 1.5 burns NOS
    bool permanentGas = false;

    // The same, as the wheels get them: the pedals swap in reverse, and a shift or the limiter cuts the gas.
    float throttle() const;
    virtual float braking() const;
    virtual float steering() const { return steerInput; }
    float boost() const;
    /// Metres a second along the car.
    float forwardVelocity() const;

    // Steering
    float steerAngle = 40;  // the full lock at the present speed
    float highspeedsteerAngle = 10, highspeedsteerAngleAtspeed = 80;
    Ref<Object> SteeringWheel;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
    float steeringWheelAngleMultiplier = 3;

    struct SavedSwitch {
        const char* suffix;
        bool& on;
    };
    /// Each kind of car has one steering aid of its own, which is saved with its tuning.
    virtual SavedSwitch steeringSwitch() = 0;

    // Engine
    float engineTorque = 2000, brakeTorque = 5000, maxspeed = 220;
    float minEngineRPM = 1000, maxEngineRPM = 7000, engineInertia = 1;
    bool useRevLimiter = true, useExhaustFlame = true;
    bool engineRunning = false;
    float fuelInput = 0;  // 1 once the engine has caught
    float engineRPM = 0;
    bool cutGas = false;

    virtual void StartEngine();
    virtual void KillEngine();
    void KillOrStartEngine();
    /// True when the wheels get no torque, whatever the pedals say.
    bool OverTorque() const { return speed > maxspeed || !engineRunning; }
    /// Revs the car on the spot, to show off its tyre smoke.
    void PreviewSmokeParticle(bool state);

    // Gearbox
    int totalGears = 6;
    float gearShiftingDelay = 0.35f;      // seconds
    float gearShiftingThreshold = 0.85f;  // of a gear's share of the top speed
    float clutchInertia = 0.25f;          // only kept with the saved tuning
    bool useClutchMarginAtFirstGear = true;
    bool semiAutomaticGear = false;  // a lever chooses between drive, neutral and reverse
    bool autoGenerateGearCurves = true, autoGenerateTargetSpeedsForChangingGear = true;
    std::vector<Curve> engineTorqueCurve;  // a gear's torque factor against wheel speed
    std::vector<float> maxSpeedForGear, targetSpeedForGear;
    int currentGear = 0;
    int direction = 1;  // -1 in reverse
    bool changingGear = false, NGear = false;

    /// Starts a shift to a forward gear, or to `reverseGear`.
    void ChangingGear(int gear);
    void shiftUp();
    void shiftDown() { ChangingGear(currentGear - 1); }

    // Boost
    bool useNOS = false, useTurbo = false;
    float NoS = fullNoS, NoSConsumption = 25;  // the tank, and what a second takes from it
    float turboBoost = 0;                      // 0..30

    // Aids
    bool ABS = false, TCS = false, ESP = false, steeringHelper = true, tractionHelper = true;
    float ABSThreshold = 0.35f, TCSStrength = 1, ESPThreshold = 0.25f, ESPStrength = 0.25f;
    float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.5f, tractionHelperStrength = 0.5f;
    float antiRollFrontHorizontal = 5000, antiRollRearHorizontal = 5000, antiRollVertical = 0;
    bool ABSAct = false, TCSAct = false, ESPAct = false;
    bool overSteering = false, underSteering = false;  // the front axle slides; the rear one does
    float frontSlip = 0, rearSlip = 0;

    // Lights
    std::vector<Ref<Zavik_Light_Mivo>> headLights, brakeLights, reverseLights, indicatorLights;
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;  // the high beams sound the horn too
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0;

    /// Switches those indicators on, or off when they already are.
    void toggleIndicators(IndicatorsOn side) { indicatorsOn = indicatorsOn == side ? IndicatorsOn::Off : side; }

    // Dents
    bool useDamage = true;
    std::vector<Ref<MeshRenderer>> deformableMeshFilters;  // none: every mesh but the wheels
    float minimumCollisionForce = 5;                       // m/s
    float damageRadius = 0.5f, maximumDamage = 0.5f;       // metres
    float damageMultiplier = 1, randomizeVertices = 1;
    int maximumContactSparkle = 5;
    bool repairNow = false, repaired = true;

    // Sounds
    ClipPtr engineStartClip, engineClipOn, engineClipOff, engineClipIdle, hornClip;
    float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f;
    Ref<AudioSource> engineSoundOn, engineSoundOff, engineSoundIdle;
    Ref<AudioSource> reversingSound, windSound, brakeSound, hornSound, crashSound, NOSSound, turboSound, blowSound;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactEnter(const Contact& contact) override;

    // Where the two kinds of car differ.
    virtual void readInputs();
    /// The gas that the car gives by itself.
    virtual float throttleFloor() const { return 0; }
    virtual ClipPtr hornOrSiren() const { return hornClip; }
    virtual void ApplyEngineSound();
    virtual bool isDentedBy(const Contact&) const { return true; }
    virtual void onDented() {}

    /// Neither moving nor asked to.
    bool isAtRest(float steer) const;
    /// Free to move, but hardly moving.
    bool isStuck() const;
    /// Turns the car upright, keeping its heading, and lets it drop.
    void putBackOnWheels();

private:
    // car_controller.cpp
    void collectWheels();
    void collectLights();
    void resetWhenOverturned();
    void turnSteeringWheel();
    void showTelemetry();
    // car_inputs.cpp
    bool pedalsSwapped() const;
    void readKeyboard();
    // car_engine.cpp
    Routine StartEngineDelayed();
    void runEngine();
    void RevLimiter();
    void runTurbo();
    void runNOS();
    // car_gearbox.cpp
    void buildGearTables();
    void runGearbox();
    void runClutch();
    Routine shiftTo(int gear);
    // car_aids.cpp
    void applyAntiRoll();
    void helpSteering();
    void helpTraction();
    void checkESP();
    // car_damage.cpp
    void prepareDamage();
    void LoadOriginalMeshData();
    void DeformMesh(MeshRenderer& panel, const Mesh& original, const Contact& contact, Vec3 push) const;
    void CollisionParticles(Vec3 point);
    void repairDents();
    // car_audio.cpp
    void createSounds();
    void createBoostSounds();
    void playSounds();
    void playReversingSound();
    void playBlowOff();

    float orgSteerAngle = 0, orgMaxSpeed = 0, orgGearShiftingThreshold = 0;
    Quat orgSteeringWheelRot;
    float resetTime = 0;           // seconds spent overturned
    std::optional<Job> cranking_;  // from the turn of the key until the engine catches
    float rawEngineRPM = 0, idleInput = 0;
    float launched = 0;  // 0..1: how long the gas has been down
    bool canGoReverseNow = false;
    float NoSRegenerateTime = 10;  // seconds since the last boost
    float velocityDirection = 0;   // the steer angle that would explain the car's turning
    float oldRotation = 0;         // last step's yaw
    std::vector<std::shared_ptr<Mesh>> originalMeshData;
    std::vector<Ref<ParticleSystem>> contactSparkeList;
    Ref<Object> telemetry_;
};

}  // namespace kerb
