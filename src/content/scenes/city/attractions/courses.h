// Where the side missions run, and what they look like.
#pragma once

#include "engine/render/mesh.h"
#include "openworld/managers/open_world_manager.h"

namespace kerb::city {

struct Course {
    static constexpr float pitch = 2;  // metres between the poses of a centre line

    MissionType kind;
    std::string name;
    float width, bendRadius;  // metres
    int checkpoints;
    float fuel;  // seconds
    std::vector<Vec3> corners;

    /// Along the middle of the surface, with the corners rounded.
    std::vector<Pose> centreLine() const;
    /// Indices into that line: the start, each checkpoint and the finish.
    std::vector<int> stages() const;
    /// A parking lane narrows to its bay.
    float halfWidthAt(int index, int count) const;
};

/// Three of each kind, the easiest first.
const std::vector<Course>& courses();

/// What stands along a course: cones, a deck on legs, or boards at the bends.
MeshPtr courseMesh(const Course& course);
/// The colliders of its legs, posts and barriers. Cones only mark the crash zones.
void addCourseSolids(Object& parent, const Course& course);
/// What the wheels of a trial run on.
MeshPtr deckMesh(const Course& course);
/// A strip along the centre line. A texture's v rises by one for every `repeat` metres of it.
MeshPtr ribbonMesh(const Course& course, float width, float lift, float repeat = 1);
MeshPtr checkpointMesh(float width);
/// The colliders of a checkpoint's or a finish's posts.
void addGatePosts(Object& gate, float width);
/// A chequered gate, or for parking the bay.
MeshPtr finishMesh(const Course& course);
/// A view of the course in the city, for its offer.
Sprite pictureOf(const Course& course);

}  // namespace kerb::city
