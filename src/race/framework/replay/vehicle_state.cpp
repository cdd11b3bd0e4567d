/*
 * Captures a vehicle's motion, driver inputs and chassis rotation as one value, and writes such a
 * value back to a vehicle. The two functions mirror each other, so a field added to one needs its
 * line in the other.
 */
#include "race/framework/replay/vehicle_state.h"

#include "engine/physics/rigid_body.h"
#include "race/framework/driving/race_vehicle.h"

namespace kerb::Pelto {
namespace {

constexpr float longestMove = 10;  // metres; anything further is a cut, not travel

}  // namespace

VehicleState VehicleState::of(const RaceVehicle& vehicle) {
    const RigidBody& body = *vehicle.get<RigidBody>();
    return {.Position = vehicle.position(),
            .Rotation = vehicle.rotation(),
            .Velocity = body.velocity(),
            .AngularVelocity = body.angularVelocity(),
            .Throttle = vehicle.motorInput,
            .Brake = vehicle.brakeInput,
            .Handbrake = vehicle.handbrakeInput,
            .Steer = vehicle.steerInput,
            .chassisRot = vehicle.chassis ? vehicle.chassis->localRotation() : Quat()};
}

void VehicleState::SetVehicleStateFromReplayFrame(RaceVehicle& vehicle, bool normalSpeed) const {
    RigidBody& body = *vehicle.get<RigidBody>();
    body.setKinematic(!normalSpeed);
    // A step under 10 metres at normal speed goes through the physics body; a longer one, or any
    // other playback speed, sets the pose outright. So 2 metres is moved, and 40 metres is placed.
    if (normalSpeed && distance(vehicle.position(), Position) < longestMove) {
        body.moveTo(Position);
        body.turnTo(Rotation);
    } else {
        vehicle.object().setPose({Position, Rotation});
    }
    body.setVelocity(Velocity);
    body.setAngularVelocity(AngularVelocity);

    vehicle.playingBack = true;
    vehicle.motorInput = Throttle;
    vehicle.brakeInput = Brake;
    vehicle.handbrakeInput = Handbrake;
    vehicle.steerInput = Steer;
    // A vehicle without a chassis was recorded with a default rotation, which is ignored here.
    if (vehicle.chassis) vehicle.chassis->setLocalRotation(chassisRot);
}

}  // namespace kerb::Pelto
