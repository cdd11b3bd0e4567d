// What the jump courses and the sky tracks share: their decks, their volumes and their cars' tuning.
#pragma once

#include "content/scenery/track/road.h"
#include "content/scenery/track/track_pen.h"
#include "race/modes/guided_flight.h"

namespace kerb {

class Camera;

namespace fleet {
struct Vehicle;
}

/// Metres along a stunt track at which its car stands.
inline constexpr float stuntStart = 22;

struct DeckColours {
    Colour surface, trim;
};

/// Draws the decks, with their ramps' chevrons and a buffer at either end.
std::vector<RoadSolids> layDecks(SceneryBuilder& scenery, const StuntTrack& track, DeckColours colours);
void addGantry(SceneryBuilder& scenery, const TrackLine& line, float distance, std::string_view text, Colour colour);

/// A track with its meshes, to keep in `resources::cached`.
struct BuiltTrack {
    StuntTrack track;
    Scenery scenery;
    std::vector<RoadSolids> solids;

    /// The meshes and the colliders, and volumes far below that a car meets only by falling off.
    void addTo(Object& root, float glow) const;
};

/// A trigger box that stands on a pose.
Object& addVolume(Object& parent, std::string tag, const Pose& pose, Vec3 size);
/// The volume that holds a car to the track through a loop.
Object& addLoopGuide(Object& parent, const TrackLine& line, const StuntTrack::Section& loop);
Rails railsAlong(const TrackLine& line, float from, float to);

/// A camera that starts hidden, and is turned towards the player whenever it is shown.
Camera& addWatcher(Object& parent, std::string name, Vec3 position, float fieldOfView);
/// One that sees a loop from the side, since none can follow a car round it.
Object& addLoopCamera(Object& parent, const TrackLine& line, const StuntTrack::Section& loop);

/// Gives a car of the city the pace that every gap is measured for, whatever its row of the fleet.
void tuneForStunts(Object& car, const fleet::Vehicle& vehicle);

}  // namespace kerb
