// The jump courses: each a run-up, one leap and a deck to land on, on stilts over a town or the desert.
#pragma once

#include "content/scenes/modes/stunt_deck.h"

namespace kerb {

inline constexpr int jumpCourseCount = 3;

StuntTrack jumpTrack(int index);
const StuntTrack::Section& gapOf(const StuntTrack& track);
/// How far along the track its sign calls for the nitro.
float nitroPoint(const StuntTrack& track);
bool jumpsInDesert(int index);
/// Adds the course's meshes, colliders, props and volumes to `root`.
void addJumpCourse(Object& root, int index);

}  // namespace kerb
