#pragma once

#include "engine/audio/audio_source.h"
#include "engine/input/key.h"
#include "engine/scene/template.h"

namespace kerb {

/// What every car of one kind shares. Changes last for the run.
struct CarSettings {
    /// Who writes the inputs: the car from the keys, the touch controls, or neither.
    enum class ControllerType { Keyboard, Mobile, Custom };
    enum class Units { KMH, MPH };
    enum class UIType { UI, NGUI, None };

    float maxAngularVelocity = 6;  // radians a second
    bool useAutomaticGear = true;
    bool runEngineAtAwake = true;
    bool autoReverse = true;  // the brake pedal selects reverse without being let go first
    bool autoReset = true;    // an overturned car is put back on its wheels

    // Controls
    ControllerType controllerType = ControllerType::Keyboard;
    std::string verticalInput = "Vertical", horizontalInput = "Horizontal";
    Key handbrakeKB = Key::Space, boostKB = Key::F, startEngineKB = Key::I;
    Key lowBeamHeadlightsKB = Key::L, highBeamHeadlightsKB = Key::K;
    Key rightIndicatorKB = Key::E, leftIndicatorKB = Key::Q, hazardIndicatorKB = Key::Z;
    Key shiftGearUp = Key::LeftShift, shiftGearDown = Key::LeftControl, NGear = Key::N;
    Key changeCameraKB = Key::C;
    float UIButtonSensitivity = 3, UIButtonGravity = 5;  // a touch button's rise and fall, per second
    float gyroSensitivity = 2;

    // Read-outs
    Units units = Units::KMH;
    UIType uiType = UIType::UI;
    bool useTelemetry = false;
    Template telemetryOverlay;

    // Effects
    bool useLightsAsVertexLights = true;  // lamps glow and throw their spots, but light nothing
    bool useLightProjectorForLightingEffect = false;
    bool dontUseAnyParticleEffects = false, dontUseChassisJoint = false, dontUseSkidmarks = false;
    Template contactParticles, chassisJoint, skidmarksManager, projector;

    // Sounds
    std::vector<ClipPtr> gearShiftingClips, crashClips, blowoutClip, exhaustFlameClips;
    ClipPtr reversingClip, windClip, brakeClip, indicatorClip, NOSClip, turboClip;
    bool useSharedAudioSources = true;  // one skid sound a car, not one a wheel
    float maxGearShiftingSoundVolume = 0.25f, maxCrashSoundVolume = 1;
    float maxWindSoundVolume = 0.1f, maxBrakeSoundVolume = 0.1f;
};

/// The settings of the highway's cars.
struct CustomZavikSettings : CarSettings {
    /// `Quellon` gives every car the highway's grip and aids; `Custom` keeps each car's own.
    enum class BehaviorType { Quellon, Custom };

    static constexpr char path[] = "ZavikAssets/Zavik_Settings_Mivo";
    /// Null when there is no such asset.
    static std::shared_ptr<CustomZavikSettings> _Instance();

    BehaviorType behaviorType = BehaviorType::Quellon;
    bool useAccelerometerForSteering = false, useSteeringWheelForSteering = false;
};

}  // namespace kerb
