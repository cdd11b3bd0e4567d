/*
 * Builds the still part of the city once, bakes a navigation mesh from it and draws the map from
 * the same data. builtCity() lays the streets, then each block through its entry in `styles`, then
 * the street furniture and outskirts; navigation comes last because it reads the finished solids.
 * The scenery, the navigation mesh and the roofs on the map all draw on that cached result, so
 * they agree with each other.
 */
#include "content/scenes/city/city_scenery.h"

#include "content/scenes/city/districts.h"
#include "content/templates/ground.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/terrain.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"

namespace kerb::city {
namespace {

constexpr Colour mapGreen = rgb(0x4c7d55), mapTown = rgb(0x454e5e), mapYard = rgb(0x625f58), mapRoad = rgb(0xc9cfd8);
constexpr Colour mapWater = rgb(0x2c6a9c);
constexpr Vec3 truckSize{2.4f, 3, 8.2f}, carSize{2, 1.5f, 5};  // metres, centred between the axles

struct DistrictStyle {
    District district;
    void (*lay)(Layout&, const Rect& lot);
    Colour onMap;
};

constexpr DistrictStyle styles[] = {
    {District::Houses, layHouses, mapGreen},
    {District::Home, layHome, mapGreen},
    {District::Flats, layFlats, mapTown},
    {District::Shops, layShops, rgb(0x6b5558)},
    {District::Towers, layTowers, mapTown},
    {District::Plaza, layPlaza, rgb(0x8a7563)},
    {District::Park, layPark, rgb(0x55a05a)},
    {District::Police, layPoliceStation, rgb(0x3d5a8c)},
    {District::CarPark, layCarPark, mapTown},
    {District::Market, layMarket, mapTown},
    {District::StuntGround, layStuntGround, rgb(0x9a7648)},
    {District::Warehouses, layWarehouses, mapYard},
    {District::Works, layWorks, mapYard},
    {District::Depot, layDepot, mapYard},
    {District::GangYard, layGangYard, mapYard},
    {District::Docks, layDocks, mapYard},
};

// Each district in the plan needs an entry in `styles`, because the result of the search is
// dereferenced as it is.
const DistrictStyle& styleOf(const Block& block) {
    return *std::ranges::find(styles, block.district, &DistrictStyle::district);
}

// A square from -308 to 308 both ways, with the blocks inside it included.
Rect carriageways() { return around({}, Vec2(2 * (ringRoad + roadHalfWidth))); }

struct BuiltCity {
    Scenery outdoors, indoors;
    std::shared_ptr<const NavData> navigation;

    /// Visits the footprint and height of every solid that stands in a walker's way.
    void eachObstacle(const std::function<void(const Rect&, float height)>& visit) const {
        for (const Scenery* scenery : {&outdoors, &indoors}) {
            for (const Scenery::Solid& solid : scenery->solids) {
                const Bounds box = solid.bounds();
                // A solid that starts at 1.8 m or higher can be walked under, so it is left out
                // here, and with that from the roofs on the map too.
                if (box.min.y < 1.8f) visit({onPlan(box.min), onPlan(box.max)}, box.max.y);
            }
        }
    }
};

// The box is square to the axes, so a turned vehicle takes more ground than its size: a car of 2
// by 5 m at 192 degrees covers about 3 by 5.3 m.
Rect groundUnder(const Pose& vehicle, Vec3 size) {
    const Bounds box = Bounds::around({}, size).transformed(composeMatrix(vehicle.position, vehicle.rotation, Vec3(1)));
    return {onPlan(box.min), onPlan(box.max)};
}

NavSource walkableGround(const BuiltCity& city) {
    NavSource source;
    // The floors overlap and run from broad to narrow: all the ground, the ring with its outer
    // pavement, the roads, then each block's pavement and the lot within it.
    source.floors = {{limits, kerbHeight, NavArea::Open},
                     {carriageways().inset(-pavementWidth), kerbHeight, NavArea::Pavement},
                     {carriageways(), 0, NavArea::Roadside}};
    for (const Street& street : streets()) {
        // The two ends span a rectangle with no width, which the negative inset widens to 6 m,
        // both lanes. This needs `from` to lie west or south of `to`, as in streets(); a reversed
        // street would give a rectangle inside out.
        source.floors.push_back({Rect{onPlan(street.from), onPlan(street.to)}.inset(-laneOffset), 0, NavArea::Road});
    }
    for (const Block& block : blocks()) {
        source.floors.push_back({block.kerb, kerbHeight, NavArea::Pavement});
        source.floors.push_back({block.lot(), kerbHeight, NavArea::Open});
    }
    source.floors.push_back({sites::homeDrive, kerbHeight, NavArea::Road});
    city.eachObstacle([&](const Rect& footprint, float) { source.obstacles.push_back(footprint); });
    source.obstacles.push_back(sites::pond);
    // The mesh is baked once, before it is known which vehicles a story sets down, so their places
    // are blocked out by size.
    for (const Pose& truck : sites::gunTrucks) source.obstacles.push_back(groundUnder(truck, truckSize));
    for (const Pose& car : sites::gangCars) source.obstacles.push_back(groundUnder(car, carSize));
    return source;
}

const BuiltCity& builtCity() {
    return resources::cached("City/Scenery", [] {
        Layout layout;
        layStreets(layout);
        // The loop must take each block by reference, since its address gives the index that seeds
        // its stream. Adding, joining or splitting blocks in the plan therefore changes the look
        // of those that come after.
        for (const Block& block : blocks()) {
            // Each block draws from its own stream, so that changing one leaves the rest as they are.
            layout.random = Random(std::uint64_t(&block - blocks().data()));
            styleOf(block).lay(layout, block.lot());
        }
        furnishStreets(layout);
        layOutskirts(layout);
        BuiltCity city{layout.scenery.build(), layout.indoors.build(), {}};
        city.navigation = bakeNavigation(walkableGround(city));
        return city;
    });
}

/// Tyres feel the park and the beach.
void addSoftGround(Object& floor) {
    floor.get<Collider>()->material = ground::terrain();
    auto& terrain = floor.add<Terrain>();
    terrain.layers = ground::terrainLayers();
    terrain.area = limits;
    // The plan joins the two park squares, so the first match is the whole park: x from -187 to
    // -13 and z from -187 to -113.
    const Rect park = std::ranges::find(blocks(), District::Park, &Block::district)->lot();
    // The rectangle is captured by value because the terrain keeps this function after
    // addSoftGround() has returned.
    terrain.paint = [park](Vec3 point, std::span<float> weights) {
        const Vec2 spot = onPlan(point);
        // Only the beach's north-east corner counts, so sand runs on to the west and south: (0,
        // -340) is sand, while (250, -340) is asphalt.
        const bool sandy = spot.x < sites::beach.max.x && spot.y < sites::beach.max.y;
        weights[park.contains(spot) ? ground::grassLayer : sandy ? ground::sandLayer : ground::asphaltLayer] = 1;
    };
}

MeshPtr mapMesh() {
    return resources::cached("City/Map", [] {
        MeshBuilder mesh;
        // A higher layer lies higher, half a metre for each step: water at -3, roads at -1.5,
        // blocks at -1 and roofs at -0.5. What overlaps needs different layers, or the surfaces
        // would flicker.
        const auto fill = [&](const Rect& area, Colour colour, float layer) {
            mesh.paint(colour).floor({area.centre().x, layer / 2 - 3, area.centre().y}, area.size());
        };
        fill({Vec2(-1500), Vec2(1500)}, mapWater, 0);
        fill({{-1500, limits.min.y}, {limits.max.x, 1500}}, mapGreen.shaded(0.8f), 1);
        fill({limits.min, {limits.max.x, -ringRoad}}, rgb(0xb8a77c), 2);
        fill({{ringRoad, limits.min.y}, {limits.max.x, ringRoad}}, mapYard, 2.5f);
        fill(carriageways(), mapRoad, 3);
        for (const Block& block : blocks()) fill(block.kerb, styleOf(block).onMap, 4);
        mesh.paint(mapWater).ellipsoid({sites::pond.centre().x, -0.5f, sites::pond.centre().y},
                                       {sites::pond.size().x / 2, 0.2f, sites::pond.size().y / 2}, 12);
        const Colour roof = rgb(0x7f8a9c);
        builtCity().eachObstacle([&](const Rect& footprint, float height) {
            // Keeps fences, lamps and other low or thin things off the map.
            if (height > 3 && std::min(footprint.size().x, footprint.size().y) > 5)
                fill(footprint.inset(0.5f), roof, 5);
        });
        for (const Bounds& building : {sites::houseInterior, sites::policeInterior})
            fill({onPlan(building.min), onPlan(building.max)}, roof, 5);
        return mesh.build();
    });
}

/// The names of the streets that run one way, on every third block. As laid, those running east read eastwards and
/// those running north read northwards; turned, each reads the other way.
MeshPtr streetNames(bool eastward, bool turned) {
    // The key must hold both flags, or the four meshes would share one entry.
    return resources::cached(fmt::format("City/Map Names {} {}", eastward, turned), [=] {
        MeshBuilder mesh;
        mesh.paint(mapTown);
        for (const Street& street : streets()) {
            if ((street.from.z == street.to.z) != eastward) continue;
            // Adding 4 keeps the number positive, so that the cast and the remainder count evenly.
            // Starts from -300 to 200 give 1 to 6, and those at -200 and 100 are named. Market Ave
            // and Forge Ave have no street starting at z = -200, so they are named once.
            if (int(street.from[eastward ? 0 : 2] / blockPitch + 4) % 3 != 2) continue;
            const float yaw = (eastward ? 0 : -90) + (turned ? 180 : 0);
            // The lettering is drawn in this frame, so `frame` must stay in scope until it is
            // done. At -1 the names lie half a metre above the roads.
            const auto frame = mesh.at(street.at(blockPitch / 2).position + axis::down, euler(90, yaw, 0));
            lettering(mesh, street.name, {}, {80, 8.5f});
        }
        return mesh.build();
    });
}

}  // namespace

void addScenery(Object& root) {
    auto& air = root.add<Atmosphere>();
    air.sunAngles = {46, -38, 0};
    air.skyAmbient = rgb(0xa4b6d2);
    air.groundAmbient = rgb(0x8d8478);
    air.sunlight = rgb(0xf4e2c4);
    air.fogStart = 220;
    // Fog is complete at the far clip, so nothing is seen to vanish there.
    air.fogEnd = viewDistance;
    const BuiltCity& city = builtCity();
    // Relies on the outdoor scenery having a child called "Ground".
    addSoftGround(*city.outdoors.addTo(root, makeMaterial({.glow = 0})).find("Ground"));
    city.indoors.addTo(root);
}

Object& buildScenery() {
    Object& root = Object::create("City");
    addScenery(root);
    root.add<NavMesh>(builtCity().navigation);
    return root;
}

MapParts buildMap() {
    Object& landmarks = Object::create("Landmarks");
    const auto mark = [&](std::string name, Vec3 position, std::string glyph, Colour colour, bool staysOnRim = false) {
        addMapIcon(landmarks.addChild(std::move(name), position), std::move(glyph), colour, staysOnRim);
    };
    mark("Home", onGround(onPlan(sites::houseInterior.centre())), "home", colours::white, true);
    mark("Police Station", sites::policeDesk.position, "local_police", rgb(0x7fb2ff));
    mark("Town Car Park", onGround(sites::townCarPark.centre()), "local_parking", rgb(0xc9cfd8));
    mark("Market Car Park", onGround(sites::marketCarPark.centre()), "local_parking", rgb(0xc9cfd8));
    MapParts map = buildMinimap(mapMesh());
    // Names that read east have the tops of their letters to the north, {0, 1}; those that read
    // north have them to the west, {-1, 0}.
    addMapLettering(map, streetNames(true, false), streetNames(true, true), {0, 1});
    addMapLettering(map, streetNames(false, false), streetNames(false, true), {-1, 0});
    return map;
}

}  // namespace kerb::city
