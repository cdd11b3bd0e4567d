/*
 * Keeps name tags, minimap marks and the route arrow in step with the racers. A tag needs its
 * `target` set and then `Initialize`, after which each late frame decides whether it is due,
 * places its plate and fills the texts if the plate fits. The marks copy their racer's place and
 * heading at a fixed height. The arrow eases towards the route node that its vehicle's
 * `Statistics` names.
 */
#include "race/framework/hud/racer_markers.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/ui_rect.h"
#include "kits/tags.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

// Drops pitch and roll, so that what follows a vehicle doesn't tilt with it on slopes.
Quat headingOnly(const Object& object) { return euler(0, headingOf(object.forward()), 0); }

}  // namespace

void RacerName::Initialize() {
    // The offset is turned by the target's heading, so its z of 0.5 lies along the vehicle and not
    // along the world's axis.
    object().setPose(Pose{target->position(), headingOnly(*target)} * Pose{positionOffset});
    object().setParent(target);
    target_stats = target->get<Statistics>();
    if (const auto vehicle = findTagged(tags::player)) player = vehicle->get<Statistics>();
}

float RacerName::GetDistanceFromPlayer() const { return distance(position(), player->position()); }
// The target is seen from the player's own axes: a negative z means that it is behind, so an
// opponent 5 behind gives -5 and true.
bool RacerName::IsPlayerAhead() const { return player->object().pointToLocal(target->position()).z < 0; }

bool RacerName::isDue() const {
    const RaceManager& race = *RaceManager::instance;
    if (race._raceState != RaceState::Racing) return false;
    if (GetDistanceFromPlayer() > visibleDistance || IsPlayerAhead()) return false;
    // Ranks count up from the leader, so a player in fourth place sees the tag of the racer in
    // third.
    return displayMode == DisplayMode::AlwaysDisplay || player->rank == target_stats->rank + 1;
}

void RacerName::onLateFrame() {
    if (!player || !target) return;
    // When the tag isn't due the camera stays null, the screen point stays zero and its z of 0
    // fails the tests below, which hides the plate.
    const Ref<Camera> camera = isDue() ? Camera::main() : nullptr;
    const Vec3 onScreen = camera ? camera->worldToScreen(position()) : Vec3();
    // A z of 0 or less isn't in front of the camera. The plate has to move before its rectangle is
    // read, or the fit would be judged at the last frame's place.
    if (onScreen.z > 0) plate->setScreenPosition(Vec2(onScreen));
    // A tag that the edge of the screen or the minimap would cut is no use to read: it waits until it fits whole.
    const Rect screen{{}, app::screenSize()}, tag = plate->screenRect();
    const Ref<Object> map = RaceUI::instance ? RaceUI::instance->Minimappanel : nullptr;
    const bool underMap = map && map->active() && map->get<UiRect>()->screenRect().overlaps(tag);
    const bool fits = onScreen.z > 0 && screen.contains(tag.min) && screen.contains(tag.max) && !underMap;
    plate->object().setActive(fits);
    if (fits) Display();
}

void RacerName::Display() {
    write(racerPosition, std::to_string(target_stats->rank));
    write(racerName, target_stats->racerDetails.racerName);
    // The distance is cut, not rounded: 12.9 reads "12M".
    write(racerDistance, std::to_string(int(GetDistanceFromPlayer())) + "M");
}

// Fixed once: a racer starting at height 3 has its mark at 28 for good, whatever hills it climbs.
void RacerPointer::onStart() { wantedHeight = (target ? target->position().y : 0) + height; }

void RacerPointer::onFrame() {
    if (target) object().setPose({withY(target->position(), wantedHeight), headingOnly(*target)});
}

// The arrow may be hidden when the scene starts, so the search covers hidden objects too.
void WaypointArrow::onStart() { waypointArrow = findObject("WaypointArrow", Search::All); }

void WaypointArrow::onFrame() {
    const Statistics& stats = *get<Statistics>();
    if (!waypointArrow || stats.path.empty()) return;
    const RaceManager& race = *RaceManager::instance;
    waypointArrow->setActive(show && race.raceStarted && !race.raceCompleted);
    if (!waypointArrow->active()) return;
    const float wanted = headingOf(stats.path[stats.currentNodeNumber]->position() - waypointArrow->position());
    // Each frame covers a share of the angle that is left: 2 * 0.02 s = 4%. The turn is quick at
    // first and slows as it nears the node.
    waypointArrow->setAngles({0, lerpAngle(waypointArrow->angles().y, wanted, rotateSpeed * time::delta()), 0});
}

}  // namespace kerb::Pelto
