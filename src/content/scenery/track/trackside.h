// What stands beside and over a race track.
#pragma once

#include "content/scenery/scenery.h"
#include "content/scenery/track/track_line.h"

namespace kerb::trackside {

/// A frame over the track with a lettered board, drawn about the track's middle at the mesh's present frame.
void gantry(MeshBuilder& mesh, float span, std::string_view text, Colour colour);
/// Another board, to hang in front of a gantry's own.
MeshPtr gantryBanner(std::string_view text, Colour colour);
/// The width of a gantry that clears the track's barriers there.
float spanAt(const TrackLine& line, float distance);

/// The line, its gantry with `title` on its board, and the boxes of the grid.
void startLine(SceneryBuilder& scenery, const TrackLine& line, int slots, Colour colour, float distance = 0,
               std::string_view title = "KERBSIDE");
/// Arrows on the outside of every tight bend.
void bendBoards(SceneryBuilder& scenery, const TrackLine& line, Colour colour);
/// Advertisements along the barriers of the straights.
void hoardings(SceneryBuilder& scenery, const TrackLine& line);
/// A row of flags on poles, beyond one edge.
void flags(SceneryBuilder& scenery, const TrackLine& line, float from, float to, float side);

/// Tiers of spectators between a lower and an upper edge, each given from the left as the track sees it.
/// Draw the finished mesh with `crowdMaterial`.
void crowd(MeshBuilder& crowds, Vec3 lowLeft, Vec3 lowRight, Vec3 highLeft, Vec3 highRight);
MaterialPtr crowdMaterial();
/// A roofed stand, 48 m long, that faces the track from one side.
void grandstand(SceneryBuilder& scenery, MeshBuilder& crowds, const TrackLine& line, float distance, float side,
                Colour roof);
/// A row of garages under a glazed gallery, 72 m long.
void pits(SceneryBuilder& scenery, const TrackLine& line, float distance, float side, Colour trim);

}  // namespace kerb::trackside
