#include "content/models/people/people.h"
#include "content/scenes/city/city_sites.h"
#include "content/scenes/city/life/city_life.h"
#include "content/templates/townsfolk.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "kits/layers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/drivers.h"
#include "openworld/population/pedestrians.h"
#include "openworld/population/traffic_manager.h"

namespace kerb::city {
namespace {

// A zone reaches well beyond the ground on which its people walk, and into its neighbours. So they appear at a
// distance or round a corner, and are behind the player by the time they go. Metres.
constexpr float zoneOverreach = 25, streetZoneWidth = 70, zoneHeight = 50;
constexpr float strollingMargin = 13;  // from a junction
constexpr float aimReach = 24;

constexpr int pointsInZone = 7;  // and so as many people
constexpr int wardrobe = 24;     // different people
constexpr int zoneBudget = 42, wandererBudget = 12;

Object& addZone(Object& zones, std::string name, Vec3 centre, Vec2 size) {
    Object& zone = zones.addChild(std::move(name), centre);
    auto& spawner = zone.add<PedestrianAiSpawner>();
    spawner.detectionWidth = size.x, spawner.detectionHeight = zoneHeight, spawner.detectionDepth = size.y;
    spawner.spawnDelay = 0.3f;
    return zone;
}

/// No one waits across the mouth of the drive out of which every game's first drive goes: a point there slides along
/// the street to a pavement's width beyond the nearer side of it.
Vec3 besideHomeDrive(Vec3 point, Vec3 along) {
    const Rect mouth = sites::homeDrive.inset(-pavementWidth);
    const Vec3 away = along * (dot(point - onGround(sites::homeDrive.centre()), along) < 0 ? -1.f : 1.f);
    while (mouth.contains({point.x, point.z})) point += away;
    return point;
}

/// For the pavement on the right of `street`. One zone for both would have its people for ever crossing the road.
void addPavementZone(Object& zones, const Street& street, Random& random) {
    const Vec2 size{blockPitch + 2 * zoneOverreach, streetZoneWidth};
    Object& zone = addZone(zones, fmt::format("Zone {}", zones.childCount() + 1), (street.from + street.to) / 2.f,
                           street.from.z == street.to.z ? size : Vec2(size.y, size.x));
    for (int i = 0; i < pointsInZone; ++i) {
        const Pose middle =
            street.at(lerp(strollingMargin, blockPitch - strollingMargin, float(i) / (pointsInZone - 1)));
        const float across = roadHalfWidth + pavementWidth / 2 + random.range(-0.3f, 1.2f);
        const Vec3 point = besideHomeDrive(middle.toWorld({across, kerbHeight, 0}), middle.rotation * axis::forward);
        zone.addChild("Point", point - zone.position(), middle.rotation);
    }
}

void addSquareZone(Object& zones, std::string name, const Rect& ground, Random& random) {
    Object& zone = addZone(zones, std::move(name), onGround(ground.centre()), ground.size() + 4 * zoneOverreach);
    for (int i = 0; i < pointsInZone; ++i) {
        const Vec2 point = ground.size() * Vec2{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
        zone.addChild("Point", {point.x, 0, point.y});
    }
}

}  // namespace

void addCrowds(const Context& city) {
    MyGameManager& hub = city.hub;
    hub.CashBundle = townsfolk::cashBundle();
    hub.DriverPrefabs = {townsfolk::driver(people::officer())};
    for (int variant = 0; variant < wardrobe; ++variant) {
        people::prepare(people::citizen(variant));  // pedestrians, wanderers and drivers alike
        hub.aiPrefabs.push_back(townsfolk::pedestrian(variant));
        hub.DriverPrefabs.push_back(townsfolk::driver(people::citizen(variant)));
        city.traffic.humansPrefabs.push_back(townsfolk::wanderer(variant));
    }
    city.traffic.maxHumans = wandererBudget;

    Object& zones = Object::create("Pedestrian Zones");
    zones.add<PedistrianSpawnerHandler>().maxAiCount = zoneBudget;
    Random random(7);
    for (const Street& street : streets()) {
        addPavementZone(zones, street, random);
        addPavementZone(zones, street.reversed(), random);
    }
    addSquareZone(zones, "Park Zone", sites::parkLawn, random);
    addSquareZone(zones, "Plaza Zone", sites::plazaSouth, random);

    // An agent that goes nowhere, so that those who walk step aside for the player too.
    auto& presence = city.player.object.add<NavAgent>();
    presence.movesObject = presence.turnsObject = false;
    presence.radius = 0;

    auto& scare = city.player.camera.object().add<RaytoScareDriver>();
    scare.rayLength = aimReach;
    scare.SelectEnemyLayer = {layers::people, layers::standard, layers::ground};  // no one is threatened through a wall
}

}  // namespace kerb::city
