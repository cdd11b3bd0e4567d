// What a wheel takes from the ground: grip, dust and sound.
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_wheel.h"
#include "vehicle/create_audio_source.h"
#include "vehicle/skid_marks.h"

namespace kerb {
namespace {

constexpr float rollingSpeed = 1;  // m/s: any slower, and slip means nothing

/// Lets a curve fall from its full values towards `floor` as `slide` grows from 0 to 1.
void loosen(FrictionCurve& curve, float slide, float floor) {
    // With a floor of 0.5, a slide of 0 gives a peak of 1 that settles at 0.75, and a slide of 0.4
    // gives 0.6 and 0.55. Beyond that both values stop at the floor.
    curve.extremumValue = clamp(1 - slide, floor, 1);
    curve.asymptoteValue = clamp(0.75f - 0.5f * slide, floor, 0.75f);
}

}  // namespace

// onPhysicsStep() takes a set `audioSource` as the sign that this has run, so the source is made
// before the early return for cars without particles.
void CarWheel::createEffects() {
    using Sources = Zavik_CreateAudioSource_Mivo;
    const CarSettings& settings = carController->ZavikSettings();
    Object& car = carController->object();

    if (!settings.dontUseSkidmarks) {
        // The first wheel to find no skidmarks in the scene creates them, and later wheels find
        // and share those.
        skidmarks = findFirst<Zavik_Skidmarks_Mivo>();
        if (!skidmarks && settings.skidmarksManager) {
            skidmarks = settings.skidmarksManager.create({}).get<Zavik_Skidmarks_Mivo>();
        }
    }

    const std::string name = "Skid Sound AudioSource";
    if (settings.useSharedAudioSources) audioSource = Sources::find(car, name);
    if (!audioSource) audioSource = Sources::newLoop(car, name, 5, 50, 0, {});
    // The source hangs on the car, so a wheel that has its own must move it to where the tyre is.
    if (!settings.useSharedAudioSources) audioSource->object().setPosition(position());

    if (settings.dontUseAnyParticleEffects) return;
    const WheelCollider& wheel = wheelCollider();
    // The order of the rows is kept, because raiseDust() picks a particle system by its row
    // number.
    for (const GroundMaterialFrictions& row : ZavikGroundMaterials().frictions) {
        Object& dust = row.groundParticles.createUnder(object());
        // A radius of 0.35 and a suspension distance of 0.2 put the dust 0.21 + 0.1 = 0.31 below
        // the wheel's centre.
        dust.setLocalPosition(axis::down * (wheel.radius * 0.6f + wheel.suspensionDistance / 2));
        allWheelParticles.push_back(dust.get<ParticleSystem>());
    }
    raiseDust({});
}

float CarWheel::sidewaysSlip() const {
    const auto& hit = wheelCollider().groundHit();
    return hit ? hit->sidewaysSlip : 0;
}

float CarWheel::forwardSlip() const {
    const auto& hit = wheelCollider().groundHit();
    return hit ? hit->forwardSlip : 0;
}

bool CarWheel::isSkidding() const {
    return std::ranges::any_of(carController->allWheelColliders,
                               [&](const Ref<CarWheel>& other) { return other->totalSlip > totalSlip; });
}

void CarWheel::measureSlip() {
    wheelSlipAmountSideways = std::abs(sidewaysSlip());
    wheelSlipAmountForward = std::abs(forwardSlip());
    // Forward slip counts half: 0.2 sideways and 0.3 forward make 0.35, which is above
    // `skiddingSlip`.
    totalSlip = wheelSlipAmountSideways + 0.5f * wheelSlipAmountForward;
}

void CarWheel::markGround() {
    // A wheel that slides sideways on a moving car keeps its current mark. Otherwise the strip is
    // ended, so that the next slide does not join on to it.
    if (!skidmarks || (wheelSlipAmountSideways > startSlipValue && carController->rigid->speed() > rollingSpeed))
        return;
    lastSkidmark = SkidMarkRing::noMark;
    if (skidmarks->skidsoundmy) skidmarks->skidsoundmy->pause();
}

void CarWheel::readGround() {
    WheelCollider& wheel = wheelCollider();
    const GroundMaterials& materials = ZavikGroundMaterials();
    const auto& hit = wheel.groundHit();
    // Empty in the air and on a material without a row. Row 0 then lends its damping, slip limit
    // and sound, while the stiffness falls back to the wheel's own, so the table needs at least
    // one row.
    const std::optional<int> listed =
        hit && hit->collider ? materials.rowFor(hit->collider->material.get(), position()) : std::nullopt;
    const GroundMaterialFrictions& ground = materials.frictions.at(listed.value_or(0));

    // The whole curves are written back before shapeFriction(), so what it did on the last step
    // does not build up.
    wheel.forwardFriction = forwardFrictionCurve;
    wheel.sidewaysFriction = sidewaysFrictionCurve;
    wheel.forwardFriction.stiffness = listed ? ground.forwardStiffness : orgForwardStiffness;
    wheel.sidewaysFriction.stiffness =
        (listed ? ground.sidewaysStiffness : orgSidewaysStiffness) * tractionHelpedSidewaysStiffness;
    wheel.dampingRate = ground.damp;
    shapeFriction();

    const bool scrubbing =
        std::max(wheelSlipAmountForward, wheelSlipAmountSideways) > std::max(ground.slip, startSlipValue);
    // `permanentGas` raises dust at the wheels behind the front axle even when nothing slips.
    const bool previewing = carController->permanentGas && !isFront();
    raiseDust(scrubbing || previewing ? std::optional(listed.value_or(0)) : std::nullopt);
    playSkidSound(ground.groundSound);
}

void CarWheel::raiseDust(std::optional<int> row) {
    // An empty row equals no index, so it stops all the particle systems.
    for (int i = 0; i < std::ssize(allWheelParticles); ++i) allWheelParticles[i]->emitting = i == row;
}

void CarWheel::playSkidSound(const ClipPtr& clip) {
    // With one source for the car, the wheel that slips most speaks for it. The comparison is
    // strict, so wheels that tie all go on.
    if (carController->ZavikSettings().useSharedAudioSources && isSkidding()) return;

    AudioSource& sound = *audioSource;
    const bool slipping = totalSlip > startSlipValue;
    // A slip of 0.525 aims at a volume of 0.5. With a step of 0.02 s the volume covers a tenth of
    // the gap each step, and the pitch sinks to 0.9 by the time it arrives.
    const float loudness = slipping && carController->rigid->speed() > rollingSpeed ? totalSlip - startSlipValue : 0;
    sound.volume = lerp(sound.volume, clamp01(loudness), 5 * time::stepLength);
    sound.pitch = 1 - 0.2f * sound.volume;

    // The clip changes only during a slip, so a sound that is fading out keeps its own. The stop
    // lets keepPlaying() start the new clip.
    if (slipping && sound.clip != clip) {
        sound.stop();
        sound.clip = clip;
    }
    keepPlaying(sound, slipping || (sound.playing() && sound.volume > 0.05f));
}

// Works on the collider's curves, which readGround() resets every step, so the effect lasts only
// until then. A sideways speed of 5 gives a slide of 0.25, and 10 gives 1.
void CarWheel::Drift() {
    const float sideways = dot(carController->rigid->velocityAt(position()), object().right());
    const float slide = square(sideways) / 100;
    loosen(wheelCollider().forwardFriction, slide, isFront() ? 0.1f : 0.75f);
    loosen(wheelCollider().sidewaysFriction, slide, isFront() ? 0.5f : 0.45f);
}

}  // namespace kerb
