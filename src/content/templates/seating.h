// Puts people in the fleet's vehicles.
#pragma once

#include "content/models/fleet.h"
#include "content/models/people/people.h"

namespace kerb::seating {

enum class Seat { Driver, Passenger };

/// Where the root of a seated person goes, in the model's frame: below the hips, as moves.h says.
Vec3 rootPoint(const fleet::Model& model, fleet::Kind kind, Seat seat = Seat::Driver);

/// The same for someone who sits on the sill of the driver's window.
Vec3 windowPoint(const fleet::Model& model);

/// Where someone stands, facing +z, to open the driver's door or to mount from the left.
Vec3 doorPoint(const fleet::Model& model);

/// Goals for the driver's limbs. The hands' turn with the wheel or the bars.
struct Holds {
    Ref<Object> leftHand, rightHand, leftFoot, rightFoot;
};
Holds addHolds(const fleet::Model& model, fleet::Kind kind);

/// Seats a person in a new child of the model's body, named "Driver" or "Passenger". A driver's limbs hold the
/// controls.
Animator& seat(const fleet::Model& model, fleet::Kind kind, const people::Look& look, Seat seat = Seat::Driver);

/// The companion on the passenger's seat, to be shown while he rides along.
Object& addHiddenCompanion(const fleet::Model& model, fleet::Kind kind);

/// Builds, on `root`, a traffic driver who can get out and run: seated by the pose alone, with the root at `rootPoint`,
/// and with a capsule tagged "CarDriver" that is a trigger and a disabled navigation agent.
Animator& buildDriver(Object& root, const people::Look& look);

}  // namespace kerb::seating
