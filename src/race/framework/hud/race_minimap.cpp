/*
 * Places the minimap's picture on the screen, holds its camera over a car and switches the
 * checkpoint signs. The camera looks for its car once, after a delay, and then follows it in the
 * late frame step. The signs read the player's progress afresh each frame and keep no state of
 * their own.
 */
#include "race/framework/hud/race_minimap.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/statistics.h"

namespace kerb {
namespace {

constexpr Vec2 mapTopLeft{0.03f, 0.95f}, mapSize{0.18f, 0.28f};  // shares of the screen

}  // namespace

void GUIManager::onStart() {
    UiRect& frame = *get<UiRect>();
    // Anchors count from the bottom, so the top share less the height gives the lower edge: 0.95 -
    // 0.28 = 0.67.
    frame.anchorMin = {mapTopLeft.x, mapTopLeft.y - mapSize.y};
    frame.anchorMax = frame.anchorMin + mapSize;
    frame.anchoredPosition = frame.size = {};
    get<Image>()->sprite = {MiniMapTexture};
}

void miniCameraScript::onStart() {
    callAfter(1, [this] { waitforplayer(); });
}

void miniCameraScript::waitforplayer() {
    // With no car in the scene at that moment the target stays as it was, and the search isn't
    // repeated.
    if (const auto car = findFirst<Zavik_CarControllerV3>()) MiniMapTarget = car->object();
}

void miniCameraScript::onLateFrame() {
    const Ref<Pelto::RaceUI> ui = Pelto::RaceUI::instance;
    if (!MiniMapTarget || (ui && (ui->StuntMode || ui->StuntModeDrag))) return;
    // The camera keeps its own height and pitch, and takes the car's place and heading.
    object().setPose(
        {withY(MiniMapTarget->position(), position().y), euler(object().angles().x, MiniMapTarget->angles().y, 0)});
}

void CheckpointMark::onLateFrame() {
    const Ref<Object> vehicle = Pelto::RaceManager::instance->player;
    const Ref<Pelto::Statistics> racer = vehicle ? vehicle->get<Pelto::Statistics>() : nullptr;
    if (!racer) return;
    const bool counts = std::ranges::find(racer->checkpoints, gate) != racer->checkpoints.end();
    // The next gate shows `next` even if it isn't in the racer's list, while `ahead` needs it
    // there.
    const bool isNext = racer->nextCheckpoint() == gate;
    next->setActive(isNext);
    ahead->setActive(counts && !isNext && !racer->passed(gate));
}

void Player::onFrame() {
    object().rotate({0, input::axis("Horizontal") * turningSpeed * time::delta(), 0});
    object().move(object().forward() * input::axis("Vertical") * movementSpeed * time::delta());
}

}  // namespace kerb
