// The pieces that buildings are dressed with.
#pragma once

#include "content/scenery/scenery.h"
#include "engine/core/random.h"

namespace kerb::facade {

inline constexpr Colour stonework = rgb(0xf1ece0), roofFelt = rgb(0x74787f);
inline constexpr Finish glass{.colour = rgb(0x4a7396), .gloss = 0.7f};

/// One wall of a box. While it is visited, the site's frames stand at the middle of its foot, and it faces -z.
struct Wall {
    float width;
    int index;  // 0 is the front, 2 the back
    Pose foot;  // its middle, in the site's frame
};
void eachWall(Site& site, Vec3 base, Vec2 size, const std::function<void(Wall)>& visit);
/// A box that juts from a wall, such as an awning, which only cameras keep out of. `base` is in the wall's frame.
void overhang(Site& site, const Wall& wall, Vec3 base, Vec3 size);

/// Glass of a slightly varied shade; some panes are lit at night.
Finish pane(Random& random);
/// A window with a pale frame, and a bar down its middle.
void window(MeshBuilder& mesh, Vec2 centre, Vec2 size, Random& random);
void door(MeshBuilder& mesh, float x, Vec2 size, Colour colour);
/// Its ridge runs along x, and its gables take the colour `wall`.
void pitchedRoof(MeshBuilder& mesh, Vec3 base, Vec3 size, Colour tiles, Colour wall);
/// A cornice round a felt roof, with some plant on it.
void flatRoof(Site& site, Vec3 base, Vec2 size, Colour cornice, Random& random);

}  // namespace kerb::facade
