#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace kerb {

/// A control point. The track is drawn towards it and does not pass through it, which keeps every bend smooth.
struct TrackPoint {
    Vec3 position;
    float width = 15;
    float bank = 0;      // degrees; positive dips the right edge, as a right-hand bend wants
    Vec3 up = axis::up;  // only a loop or a wall needs another
};

/// The middle of a track, measured in metres from its start.
class TrackLine {
public:
    enum class Ends { Joined, Open };

    /// An open track begins and ends exactly on its first and last points.
    explicit TrackLine(const std::vector<TrackPoint>& points, Ends ends = Ends::Joined);

    float length() const { return length_; }
    bool joined() const { return joined_; }
    const Bounds& bounds() const { return bounds_; }

    /// Facing along the track, `across` to the right of its middle. A distance wraps round, or runs straight on
    /// beyond an open end.
    Pose at(float distance, float across = 0, float above = 0) const;
    /// A point `beyond` the left (-1) or right (1) edge.
    Vec3 edge(float distance, float side, float beyond = 0, float above = 0) const;
    float widthAt(float distance) const;
    /// One over the radius; positive in a right-hand bend.
    float curvatureAt(float distance) const;
    /// The distance of the place nearest to `point` as seen from above, to within a few metres.
    float nearestTo(Vec3 point) const;
    /// From `point` to the nearer edge, as seen from above; negative on the track.
    float clearanceOf(Vec3 point) const;

private:
    struct Station {
        Pose pose;
        float width;
    };

    Station stationAt(float distance) const;

    std::vector<Station> stations_;  // evenly spaced; a joined track ends with its first again
    float length_ = 0;
    bool joined_;
    Bounds bounds_;
};

/// Carries a list of points on through an upright loop that ends `shift` metres to the right of where it began.
void addLoop(std::vector<TrackPoint>& points, float radius, float shift);

}  // namespace kerb
