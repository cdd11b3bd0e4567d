#pragma once

#include "content/models/mesh_builder.h"
#include "content/scenery/track/track_line.h"
#include "engine/core/random.h"

namespace kerb {

/// The open ground round a track: level with it close by, and in its own shape further off. It is only seen.
class Landscape {
public:
    using Relief = std::function<float(Vec3 place)>;

    /// `dig` lowers the ground wherever it lies, even beside the track.
    Landscape(const TrackLine& line, const Relief& relief, const Relief& dig = {});

    /// The point of the ground at, above or below `place`.
    Vec3 ground(Vec3 place) const;
    /// In facets of between the two colours, running out into a plain that reaches the horizon.
    void draw(MeshBuilder& mesh, Colour low, Colour high) const;
    /// Points of the ground, between `nearest` and `furthest` metres from the track's edge.
    std::vector<Vec3> scatter(int count, float nearest, float furthest, Random& random) const;

private:
    Vec3 corner(int column, int row) const;

    const TrackLine& line_;
    Vec3 origin_;
    int columns_, rows_;  // of corners
    std::vector<float> heights_;
};

}  // namespace kerb
