/*
 * Turns what the car is doing into animation parameters for its driver: steering, looking back,
 * changing gear and flinching from a crash. A contact only raises a level, which the frame update
 * then lets fall and compares with a threshold.
 */
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_controller.h"

namespace kerb {

void Zavik_CharacterController_Mivo::onStart() {
    carController = get<CarController>();
    if (!animator) animator = getInChildren<Animator>();
}

void Zavik_CharacterController_Mivo::onFrame() {
    constexpr float responseRate = 5;  // per second
    const float change = responseRate * time::delta();
    steerInput = lerp(steerInput, carController->steerInput, change);
    // Falling by 5 a second from 1, the level stays above 0.5 for about 0.1 s, which is how long a
    // knock shows. The gear level does the same once a shift has ended.
    impactInput = clamp01(impactInput - change);
    gearInput = carController->changingGear ? 1 : clamp01(gearInput - change);

    // He looks back from 2 m/s in reverse, and forward again below 1.
    const float directionInput = carController->forwardVelocity();
    if (directionInput <= -2) reversing = true;
    if (directionInput > -1) reversing = false;

    animator->setBool(driverReversingParameter, reversing);
    animator->setBool(driverDangerParameter, impactInput > 0.5f);
    animator->setBool(driverShiftingGearParameter, gearInput > 0.5f);
    animator->setFloat(driverSteeringParameter, steerInput);
}

void Zavik_CharacterController_Mivo::onContactEnter(const Contact& contact) {
    constexpr float startlingSpeed = 2.5f;  // m/s
    if (length(contact.relativeVelocity) >= startlingSpeed) impactInput = 1;
}

}  // namespace kerb
