// Rows of the fleet, fitted out for racing.
#pragma once

#include "content/models/fleet.h"
#include "engine/scene/template.h"

namespace kerb::racers {

/// Where a `DataLoader` finds the player's vehicle: on the city's controllers, or as a racing machine on race
/// tyres, on drift tyres or with an instructor aboard. Only the first holds the motorbikes.
inline constexpr char cityFolder[] = "PlayerVehicles/", trackFolder[] = "TrackVehicles/",
                      driftFolder[] = "DriftVehicles/", schoolFolder[] = "SchoolVehicles/";

/// How fast a racing machine is.
struct Pace {
    float topSpeed;      // km/h
    float acceleration;  // m/s², all the way there
};
/// What keeps level with that vehicle in the city's hands, times `share`.
Pace paceOf(const fleet::Vehicle& vehicle, float share = 1);
/// The `engineTorque` that it has as a racing machine.
float carTorqueOf(const fleet::Vehicle& vehicle);

enum class Tyres { Race, Drift };

/// Makes an empty, sleeping `root` a car or a motorbike of the race's own physics, with its statistics but no driver.
/// `variant` chooses who sits in it.
fleet::Model buildMachine(Object& root, const fleet::Vehicle& vehicle, Pace pace, fleet::Detail detail, int variant = 0,
                          Tyres tyres = Tyres::Race);
/// A machine under an AI driver. Tag a copy "Opponent" to have a bump with it slow time.
Template opponent(const fleet::Vehicle& vehicle, Pace pace, int variant = 0);

// Each makes `root` the player's racer, tagged "Player", with a `Player_Script` and with the children that
// `Pelto::vehicleChild` lists.
/// On the city's controller for its kind.
fleet::Model buildCityPlayer(Object& root, const fleet::Vehicle& vehicle);
fleet::Model buildTrackPlayer(Object& root, const fleet::Vehicle& vehicle, Tyres tyres);

/// The tag over an opponent, and a racer's mark on the minimap, `size` metres across.
Template nameTag();
Template pointer(bool player, float size);

/// Registers the player's vehicles in every folder, and the opponents' names.
void addAssets();

}  // namespace kerb::racers
