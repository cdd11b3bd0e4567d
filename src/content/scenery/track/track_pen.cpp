/*
 * Draws an open track as a chain of control points, where each piece carries on from the last
 * point and heading. Along the way it notes, as a position and the metres travelled, where
 * sections end and where items were put. finish builds the line from the points and then searches
 * it for those places. A change of width affects only what is laid afterwards, so the order of the
 * calls matters.
 */
#include "content/scenery/track/track_pen.h"

#include <utility>

namespace kerb {
namespace {

using Deck = StuntTrack::Deck;

// Metres
constexpr float pointSpacing = 7.5f;
constexpr float rampCurve = 30, rampLip = 15;  // a straight lip lets the car leave without spin
constexpr float loopRadius = 19, loopLead = 30;
constexpr float glideGap = 135, glideDrop = 30, glideLanding = 170, glideWidth = 30;

constexpr float steepestBank = 16;  // degrees

int stepsIn(float length) { return std::max(int(std::round(length / pointSpacing)), 1); }

}  // namespace

TrackPen::TrackPen(Vec3 start) : points_{{start, normalWidth}} {}

void TrackPen::lay(TrackPoint point) {
    travelled_ += distance(points_.back().position, point.position);
    points_.push_back(point);
}

void TrackPen::endSection(Deck deck) {
    // Neighbouring pieces with the same deck become one section, so only the latest end is kept.
    if (!sectionEnds_.empty() && sectionEnds_.back().first == deck) sectionEnds_.pop_back();
    sectionEnds_.push_back({deck, {points_.back().position, travelled_}});
}

void TrackPen::advance(float length, float turn, float rise, Deck deck) {
    const TrackPoint start = points_.back();
    const int steps = stepsIn(length);
    for (int step = 1; step <= steps; ++step) {
        const float share = float(step) / float(steps);
        // Half the turn comes before the step and half after, so the chords sit evenly on the arc.
        // bend(45) is 110 m in 15 steps of 3 degrees, and the first sets off at 1.5.
        heading_ += turn / float(steps) / 2;
        const Vec3 next = here().toWorld(axis::forward * (length / float(steps)));
        heading_ += turn / float(steps) / 2;
        // The squared sine reaches the full bank in mid-bend and eases to 0 at the end, so the
        // next piece joins without a twist.
        const float bank = turn == 0 ? 0 : sign(turn) * steepestBank * square(std::sin(pi * share));
        lay({withY(next, start.position.y + smoothStep(0, rise, share)), smoothStep(start.width, width_, share), bank});
    }
    endSection(deck);
}

TrackPen& TrackPen::straight(float length, float rise) {
    advance(length, 0, rise, Deck::Walled);
    return *this;
}

TrackPen& TrackPen::open(float length) {
    advance(length, 0, 0, Deck::Open);
    return *this;
}

TrackPen& TrackPen::bend(float angle, float rise) {
    advance(radians(std::abs(angle)) * bendRadius, angle, rise, Deck::Walled);
    return *this;
}

TrackPen& TrackPen::loop(float side) {
    straight(loopLead);
    // addLoop takes its direction from these two points. They are laid already, so laying resumes
    // at index 2. The sideways shift leaves 4 m between the decks going in and coming out.
    std::vector<TrackPoint> round(points_.end() - 2, points_.end());
    addLoop(round, loopRadius, side * (width_ + 4));
    for (std::size_t i = 2; i < round.size(); ++i) lay(round[i]);
    endSection(Deck::Loop);
    return straight(loopLead);
}

void TrackPen::ramp(float slope) {
    const Pose foot = here();
    const int steps = stepsIn(rampCurve + rampLip);
    for (int step = 1; step <= steps; ++step) {
        const float along = (rampCurve + rampLip) * float(step) / float(steps), curved = std::min(along, rampCurve);
        // A parabola steepens to `slope` over 30 m, then the lip keeps that gradient. With a slope
        // of 0.2 the lip ends 0.2 * (15 + 15) = 6 m up.
        lay({foot.toWorld({0, slope * (square(curved) / (2 * rampCurve) + along - curved), along}), width_});
    }
    endSection(Deck::Ramp);
}

/// An arc that leaves along the ramp and comes in level.
void TrackPen::fly(Deck deck, float gap, float drop, float slope) {
    // Adds the ramp's height, so that `drop` counts from its foot: leap(45, 6) lands 12 m below
    // the lip.
    const float fall = drop + slope * (rampCurve / 2 + rampLip);
    const Pose lip = here();
    const int steps = stepsIn(gap);
    for (int step = 1; step <= steps; ++step) {
        const float t = float(step) / float(steps);
        // The first term starts at the ramp's gradient and fades out by t = 1; the second is flat
        // at both ends.
        lay({lip.toWorld({0, slope * gap * t * square(1 - t) - smoothStep(0, fall, t), gap * t}), width_});
    }
    endSection(deck);
}

TrackPen& TrackPen::leap(float gap, float drop, float landing, float slope) {
    ramp(slope);
    // Set after the ramp, which keeps the earlier width, and before the gap, so that flight and
    // landing share the wider one.
    width(landingWidth).fly(Deck::Gap, gap, drop, slope);
    return straight(landing).width(normalWidth);
}

TrackPen& TrackPen::glide() {
    constexpr float slope = 0.16f;
    ramp(slope);
    width(glideWidth).fly(Deck::Glide, glideGap, glideDrop, slope);
    return straight(glideLanding).width(normalWidth);
}

TrackPen& TrackPen::width(float metres) {
    width_ = metres;
    return *this;
}

TrackPen& TrackPen::put(StuntTrack::Item item, float across) {
    marks_.push_back({{item, 0, across}, {points_.back().position, travelled_}});
    return *this;
}

StuntTrack TrackPen::finish() const {
    StuntTrack track{TrackLine(points_, TrackLine::Ends::Open)};
    // The line cuts the pen's corners, so each place lies a little earlier on it than the pen had travelled.
    const auto locate = [&](const Anchor& anchor) {
        constexpr float greatestShortfall = 20, precision = 0.25f;
        const auto miss = [&](float along) { return distance(track.line.at(along).position, anchor.position); };
        float best = anchor.travelled;
        // Tries the 20 m before the pen's own figure. The short window also keeps the search off
        // distant stretches that happen to pass near by.
        for (float along = best - greatestShortfall; along < anchor.travelled; along += precision) {
            if (miss(along) < miss(best)) best = along;
        }
        return best;
    };
    float from = 0;
    for (const auto& [deck, end] : sectionEnds_) {
        const float to = locate(end);
        // exchange hands over the old `from` and moves it on to `to`, so each section starts
        // exactly where the last one ended.
        track.sections.push_back({deck, std::exchange(from, to), to});
    }
    for (const auto& [mark, anchor] : marks_) track.marks.push_back({mark.item, locate(anchor), mark.across});
    return track;
}

}  // namespace kerb
