// Far things that keep the horizon from being empty. Draw them into `SceneryBuilder::backdrop`.
#pragma once

#include "content/models/mesh_builder.h"
#include "engine/core/random.h"

namespace kerb::backdrops {

struct Slopes {
    Colour foot = rgb(0x6fa653), top = rgb(0x4d8a55);
};

/// One faceted hill, about 100 triangles.
void hill(MeshBuilder& mesh, Vec3 base, float radius, float height, Random& random, Slopes slopes = {});
/// Overlapping hills up to `height` tall, and some 2.5 times that in radius, along a line or round a circle.
void hills(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Random& random, Slopes slopes = {});
void hillRing(MeshBuilder& mesh, Vec3 centre, float radius, float height, Random& random, Slopes slopes = {});
/// A distant town of towers up to `height` tall, along a line.
void skyline(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Random& random);

}  // namespace kerb::backdrops
