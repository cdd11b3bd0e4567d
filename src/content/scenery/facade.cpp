/*
 * Supplies the walls, openings and roofs that buildings are assembled from. `eachWall` sets up the
 * frames, and the other pieces are drawn in whatever frame is current, with flat layers stepped
 * outwards along -z so that later ones show in front.
 */
#include "content/scenery/facade.h"

namespace kerb::facade {

void eachWall(Site& site, Vec3 base, Vec2 size, const std::function<void(Wall)>& visit) {
    for (int index = 0; index < 4; ++index) {
        const Quat turn = euler(0, 90.f * float(index), 0);
        // Walls alternate between the two sizes. With a size of 20 by 12, wall 0 is 20 wide and
        // stands 6 from the middle, and wall 1 is 12 wide and stands 10 from it.
        const Vec3 foot = base + turn * axis::back * size[1 - index % 2] / 2.f;
        // These objects hold the four meshes in the wall's frame, so they must outlive `visit`;
        // they go at the end of the pass, before the next wall.
        const std::array frames{site.always.at(foot, turn), site.near.at(foot, turn), site.far.at(foot, turn),
                                site.trim.at(foot, turn)};
        visit({size[index % 2], index, {foot, turn}});
    }
}

void overhang(Site& site, const Wall& wall, Vec3 base, Vec3 size) {
    // Turns the place from the wall's frame into the site's, as the wall's frames are on the
    // meshes only.
    site.overhang(wall.foot.toWorld(base), size, wall.foot.rotation);
}

Finish pane(Random& random) {
    if (random.chance(0.3f)) return {.colour = rgb(0xb9c4bd), .gloss = glass.gloss, .glow = 1};
    return {.colour = glass.colour.shaded(random.range(0.8f, 1.15f)), .gloss = glass.gloss};
}

void window(MeshBuilder& mesh, Vec2 centre, Vec2 size, Random& random) {
    mesh.paint(stonework).panel({centre, -0.03f}, size + 0.24f).panel({centre, -0.09f}, {0.07f, size.y});
    mesh.paint(pane(random)).panel({centre, -0.06f}, size);
}

void door(MeshBuilder& mesh, float x, Vec2 size, Colour colour) {
    // The frame is 0.16 m taller than the door and its middle 0.08 m higher, so both stand on the
    // ground.
    mesh.paint(stonework).panel({x, size.y / 2 + 0.08f, -0.04f}, size + Vec2(0.3f, 0.16f));
    mesh.paint(colour).panel({x, size.y / 2, -0.08f}, size);
    mesh.paint(glass).panel({x, size.y * 0.72f, -0.11f}, size * Vec2(0.6f, 0.32f));
}

void pitchedRoof(MeshBuilder& mesh, Vec3 base, Vec3 size, Colour tiles, Colour wall) {
    constexpr float eaves = 0.55f;  // metres of overhang
    // The slope carries on past the wall, so the eaves hang below `base`: a rise of 3 over a half
    // depth of 5 drops them by 0.33 m.
    const float x = size.x / 2, z = size.z / 2, droop = size.y * eaves / z;
    // Each pass adds one slope and one gable; the half turn supplies the other pair.
    for (const float yaw : {0.f, 180.f}) {
        const auto frame = mesh.at(base, euler(0, yaw, 0));
        const Vec3 a(-x - eaves, -droop, -z - eaves), b(-x - eaves, size.y, 0), c(x + eaves, size.y, 0),
            d(x + eaves, -droop, -z - eaves);
        const Vec3 thickness(0, 0.2f, 0);
        mesh.paint(wall).triangle({x, 0, -z}, {x, size.y, 0}, {x, 0, z});
        mesh.paint(tiles).quad(a + thickness, b + thickness, c + thickness, d + thickness);
        // Closes the slab: the underside takes the corners in reverse order to face down, and the
        // loft fills the 0.2 m edges.
        mesh.paint(stonework)
            .quad(d, c, b, a)
            .loft({{b, a, d, c}, {b + thickness, a + thickness, d + thickness, c + thickness}}, Shading::Flat, false);
    }
}

void flatRoof(Site& site, Vec3 base, Vec2 size, Colour cornice, Random& random) {
    site.near.paint(cornice).box(base + Vec3(0, 0.1f, 0), {size.x + 0.6f, 0.6f, size.y + 0.6f});
    // Lies 5 cm above the cornice's top. The far mesh has no cornice, so its felt can sit lower.
    site.trim.paint(roofFelt).floor(base + Vec3(0, 0.45f, 0), size - 0.6f);
    site.far.paint(roofFelt).floor(base + Vec3(0, 0.3f, 0), size - 0.6f);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 spot(side * size.x * random.range(0.12f, 0.3f), 0.4f, size.y * random.range(-0.25f, 0.25f));
        site.near.paint(rgb(0xb9bec4)).block(base + spot, side < 0 ? Vec3(3, 2.4f, 2.6f) : Vec3(1.8f, 1.1f, 1.4f));
    }
}

}  // namespace kerb::facade
