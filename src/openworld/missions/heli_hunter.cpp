/*
 * Runs the helicopter hunt: an endless road, the cars that chase along it, the gunner's aim and
 * the end of the level. `EndlessPlaneSpawner` reuses its road pieces as the player advances and
 * replaces destroyed cars until the target count is reached, then hands over to
 * `HeliHunterLevelHandler`, which shows the result and loads the city. The spawner reads the
 * player, the targets and the friend's car from that handler, whose `instance` must be set before
 * the spawner starts.
 */
#include "openworld/missions/heli_hunter.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/graphics.h"
#include "kits/character/player_input.h"
#include "kits/controls/touch_controls.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/missions/chasers.h"

namespace kerb {
namespace {

constexpr float panelTime = 5, steadyTime = 10;  // seconds
constexpr float reuseMargin = 5, replacementLag = 10;
constexpr int nearestStart = 40, farthestStart = 80;  // metres behind the first piece
constexpr float friendCruise = 20, friendDash = 25;   // m/s
constexpr float degreesPerLookUnit = 0.9f, stickRate = 40;
constexpr float alarmingHealth = 0.3f;  // of the whole

}  // namespace

void HeliHunterLevelHandler::onStart() {
    for (const Ref<Object>& level : Levels) level->setActive(false);
    Levels.at(_MissionDataHandler->LevelToPlay)->setActive(true);
}

void HeliHunterLevelHandler::LevelWinMethod(int delay) {
    // Win and loss go through the same claim, so that a second result cannot start its routine on
    // top of the first.
    if (MyGameManager::instance->claimOutcome()) run(StartWinCorountine(delay));
}

void HeliHunterLevelHandler::LevelFailMethod(int delay) {
    if (MyGameManager::instance->claimOutcome()) run(StartFailCorountine(delay));
}

Routine HeliHunterLevelHandler::StartWinCorountine(int delay) {
    co_await seconds(float(delay));
    LevelWinPanel->setActive(true);
    log::info("Mission passed");
    co_await seconds(panelTime);
    // Only a win is recorded, and before the scene is changed, while the active name is still this
    // level's.
    _MissionDataHandler->SetLevelAsPlayed(scenes::activeName(), _MissionDataHandler->LevelToPlay);
    MyGameManager::instance->StartSceneLoading(MyOpenWorldManager::cityScene);
}

Routine HeliHunterLevelHandler::StartFailCorountine(int delay) {
    co_await seconds(float(delay));
    LevelFailPanel->setActive(true);
    log::info("Mission failed");
    co_await seconds(panelTime);
    MyGameManager::instance->StartSceneLoading(MyOpenWorldManager::cityScene);
}

void HeliHunterLevelHandler::OnKillDisplayText() {
    Object& word = dice().pick(TextTemplates).createUnder(DisplayTextContent);
    Object& container = DamageTextContainerPrefab.createUnder(DisplayTextParent);
    Label& label = *word.get<Label>();
    label.text = dice().pick(AppreciationWord);
    word.setLocalScale(Vec3(0.5f));
    word.setLocalPosition({});
    tween::scale(word, Vec3(1), animationDuration).ease(Ease::OutBack);
    tween::shake(*word.get<UiRect>(), shakeStrength, shakeDuration);
    tween::fade(label, 0, fadeOutDuration).delay(animationDuration + shakeDuration);
    // Both parts outlast the fade, which itself waits for the growth and the shake. Times of 0.5,
    // 0.3 and 0.2 would remove them after 1 second.
    for (Object* part : {&word, &container}) part->destroy(animationDuration + shakeDuration + fadeOutDuration);
}

void EndlessPlaneSpawner::onStart() {
    HeliLevelHandler = HeliHunterLevelHandler::instance;
    for (const Template& piece : PlaneToSpawn) {
        // Pieces are laid towards falling z, so the first is the foremost. From 0 at a spacing of
        // 100 they lie at 0, -100 and -200.
        Object& laid = piece.create({0, 0, DistanceToReuse});
        laid.name = std::to_string(SpawnedPlane.size());
        SpawnedPlane.push_back(laid);
        DistanceToReuse -= PlaneDistance;
    }
    for (int i = 0; i < StartCarAmount; ++i)
        addChaser(SpawnedPlane.at(0)->position().z - float(dice().integer(nearestStart, farthestStart + 1)));
    run(varyFriendSpeed());
    run(swayFriend());
}

void EndlessPlaneSpawner::onPhysicsStep() {
    const float front = SpawnedPlane.at(0)->position().z;
    if (HeliLevelHandler->Player->position().z <= front + reuseMargin) return;
    // The rearmost piece becomes the first: A, B, C turns into C, A, B, and C is set one spacing
    // ahead of A. The list stays ordered from front to rear, which the test above relies on.
    std::ranges::rotate(SpawnedPlane, SpawnedPlane.end() - 1);
    SpawnedPlane.front()->setPosition({0, 0, front + PlaneDistance});
}

void EndlessPlaneSpawner::addChaser(float z) {
    Object& chaser = dice().pick(CarToSpawn).create(roadCentre + axis::forward * z);
    chaser.get<CustomCarChaseController>()->SetTarget(dice().pick(HeliLevelHandler->Target));
}

void EndlessPlaneSpawner::OnCarDestroy() {
    // The total goes up before the event, so listeners hear the new count. The car that reaches
    // the goal gets no replacement.
    killed(++TotalCarDestroyed);
    if (TotalCarDestroyed >= TotalTargetToDestroyCars)
        return HeliLevelHandler->LevelWinMethod(HeliHunterLevelHandler::resultDelay);
    addChaser(dice().pick(HeliLevelHandler->Target)->position().z - replacementLag);
}

Routine EndlessPlaneSpawner::varyFriendSpeed() {
    co_await seconds(steadyTime);
    for (;;) {
        HeliLevelHandler->FriendCar->chaseSpeed = dice().chance(0.5f) ? friendDash : friendCruise;
        co_await seconds(float(dice().integer(2, 5)));
    }
}

Routine EndlessPlaneSpawner::swayFriend() {
    co_await seconds(steadyTime);
    for (;;) {
        TweenAnimation& sway = *HeliLevelHandler->FriendCarTarget->get<TweenAnimation>();
        isPlayed ? sway.playBackwards() : sway.restart();
        isPlayed = !isPlayed;
        co_await seconds(float(dice().integer(4, 8)));
    }
}

void HeliController::onFrame() {
    if (isMoving) object().move(object().forward() * speed * time::delta());
}

void GunnerView::onFrame() {
    // Look input is taken as a movement, the stick as a rate: held at 1 it turns 40 degrees a
    // second at any frame rate.
    const Vec2 turn = Vec2(touch::axis("Camera X"), touch::axis("Camera Y")) * degreesPerLookUnit +
                      Vec2(touch::axis("Horizontal"), touch::axis("Vertical")) * stickRate * time::delta();
    // The stored aim itself is clamped, so pushing against a limit builds up nothing to undo.
    aim = glm::clamp(aim + Vec2(turn.x, -turn.y), limits.min, limits.max);
    object().setAngles({aim.y, aim.x, 0});
    gunner->setAngles({0, aim.x, 0});
}

void GunnerReadouts::onLateFrame() {
    // A health of 25 out of 100 fills a quarter, which is below 0.3 and shows the alarm colour.
    healthBar->fillAmount = friendHealth->current() / friendHealth->maximum;
    healthBar->colour = healthBar->fillAmount > alarmingHealth ? calm : alarm;
    crosshair->colour = gunner->aimTarget() ? alarm : colours::white;
}

}  // namespace kerb
