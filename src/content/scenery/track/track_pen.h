// Draws a stunt track piece by piece, and notes what stands along it.
#pragma once

#include "content/scenery/track/track_line.h"

namespace kerb {

/// An open track whose line runs on through the air wherever there is a gap to leap.
struct StuntTrack {
    enum class Deck { Walled, Open, Ramp, Loop, Gap, Glide };
    enum class Item {
        Coins,
        Gem,
        Magnet,
        Nitro,
        Refill,
        PaintShop,
        Checkpoint,
        Hammer,
        Slider,
        Windmill,
        Gate,
        Crates,
        Traffic,
    };

    /// In metres along the line.
    struct Section {
        Deck deck;
        float from, to;

        bool inTheAir() const { return deck == Deck::Gap || deck == Deck::Glide; }
    };
    struct Mark {
        Item item;
        float distance, across;
    };

    TrackLine line;
    std::vector<Section> sections;
    std::vector<Mark> marks;
};

/// Lengths in metres. Every piece begins and ends level:
///     TrackPen({0, 200, 0}).straight(120, -20).put(Coins).bend(40).leap(45, 6).straight(150).finish();
class TrackPen {
public:
    static constexpr float normalWidth = 14, landingWidth = 22, bendRadius = 140;

    explicit TrackPen(Vec3 start);

    TrackPen& straight(float length, float rise = 0);
    /// Without barriers.
    TrackPen& open(float length);
    /// Banked; positive degrees turn right.
    TrackPen& bend(float angle, float rise = 0);
    /// With a straight either side. It comes out to the left (-1) or the right (1) of where it went in.
    TrackPen& loop(float side);
    /// A ramp, a gap and a wide deck to land on, `drop` below the ramp's foot.
    TrackPen& leap(float gap, float drop, float landing = 150, float slope = 0.2f);
    /// The same, too far for anything but a parachute.
    TrackPen& glide();
    /// The width that the next piece tapers to.
    TrackPen& width(float metres);
    /// Where the pen now is.
    TrackPen& put(StuntTrack::Item item, float across = 0);

    StuntTrack finish() const;

private:
    struct Anchor {
        Vec3 position;
        float travelled;
    };

    void advance(float length, float turn, float rise, StuntTrack::Deck deck);
    void ramp(float slope);
    void fly(StuntTrack::Deck deck, float gap, float drop, float slope);
    void lay(TrackPoint point);
    void endSection(StuntTrack::Deck deck);
    Pose here() const { return {points_.back().position, euler(0, heading_, 0)}; }

    std::vector<TrackPoint> points_;
    std::vector<std::pair<StuntTrack::Deck, Anchor>> sectionEnds_;
    std::vector<std::pair<StuntTrack::Mark, Anchor>> marks_;
    float heading_ = 0, width_ = normalWidth, travelled_ = 0;
};

}  // namespace kerb
