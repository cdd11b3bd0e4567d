/*
 * Builds the road from pieces laid end to end, and sets the sky, light and fog for the weather. A
 * piece template draws surface, markings, barriers, lamps and roadside, then adds colliders and,
 * except in sunshine, the lamps' glow. Meshes and materials come from a shared cache whose keys
 * name what they vary by, so repeated pieces cost little, and a new variation needs a new key. The
 * asphalt material is also the link between the pieces and the rain's reflections, which work on
 * that same cached object.
 */
#include "content/scenes/highway/road.h"

#include "content/scenery/prop_workshop.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "highway/scene_parts.h"
#include "kits/layers.h"

namespace kerb::highway {
namespace {

// Two lanes on either side of the middle, so lanes 4 wide would put the edge at 8. The paving runs
// 0.6 past the barrier, so no gap shows beneath it.
constexpr float middle = pieceLength / 2, roadEdge = 2 * laneWidth, pavedEdge = barrierX + 0.6f;
constexpr float nearDistance = 170, lampSpacing = 25, lampHeight = 8.6f, lampReach = 6.2f;
constexpr Colour tarmac = rgb(0x53565d), linePaint = rgb(0xf1efe6), lampLight = rgb(0xffd9a0);

/// Lamps stand left and right in turn. `draw` gets the side and the distance along the piece.
void forEachLamp(const std::function<void(float side, float z)>& draw) {
    float side = 1;
    // The side flips before it is used, so the first lamp stands on the left at 12.5 and the next
    // on the right at 37.5. Starting at half the spacing keeps the rhythm across a seam if the
    // piece holds an even number of spacings: in one of 200 the last lamp is on the right at
    // 187.5, and the next piece begins on the left, 25 further on.
    for (float z = lampSpacing / 2; z < pieceLength; z += lampSpacing) draw(side = -side, z);
}

/// Strips worn by the wheels, in slabs that differ a little, so that the eye has something to measure speed by.
void drawSurface(MeshBuilder& mesh, Random& random) {
    constexpr float slab = 12.5f;
    constexpr std::array<float, 7> wear{1.04f, 1, 0.92f, 1.02f, 0.92f, 1, 1.04f};  // across a lane
    // The length of a piece should be a multiple of 12.5, or the last slab juts out into the next
    // piece.
    for (float z = 0; z < pieceLength; z += slab) {
        for (const float lane : lanes) {
            // One shade for a whole slab of a lane, multiplied by the wear across it: an age of
            // 1.02 in a wheel track of 0.92 gives about 0.94.
            const float age = random.range(0.975f, 1.025f);
            std::uint32_t last = 0;
            for (std::size_t i = 0; i < wear.size(); ++i) {
                // The seven wear values spread evenly from one edge of the lane to the other, with
                // the fourth in the middle.
                const float x = lane + laneWidth * (float(i) / float(wear.size() - 1) - 0.5f);
                mesh.paint(tarmac.shaded(age * wear[i]));
                const std::uint32_t near = mesh.vertex({x, 0, z}, axis::up);
                mesh.vertex({x, 0, z + slab}, axis::up);
                // The faces rely on the two vertices of a column having consecutive indices, so
                // add no vertex between them. The first column has nothing to its left to join. No
                // vertices are shared between slabs, which keeps the change of shade sharp.
                if (i > 0) mesh.face(last, last + 1, near + 1), mesh.face(last, near + 1, near);
                last = near;
            }
        }
        mesh.paint(tarmac.shaded(1.2f)).bothSides([&] {
            mesh.floor({(roadEdge + pavedEdge) / 2, 0, z + slab / 2}, {pavedEdge - roadEdge, slab});
        });
    }
}

void drawMarkings(MeshBuilder& mesh, bool twoWay) {
    constexpr float dashPitch = 10, dash = 4, width = 0.16f;
    mesh.paint({.colour = linePaint, .glow = 0.12f});
    // The loop gives the middle of a dash, so the first covers 0 to 4, followed by a gap of 6.
    for (float z = dash / 2; z < pieceLength; z += dashPitch) {
        mesh.bothSides([&] { mesh.floor({laneWidth, 0, z}, {width, dash}); });
        // Kept out of `bothSides`, which would draw a line at x = 0 twice over.
        if (!twoWay) mesh.floor({0, 0, z}, {width, dash});
    }
    mesh.bothSides([&] {
        mesh.paint({.colour = linePaint, .glow = 0.12f}).floor({roadEdge, 0, middle}, {0.2f, pieceLength});
        // Mirrored, this makes the double line: each covers 0.08 to 0.24 from the middle, with
        // 0.16 between them.
        if (twoWay) mesh.paint({.colour = rgb(0xf7c31e), .glow = 0.2f}).floor({0.16f, 0, middle}, {width, pieceLength});
        mesh.paint(tarmac.shaded(0.8f));
        for (float z = 1; z < pieceLength; z += 2.5f) mesh.floor({roadEdge + 0.45f, 0, z}, {0.4f, 0.5f});
    });
}

void drawBarriers(SceneryBuilder& scenery) {
    // The rail is seen at any distance, while the small posts and reflectors go into a mesh drawn
    // only nearby.
    MeshBuilder &rail = scenery.mesh({}), &posts = scenery.mesh({}, Drawn::Near);
    // The outline of the rail at `z`: two ridges face the road at heights 0.5 and 0.74, with a
    // groove between them. Both ends use the same outline, so the rails of adjoining pieces meet.
    const auto section = [](float z) -> MeshBuilder::Ring {
        return {{barrierX + 0.1f, 0.4f, z}, {barrierX, 0.5f, z},         {barrierX + 0.08f, 0.62f, z},
                {barrierX, 0.74f, z},       {barrierX + 0.1f, 0.84f, z}, {barrierX + 0.14f, 0.62f, z}};
    };
    rail.paint(props::galvanised).bothSides([&] { rail.loft({section(0), section(pieceLength)}, Shading::Flat); });
    posts.bothSides([&] {
        for (float z = 2; z < pieceLength; z += 4) {
            props::post(posts.paint(props::ironwork.shaded(1.7f)), {barrierX + 0.2f, 0, z}, 0.86f, 0.1f, 0.1f);
            // Set 0.02 in front of the ridges, so that the rail doesn't cover the reflector.
            posts.paint({.colour = rgb(0xffa11e), .glow = 1}).panel({barrierX - 0.02f, 0.62f, z}, {0.13f, 0.09f});
        }
    });
}

void drawLamps(MeshBuilder& mesh) {
    forEachLamp([&](float side, float z) {
        // Scaling x by the side mirrors the frame, so what follows describes only a lamp on the
        // right, whose arm leans in from the foot to `lampReach`.
        const auto frame = mesh.at({0, 0, z}, {}, {side, 1, 1});
        constexpr float foot = pavedEdge + 0.3f;
        props::post(mesh.paint(props::galvanised.shaded(0.8f)), {foot, 0, 0}, lampHeight - 0.5f, 0.16f, 0.09f);
        mesh.beam({foot, lampHeight - 0.55f, 0}, {lampReach, lampHeight + 0.1f, 0}, {0.1f, 0.1f});
        mesh.paint(props::lampGlass).box({lampReach, lampHeight, 0}, {1, 0.12f, 0.36f});
    });
}

const Scenery& sceneryOf(int piece) {
    // The key holds only the piece, so nothing drawn here may depend on the weather; the material
    // that does is passed in by buildPiece.
    return resources::cached(fmt::format("Highway/Scenery {}", piece), [piece] {
        constexpr float oneChunk = 10000;
        // One huge chunk, its corner moved back by half, keeps the whole piece inside a single
        // chunk; with the corner at 0 the road would straddle a border.
        SceneryBuilder builder(oneChunk, nearDistance, Vec2(-oneChunk / 2));
        drawBarriers(builder);
        drawLamps(builder.mesh({}));
        drawRoadside(builder, piece);
        Scenery scenery = builder.build();
        scenery.solids.clear();  // nothing gets past the barriers
        return scenery;
    });
}

/// Pools of lamplight by night; in the rain, the long streaks that the lamps leave on the wet road.
MeshPtr lampPools(Weather weather) {
    MeshBuilder mesh;
    forEachLamp([&](float side, float z) {
        if (weather == Weather::night) {
            mesh.paint(lampLight.shaded(0.5f)).floor({side * (lampReach - 2), 0.02f, z}, {19, 34});
        } else {
            // A streak is shifted 9 back towards the start of the piece. The first lamp, at 12.5,
            // has one from -8.5 to 15.5, which runs on into the piece before.
            mesh.paint(lampLight.shaded(0.4f)).floor({side * (lampReach - 0.6f), 0.02f, z - 9}, {1.8f, 24});
        }
    });
    return mesh.build();
}

MeshPtr lampHaloes() {
    MeshBuilder mesh;
    forEachLamp([&](float side, float z) {
        // The lamp's box reaches 0.18 back from its centre, so at 0.3 the halo hangs clear of it
        // for a viewer looking along +z.
        mesh.paint(lampLight).panel({side * lampReach, lampHeight - 0.1f, z - 0.3f}, {3.4f, 2.6f});
    });
    return mesh.build();
}

// Returns the cached entry itself, so addWeather and the pieces name the same material and a
// change to it shows on all of them.
MaterialPtr& asphaltMaterial(Weather weather) {
    return resources::cached(fmt::format("Highway/Asphalt {}", int(weather)), [weather] {
        return makeMaterial({.colour = weather == Weather::rain ? rgb(0xa4abb8) : colours::white});
    });
}

Object& addFlat(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, float reach = infinity) {
    auto& renderer = parent.addChild(std::move(name)).add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castsShadow = false;
    renderer.maxDistance = reach;
    return renderer.object();
}

void addColliders(Object& root) {
    Object& ground = root.addChild("Ground");
    ground.setLayer(layers::ground);
    // The box is 2 thick and centred at -1, so its top is at 0, level with the drawn road. It
    // sticks out by 1 at both ends and overlaps the neighbouring pieces, which leaves no gap at a
    // seam.
    ground.add<BoxCollider>(Vec3(40, 2, pieceLength + 2), Vec3(0, -1, middle));

    using Guard = Mivo_BarrierCollisionProtector;
    constexpr float thickness = 2, height = 4, cushion = 0.45f;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 size(thickness, height, pieceLength), centre(side * (barrierX + thickness / 2), height / 2, middle);
        root.add<BoxCollider>(size, centre);
        Object& guard = root.addChild("Barrier Guard");
        // The trigger is the wall moved 0.45 towards the road, on either side, so a car enters it
        // before it hits the solid box.
        guard.add<BoxCollider>(size, centre - axis::right * side * cushion).asTrigger();
        guard.add<Guard>().collisionSide = side < 0 ? Guard::CollisionSide::Left : Guard::CollisionSide::Right;
    }
}

void buildPiece(Object& root, int index, Weather weather, bool twoWay) {
    using resources::cached;
    const MeshPtr surface = cached("Highway/Surface", [] {
        MeshBuilder mesh;
        // A fixed seed gives the same worn look on every run, and the cache shares this one
        // surface among all pieces.
        Random random(1);
        drawSurface(mesh, random);
        return mesh.build();
    });
    const MeshPtr markings = cached(fmt::format("Highway/Markings {}", twoWay), [twoWay] {
        MeshBuilder mesh;
        drawMarkings(mesh, twoWay);
        return mesh.build();
    });
    const float lampsLit = weather == Weather::night ? 1 : weather == Weather::rain ? 0.55f : 0;
    const auto lit = [&](bool decal) {
        // Both values that shape the material are in the key; leave one out and the first variant
        // built would serve for the others.
        return cached(fmt::format("Highway/Lit {} {}", lampsLit, decal),
                      [&] { return makeMaterial({.decal = decal, .glow = lampsLit}); });
    };

    addFlat(root, "Asphalt", surface, asphaltMaterial(weather)).setLayer(layers::ground);
    // The markings lie at the same height as the asphalt, hence the decal variant of the material.
    addFlat(root, "Markings", markings, lit(true), 400);
    sceneryOf(index).addTo(root, lit(false));
    addColliders(root);
    // No lamp shines in sunshine. lampPools relies on this, as it treats any weather but night as
    // rain.
    if (weather == Weather::sunny) return;

    const MeshPtr pools =
        cached(fmt::format("Highway/Pools {}", int(weather)), [weather] { return lampPools(weather); });
    addFlat(root, "Lamp Pools", pools, haloMaterial(), 400);
    addFlat(root, "Lamp Haloes", cached("Highway/Haloes", lampHaloes), haloMaterial(), 500).setLayer(layers::flare);
}

}  // namespace

MaterialPtr haloMaterial() {
    return resources::cached("Highway/Halo", [] {
        const TexturePtr glow = paintTexture(
            64, 64, [](Vec2 uv) { return colours::white.withAlpha(square(smoothStep(1, 0, length(uv * 2.f - 1.f)))); });
        return makeMaterial({.texture = glow, .blend = Blend::Additive, .lit = false, .decal = true});
    });
}

Template roadPiece(int index, Weather weather, bool twoWay) {
    // Indices past the last piece wrap round: with 4 pieces, 6 gives piece 2. They must not be
    // negative, as the remainder would be too. The values are copied into the lambda, so the
    // template can be kept.
    return {"Road", [=](Object& root) { buildPiece(root, index % pieceCount, weather, twoWay); }};
}

void addWeather(Object& root, Weather weather) {
    Atmosphere& air = root.add<Atmosphere>();
    // The settings up to the first branch are the sunny ones; rain and night override what
    // differs, so night keeps this fog end. It lies 30 short of the view distance, so the road
    // fades out before it is cut off.
    air.sunAngles = {42, 38, 0};
    air.fogStart = 160;
    air.fogEnd = viewDistance - 30;
    if (weather == Weather::rain) {
        air.sunlight = rgb(0x4e545c);
        air.skyAmbient = rgb(0x909ba9), air.groundAmbient = rgb(0x50565c);
        air.zenith = rgb(0x4b5563), air.horizon = rgb(0x96a1ac), air.clouds = rgb(0x68717d);
        air.cloudCover = 0.85f;
        air.fogStart = 30, air.fogEnd = 460;

        auto& wetRoad = root.add<Mivo_ReflectiveShaderSwitcher>();
        wetRoad.reflectiveMaterials = {asphaltMaterial(weather)};
        wetRoad.reflectionIntensity = 0.75f;
    } else if (weather == Weather::night) {
        air.sunAngles = {24, 200, 0};
        air.sunlight = rgb(0x2c3858);
        air.skyAmbient = rgb(0x56628e), air.groundAmbient = rgb(0x4a4450);
        air.zenith = rgb(0x060a20), air.horizon = rgb(0x252d55), air.clouds = rgb(0x232a48);
        air.cloudCover = 0.25f;
        air.stars = 1;
        air.fogStart = 100;
    }
}

}  // namespace kerb::highway
