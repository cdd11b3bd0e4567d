// A motorbike's nitro, dust and engine note.
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"
#include "openworld/vehicles/bike_control.h"

namespace kerb {
namespace {

constexpr float nitroFromSpeed = 50;
constexpr float drainRate = 10, refillRate = 5;  // of 100, a second
constexpr float recoveredTank = 20;
constexpr float flameRate = 50;  // particles a second

void easeVolume(AudioSource& source, float volume, float share) { source.volume = lerp(source.volume, volume, share); }

}  // namespace

void BikeControl::onShift(bool up) {
    bikeSounds.switchGear->play();
    // Holds `pulling` false in `soundEngine` for about ten steps, so that the high engine sound
    // dips on the way up through the gears.
    if (up) shiftTime = 1;
}

void BikeControl::burnNitro() {
    const float delta = time::delta();
    const bool possible = currentGear >= 2 && speed > nitroFromSpeed && shifmotor;
    shifting = shift && possible;
    if (shifting) {
        // Running dry clears this, and `possible` then stays false until the tank is above 20.
        // Otherwise a held button would burn each small refill at once. With two calls a step, a
        // full tank lasts about 5 seconds and the recovery takes about 2.
        shifmotor = powerShift > 0;
        powerShift = moveTowards(powerShift, 0, drainRate * delta);
    } else {
        shifmotor |= powerShift > recoveredTank;
        powerShift = moveTowards(powerShift, 100, refillRate * delta);
    }

    AudioSource& roar = *bikeSounds.nitro;
    // Free nitro needs no button and does not drain the tank, since only `shifting` does. It
    // raises no wheelie for the same reason.
    const bool open = shifting || (isNos && possible), burning = open && powerShift > 0;
    // The fade-out is linear so that it reaches exactly 0, which the test below needs to stop the
    // sound; easing would only come near it.
    roar.volume = open ? lerp(roar.volume, 1, 10 * delta) : moveTowards(roar.volume, 0, 2 * delta);
    if (open && !roar.playing()) roar.play();
    if (roar.volume == 0) roar.stop();

    curTorque = burning ? bikeSetting.shiftPower : bikeSetting.bikePower;
    for (const Ref<ParticleSystem>& flame : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2}) {
        if (flame) flame->rate = moveTowards(flame->rate, burning ? flameRate : 0, flameRate * 5 * delta);
    }
}

void BikeControl::touchGround(WheelComponent& wheel, bool rear) {
    const auto& hit = wheel.collider->groundHit();
    // During a wheelie the front wheel counts as off the ground, whatever its collider touches.
    grounded = hit && (rear || Wheelie == 0);
    if (!grounded) {
        wheel.dust.settle();
        // The extra drag and the downward push are for a bike with both wheels in the air.
        if (wheels.front().collider->grounded() || wheels.back().collider->grounded()) return;
        myRigidbody->angularDrag = 1;
        myRigidbody->addForce(axis::down * airborneForce);
        return;
    }

    const float slide = std::abs(hit->sidewaysSlip);
    wheel.dust.provide(bikeParticles.brakeParticlePrefab, object(), hit->point);
    const bool dusty = wheel.dust.touch(*hit, bikeSetting.hitGround, (brake || slide > 0.5f) && speed > 1);
    if (dusty && speed > 5 && !brake) {
        wheel.dust.raise(0.5f);
    } else if (!(brake || slide > 0.6f) || speed <= 1) {
        wheel.dust.settle();
    } else if (rear || accel < 0) {
        // Half strength at a speed of 30, full from 60.
        wheel.dust.raise(clamp01(speed / 60));
    }
}

void BikeControl::soundEngine() {
    AudioSource &idle = *bikeSounds.IdleEngine, &low = *bikeSounds.LowEngine, &high = *bikeSounds.HighEngine;
    Pitch = clamp(revs() + 1.2f, 1, 10);
    shiftTime = moveTowards(shiftTime, 0, 0.1f);
    if (Pitch == 1 || currentGear == 0) {
        easeVolume(idle, 0.2f, 0.1f);
        easeVolume(low, 0.5f, 0.1f);
        easeVolume(high, 0, 0.1f);
        return;
    }
    // Pulling means that the pitch has risen since the last step or the throttle is open;
    // `PitchDelay` holds that last pitch.
    const bool pulling = (Pitch > PitchDelay || accel > 0) && shiftTime == 0;
    // Fades as the revs climb: 0.6 at a pitch of 1.2, silent from 1.8.
    easeVolume(idle, std::max(1.8f - Pitch, 0.f), 0.1f);
    easeVolume(low, pulling ? 0 : 1, 0.2f);
    easeVolume(high, pulling ? 0.5f : 0, 0.2f);
    low.pitch = high.pitch = PitchDelay = Pitch;
}

}  // namespace kerb
