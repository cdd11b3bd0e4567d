#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/life/city_life.h"
#include "content/templates/townsfolk.h"
#include "engine/core/random.h"
#include "kits/layers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/drivers.h"
#include "openworld/population/pedestrians.h"
#include "openworld/population/traffic_manager.h"

namespace kerb::city {
namespace {

// A zone reaches well beyond the pavements on which its people walk, and into its neighbours. So they appear at a
// distance, and are behind the player by the time they go. Metres.
constexpr float zoneSide = 136, zoneHeight = 50;
constexpr float strollingPoints[] = {13, 24, 35, 46};  // from the junction
constexpr float aimReach = 24;

constexpr int wardrobe = 24;  // different people
constexpr int zoneBudget = 30, wandererBudget = 14;

void addZone(Object& zones, const Junction& junction, Random& random) {
    Object& zone = zones.addChild(fmt::format("Zone {}", zones.childCount() + 1), junction.position);
    auto& spawner = zone.add<PedestrianAiSpawner>();
    spawner.detectionWidth = spawner.detectionDepth = zoneSide;
    spawner.detectionHeight = zoneHeight;
    spawner.spawnDelay = 0.2f;
    for (const int street : junction.streets) {
        const Street arm = junction.approach(street).reversed();
        for (const float along : strollingPoints) {
            for (const float side : {-1.f, 1.f}) {
                const float across = side * (roadHalfWidth + pavementWidth / 2 + random.range(-0.3f, 1.2f));
                const Pose spot = arm.at(along + random.range(-2, 2)) * Pose{{across, kerbHeight, 0}, {}};
                zone.addChild("Point", spot.position - junction.position, spot.rotation);
            }
        }
    }
}

}  // namespace

void addCrowds(const Context& city) {
    MyGameManager& hub = city.hub;
    hub.CashBundle = townsfolk::cashBundle();
    hub.DriverPrefabs = {townsfolk::driver(people::officer())};
    for (int variant = 0; variant < wardrobe; ++variant) {
        hub.aiPrefabs.push_back(townsfolk::pedestrian(variant));
        hub.DriverPrefabs.push_back(townsfolk::driver(people::citizen(variant)));
        city.traffic.humansPrefabs.push_back(townsfolk::wanderer(variant));
    }
    city.traffic.maxHumans = wandererBudget;

    Object& zones = Object::create("Pedestrian Zones");
    zones.add<PedistrianSpawnerHandler>().maxAiCount = zoneBudget;
    Random random(7);
    for (const Junction& junction : junctions()) addZone(zones, junction, random);

    auto& scare = city.player.camera.object().add<RaytoScareDriver>();
    scare.rayLength = aimReach;
    scare.SelectEnemyLayer = {layers::people};
}

}  // namespace kerb::city
