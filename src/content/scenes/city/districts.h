// What the sources that lay out the city's scenery share.
#pragma once

#include "content/scenery/buildings.h"
#include "content/scenery/lettering.h"
#include "content/scenery/props.h"
#include "content/scenes/city/city_sites.h"

namespace kerb::city {

namespace palette {
inline constexpr Colour asphalt = rgb(0x565a62), paving = rgb(0xc4c0b6), kerbstone = rgb(0xdedbd2),
                        concrete = rgb(0xa5a39c);
inline constexpr Colour grass = rgb(0x74ad50), gravel = rgb(0xd8c7a0), sand = rgb(0xe9d7a6),
                        brickPaving = rgb(0xc49a7c);
inline constexpr Colour water = rgb(0x2f9cc4), deepWater = rgb(0x1f6fa8), roadPaint = rgb(0xeeece4),
                        amberPaint = rgb(0xecc148);
inline constexpr Colour ironwork = rgb(0x39424c), whitewash = rgb(0xf5f2ea), timber = rgb(0xa9784a);
}  // namespace palette

/// Metres between one flat thing and the next that lies on it.
inline constexpr float coat = 0.012f;

inline Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
inline Vec2 onPlan(Vec3 point) { return {point.x, point.z}; }

/// The city while it is being laid out.
struct Layout {
    /// A chunk is a junction and the four corners round it.
    SceneryBuilder scenery{blockPitch, 90, Vec2(blockPitch / 2)};
    /// The buildings that one can enter; what glows in them is lit by day too.
    SceneryBuilder indoors{blockPitch, 45};
    Random random{7};
    int shopsOpened = 0;

    /// The ground itself, gently mottled.
    void cover(const Rect& area, Colour colour, float height = kerbHeight);
    /// Something laid on the ground: a path, a drive, a bed.
    void pave(const Rect& area, Colour colour, int coats = 1);
    /// A round one.
    void pave(Vec2 centre, float radius, const Finish& finish, int coats = 1);
    /// Scores an area into square slabs.
    void score(const Rect& area, float slab, Colour joints);
    /// Strews a lawn with tufts and daisies.
    void strew(const Rect& lawn, int count, const std::function<bool(Vec2)>& isBare);
    void markBay(const Pose& bay);
    /// Turned and sized by chance, as things that grow are.
    void plant(const Prop& prop, Vec2 where);
    void place(const Prop& prop, Vec2 where, float yaw = 0) { scenery.place(prop, onGround(where), yaw); }
    void fence(const Prop& length, Vec2 from, Vec2 to) { props::fence(scenery, length, onGround(from), onGround(to)); }
    int anyVariant() { return random.integer(0, 60); }
};

/// A lot's side, 0 to 3 for south, west, north and east: at its middle, with +z pointing into the lot.
struct Frontage {
    Pose pose;
    float yaw, width;

    Frontage(const Rect& lot, int side);
    Vec2 at(float along, float in) const { return onPlan(pose.toWorld({along, 0, in})); }
    Rect area(Vec2 from, Vec2 to) const;
    buildings::Plot plot(float along, float setBack, Vec2 size) const {
        return {onGround(at(along, setBack + size.y / 2)), yaw, size};
    }
};

void layStreets(Layout& city);
void furnishStreets(Layout& city);
void layOutskirts(Layout& city);
/// Metres from which signals show; their masts are near shapes.
inline constexpr float signalSight = 110;
/// Where a junction's approach has its signal head, facing the way the traffic goes.
Pose signalHead(const Street& approach);

void layHouses(Layout& city, const Rect& lot);
void layHome(Layout& city, const Rect& lot);
void layFlats(Layout& city, const Rect& lot);
void layShops(Layout& city, const Rect& lot);
void layTowers(Layout& city, const Rect& lot);
void layPlaza(Layout& city, const Rect& lot);
void layPark(Layout& city, const Rect& lot);
void layPoliceStation(Layout& city, const Rect& lot);
void layCarPark(Layout& city, const Rect& lot);
void layMarket(Layout& city, const Rect& lot);
void layStuntGround(Layout& city, const Rect& lot);
void layWarehouses(Layout& city, const Rect& lot);
void layWorks(Layout& city, const Rect& lot);
void layDepot(Layout& city, const Rect& lot);
void layGangYard(Layout& city, const Rect& lot);
void layDocks(Layout& city, const Rect& lot);

}  // namespace kerb::city
