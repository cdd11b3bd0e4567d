// The stunt race's ten tracks, and the skies that they hang in.
#pragma once

#include "content/scenes/modes/stunt_deck.h"

namespace kerb {

enum class Hour { Noon, Morning, Sunset, Night };

struct SkyLevel {
    Hour hour;
    DeckColours colours;
    float rivalPace;  // m/s; 0 for no rival
    void (*draw)(TrackPen& pen);
};

/// Metres before a track's end.
inline constexpr float skyFinishSetBack = 70;

const SkyLevel& skyLevel(int level);
StuntTrack skyTrack(int level);

// sky_world.cpp
/// The sea with its islands far below, and clouds all round.
void laySkyWorld(SceneryBuilder& scenery, const TrackLine& line, Hour hour);
/// The sky itself, and balloons that drift about the track.
void addSkyLife(Object& root, const TrackLine& line, Hour hour);

}  // namespace kerb
