/*
 * Peoples a zone while the player is inside its box and empties it when the player leaves. onFrame
 * watches the box: on entry it starts a coroutine that adds people one by one, and on exit it
 * stops that and destroys the container holding them. An existing AiContainer marks the zone as
 * peopled, which prevents a second crowd. Spawns count against a budget shared by the zones, and
 * clearing a zone gives its share back.
 */
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/singleton.h"
#include "kits/character/person_ai.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/pedestrians.h"
#include "openworld/vehicles/drive_vehicle.h"

namespace kerb {
namespace {

constexpr int crowdOnFoot = 15, crowdWhileDriving = 3;
constexpr float noticedWithin = 30;  // metres

bool playerIsSeated() {
    const Ref entry = DriveVehicle::Instance;
    return entry &&
           (entry->playerCarStatus == PlayerCarStatus::Sit || entry->playerBikeStatus == PlayerBikeStatus::Sit);
}

bool canSpawn() {
    const Ref budget = PedistrianSpawnerHandler::instance;
    return budget && budget->CanSpawnAI(false) && !MyGameManager::instance->aiPrefabs.empty();
}

/// Takes a point by chance out of `points`: where it can, one at which the player would not see someone appear.
Ref<Object> drawPoint(std::vector<Ref<Object>>& points) {
    // The list must not be empty, as its last element is taken. After the shuffle the first unseen
    // point is also a random one, and if all are in view the last serves.
    dice().shuffle(points);
    const Ref camera = Camera::main();
    const auto unseen = std::ranges::find_if(points, [&](const Ref<Object>& point) {
        // A point more than 30 m off counts as unseen even when it is in the picture.
        return !camera || distance(camera->position(), point->position()) > noticedWithin ||
               !camera->canSee(Bounds::around(point->position(), Vec3(4)));
    });
    if (unseen != points.end()) std::swap(*unseen, points.back());
    const Ref<Object> drawn = points.back();
    points.pop_back();
    return drawn;
}

}  // namespace

void PedistrianSpawnerHandler::onCreate() { claimInstance(instance, *this); }

bool PedestrianAiSpawner::IsPlayerInRadius() const {
    return Bounds::around(position(), {detectionWidth, detectionHeight, detectionDepth})
        .contains(MyGameManager::instance->Player->position());
}

void PedestrianAiSpawner::onFrame() {
    if (!IsPlayerInRadius()) return DestroySpawnedAIs();
    // SpawnAIs reads this count on each pass. If the player takes a seat after six people have
    // appeared, the count falls from 15 to 3 and the loop ends, but the six stay.
    aiCountToSpawn = playerIsSeated() ? crowdWhileDriving : crowdOnFoot;
    if (!AiContainer && canSpawn()) spawning_ = run(SpawnAIs());
}

Routine PedestrianAiSpawner::SpawnAIs() {
    AiContainer = Object::create(object().name + "-AiContainer");
    // A zone with fewer points than people fills every point, once each.
    std::vector<Ref<Object>> unused = spawnPoints;
    for (int slot = 0; slot < aiCountToSpawn && !unused.empty(); ++slot) {
        if (IsPlayerInRadius()) {
            // The slot waits here until the budget has room. The test is repeated after the waits,
            // and nothing suspends between it and the spawn.
            while (!canSpawn()) {
                co_await nextFrame();
                co_await seconds(spawnDelay);
            }
            spawnAt(*drawPoint(unused));
        }
        co_await seconds(spawnDelay);
    }
}

void PedestrianAiSpawner::SpawnSingleAi() {
    // A copy, because drawPoint removes the point it returns and the zone must keep its full list.
    std::vector<Ref<Object>> points = spawnPoints;
    if (AiContainer && !points.empty() && IsPlayerInRadius() && canSpawn()) spawnAt(*drawPoint(points));
}

void PedestrianAiSpawner::spawnAt(const Object& point) {
    // Callers check canSpawn first, which ensures that the budget exists and that there is a
    // prefab to pick.
    const Template model = dice().pick(MyGameManager::instance->aiPrefabs);
    Object& person = model.create(point.position(), point.rotation(), AiContainer);
    person.get<PersonAi>()->waypointArea = object();
    person.get<PedistrianAiHandler>()->Myspawner = this;
    PedistrianSpawnerHandler::instance->IncrementAiCount();
    spawnedAIs.push_back(person);
}

void PedestrianAiSpawner::DestroySpawnedAIs() {
    if (!AiContainer) return;
    // Stopped before the container goes, or the coroutine could resume and add people to a cleared
    // zone.
    spawning_.stop();
    // One decrement per recorded spawn, the dead included, matches the increments made in spawnAt.
    for (; !spawnedAIs.empty(); spawnedAIs.pop_back()) PedistrianSpawnerHandler::instance->DecrementAiCount();
    std::exchange(AiContainer, {})->destroy();
}

}  // namespace kerb
