// Small things that hang on a car and follow its state.
#pragma once

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace kerb {

class Animator;
class AudioSource;
class CarController;
class Light;
class ParticleSystem;
class RigidBody;
class WheelCollider;

/// Smoke from the `ParticleSystem` beside it, and flames on a backfire or a boost.
class Zavik_Exhaust_Mivo : public Component {
public:
    Ref<ParticleSystem> flame;
    Colour flameColor = colours::red, boostFlameColor = colours::blue;
    float smokeScale = 1;  // metres to a unit of the smoke's size
    bool previewFlames = false;

private:
    void onStart() override;
    void onFrame() override;
    void smoke();
    bool flaming();
    void showFlame(bool on);

    Ref<CarController> carController;
    Ref<ParticleSystem> particle;
    Ref<Light> flameLight;
    Ref<AudioSource> flameSource;
    float flameTime = 0;  // seconds of backfire since the gas was last down
};

/// Leans its object, the car's body: on a sprung joint, or else by the car's turning.
class Zavik_Chassis_Mivo : public Component {
private:
    void onStart() override;
    void onEnable() override;
    void onPhysicsStep() override;
    void createJoint();

    Ref<CarController> carController;
    Ref<RigidBody> mainRigid, jointBody_;
    float verticalLean = 0, horizontalLean = 0;
};

/// Tells the driver's animator what the car beside it is doing.
class Zavik_CharacterController_Mivo : public Component {
public:
    Ref<Animator> animator;  // none: the first below
    std::string driverSteeringParameter, driverShiftingGearParameter, driverDangerParameter, driverReversingParameter;

private:
    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

    Ref<CarController> carController;
    float steerInput = 0, impactInput = 0, gearInput = 0;
    bool reversing = false;
};

/// Swings its object with a wheel's travel.
class Zavik_SuspensionArm_Mivo : public Component {
public:
    enum class Axis { X, Y, Z };

    Ref<WheelCollider> wheelcollider;
    Axis axis = Axis::X;
    float offsetAngle = 30;
    float angleFactor = 150;  // degrees a metre

    float GetSuspensionDistance() const;

private:
    void onStart() override;
    void onFrame() override;

    Quat orgRot;
    float totalSuspensionDistance = 0;
};

/// Keeps its object, a model, on a wheel that has no `CarWheel` to do that.
class WheelFollower : public Component {
public:
    explicit WheelFollower(Ref<WheelCollider> wheel) : wheel_(wheel) {}

private:
    void onLateFrame() override;

    Ref<WheelCollider> wheel_;
};

/// Keeps a blob shadow flat on the ground and in line with the car above it.
class Zavik_ShadowRotConst_Mivo : public Component {
private:
    void onStart() override;
    void onFrame() override;

    Ref<Object> root;
};

/// A trailer below the car that tows it, beside a rigid body and a joint of its own. Its wheels help to push.
class Zavik_TruckTrailer_Mivo : public Component {
public:
    Ref<Object> COM;
    std::vector<Ref<WheelCollider>> wheelColliders;

private:
    void onStart() override;
    void onPhysicsStep() override;

    Ref<CarController> carController;
    std::vector<Ref<WheelCollider>> leftWheelColliders, rightWheelColliders;
    float antiRoll = 0;
};

/// The box round all the meshes at and below an object.
struct Zavik_GetBounds_Mivo {
    static Bounds GetBounds(const Object& object);
    /// The origin when there are none.
    static Vec3 GetBoundsCenter(const Object& object);
    /// Half of its longest side.
    static float MaxBoundsExtent(const Object& object);
};

/// Switches a body's interpolation off for a step, which drops any stale pose that it was blending from.
Routine restartInterpolation(Ref<RigidBody> body);

}  // namespace kerb
