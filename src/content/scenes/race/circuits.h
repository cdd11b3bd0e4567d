// The three places where races are held.
#pragma once

#include "content/scenery/track/road.h"

namespace kerb {

class Camera;

/// In the order of an event's environment index.
enum class Venue { Desert, Egyptian, Stadium };
inline constexpr int venueCount = 3;
inline constexpr int gridSlots = 8;
/// Metres; every camera of a race sees this far.
inline constexpr float raceViewDistance = 1500;
Camera& addRaceLens(Object& mount, int depth, float fieldOfView);

/// A venue's meshes, made once a run.
struct Circuit {
    TrackLine line;
    Scenery scenery;
    RoadSolids solids;
    MeshPtr crowds;
    Colour livery;  // of the gantry over a start line
};

const Circuit& circuitAt(Venue venue);
/// Made afresh and kept by nothing else, for a model that lasts a moment, such as a photograph's.
Circuit buildCircuit(Venue venue);
/// The venue's line alone, for what needs no more of it than where a place on the track is.
const TrackLine& lineAt(Venue venue);
/// Adds all that is seen of a venue, its sky included, to `root`. Each event lays its own start line.
void addVenue(Object& root, Venue venue, const Circuit& circuit);

/// What each venue's own file provides.
namespace venues {
Circuit desert();
Circuit egyptian();
Circuit stadium();
TrackLine desertLine();
TrackLine egyptianLine();
TrackLine stadiumLine();
// The sky, and whatever else cannot be kept as a mesh.
void dressDesert(Object& root);
void dressEgyptian(Object& root);
void dressStadium(Object& root);
/// A builder whose chunks suit the long views of a circuit.
SceneryBuilder newScenery();
}  // namespace venues

}  // namespace kerb
