// Named spots and areas of the city, for whatever is set down in it. Poses stand on the ground.
#pragma once

#include "content/scenes/city/city_plan.h"

namespace kerb::city::sites {

inline Pose spot(float x, float z, float yaw = 0) { return {onGround({x, z}), euler(0, yaw, 0)}; }

// The player's house, which looks north across the park to the towers.
inline const Pose playerStart = spot(-139.5f, -226, 24);
inline const Pose carStart = spot(-133.5f, -220.5f), bikeStart = spot(-140.5f, -219.5f);
inline constexpr Rect homeDrive{{-144, -236}, {-129, -213}};
inline const Pose houseDoor = spot(-155, -227, 180);  // outside, facing in
inline constexpr Bounds houseInterior{{-166, 0, -242}, {-148, 3.8f, -230}};
inline const Pose helipad = spot(-132, -268), quadStand = spot(-131.5f, -231);
inline const Pose truckStand = spot(321, -255);  // on the quay, with room for its trailer
/// Motorbikes that anyone may take: by the plaza, the police station and the stunt ground.
inline const Pose bikeStands[] = {spot(26, 17, 90), spot(128, 18, 180), spot(122, -122, 270)};

// The police station faces south. The cell is in its north-east corner.
inline const Pose policeDoor = spot(150, 48);  // outside, facing in
inline constexpr Bounds policeInterior{{135, 0, 51}, {165, 4.4f, 71}};
inline const Pose policeDesk = spot(150, 60);     // its top is 1.05 m up
inline const Pose officeDesk = spot(139, 67.5f);  // its top is 0.8 m up
inline const Pose cellDoor = spot(159.5f, 64);    // the middle of an empty opening in the bars, facing in
inline constexpr Vec2 cellDoorSize{2, 2.6f};
inline const Pose cell = spot(161, 68, 180);
inline const Pose policeYard = spot(150, 30, 180);  // clear ground before the door

// Level ground with nothing on it, each open to a street.
inline constexpr Rect stuntGround{{119, -181}, {281, -119}};
inline constexpr Rect gangYard{{226, 26}, {266, 66}};      // its gate is on the west
inline constexpr Rect truckDepot{{219, 219}, {281, 258}};  // its gate is on the south
inline constexpr Rect dockYard{{238, -287}, {262, -213}};  // an aisle between containers, open at both ends
inline constexpr Rect plazaSouth{{22, 15}, {78, 36}};
inline constexpr Rect parkLawn{{-176, -178}, {-122, -156}};
inline constexpr Rect beach{{-300, -342}, {190, -328}};
inline constexpr Rect quay{{315, -290}, {328, 290}};

// Vehicles that the stories stand in the yards. Paths go round their places, taken or not.
inline const Pose gunTrucks[] = {spot(239.6f, 251, 180), spot(250, 251, 180), spot(260.4f, 251, 180)};
inline const Pose gangCars[] = {spot(256, 52.5f, 192), spot(257, 39, 282)};

inline constexpr Rect pond{{-89, -166}, {-35, -134}};  // ankle deep; paths go round it

/// Each has rows of bays, with aisles that run east and west.
inline constexpr Rect townCarPark{{115, -85}, {185, -15}}, marketCarPark{{115, -285}, {185, -247}};
inline constexpr Vec2 baySize{3.2f, 5.5f};
/// Facing into the bay.
std::vector<Pose> baysOf(const Rect& carPark);
std::vector<Pose> policeBays();

}  // namespace kerb::city::sites
