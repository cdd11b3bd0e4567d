#pragma once

#include "content/models/vehicles/kit.h"
#include "engine/core/curve.h"

namespace kerb::fleet {

/// Draws a car, van, bus or truck from its coachwork. Panels are shaped for the right side only, and mirrored.
class Coach {
public:
    explicit Coach(Kit& kit);
    void draw();

private:
    /// A place along the plan, where the hull has a cross-section.
    struct Station {
        float z, halfWidth;
    };

    // coach_hull.cpp
    std::vector<Station> stations() const;
    MeshBuilder::Ring sectionAt(Station station) const;
    void shapeHull();
    void addArch(float axle);
    void addChromeBumper(float tip);
    /// The height of the bottom edge of the flank at `z`.
    float sillAt(float z) const;
    /// The top edge of the flank at `z`.
    Vec3 shoulderAt(float z) const;
    Vec3 onFlank(float z, float y) const;
    Vec3 onDeck(float x, float z) const;
    Vec3 onEnd(View end, float x, float y) const;

    // coach_glasshouse.cpp
    enum class Span { Screen, Frame, Window, Pillar, DoorWindow };
    /// An upright line of the glasshouse, and what fills the span from it to the next.
    struct Post {
        Vec3 foot, head;
        Span span;
    };
    std::vector<Post> posts() const;
    float roofHeight(float x, float z) const;
    void shapeGlasshouse();

    // coach_cabin.cpp
    void placeDriver();
    void addTub(float halfWidth, float floor, float from, float to, const Finish& finish);
    void addCabin();
    void addSeat(Vec3 hips, float width);
    void addSteeringWheel();
    void hangDoor();

    // coach_fascias.cpp
    void addFascias();

    // coach_trim.cpp
    /// Lays a finish on the hull.
    void mark(const Region& region, const Finish& finish, int layer = 1);
    /// What an outline covers of the flank, but not of the bonnet or boot behind it.
    Region flank(const Outline& outline) const;
    void addLivery();
    void addFlankDetails();
    void addMirrors();

    // coach_extras.cpp
    void addSpoilers();
    void addRoofGear();
    void addBumperGear();
    void addLoadSpace();

    // coach_signs.cpp
    void addSigns();
    void addPlate(View end);

    float behindNose(float distance) const { return chassis_.nose() - distance; }
    float archRadius() const { return chassis_.wheelRadius * 1.15f; }
    int archSteps() const { return kit_.fine() ? 8 : 6; }
    /// How far one layer of marks lies above the last: the further off a model is seen, the more it needs.
    float layerHeight() const { return kit_.pick(0.02f, 0.006f, 0.004f); }
    bool is(Style style) const { return design_.style == style; }

    Kit& kit_;
    const Design& design_;
    const Chassis& chassis_;
    const Hull& shape_;
    const Glasshouse& house_;
    Curve shoulderHeight_;
    MeshBuilder::Ring shoulder_;  // from tail to nose
    Skin hull_;                   // bare, for measuring and marking
    Skin roof_;                   // the glasshouse without its glass, likewise
    Skin panels_;                 // all that the door is cut from
    float doorRear_ = 0, doorFront_ = 0, floor_ = 0;
};

}  // namespace kerb::fleet
