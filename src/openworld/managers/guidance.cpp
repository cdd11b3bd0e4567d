/*
 * Steers the off-screen arrow and plays a sequence of hints until it has once run to its end.
 * Signpost re-aims the arrow every late frame, and a route's destination wins over its goal.
 * FirstSteps leads to a vehicle, leaves a quiet spell, then points out the phone; it writes
 * Signpost's goal and speaks through say, which has to be called again each frame because it
 * decides afresh whether the hint may show.
 */
#include "openworld/managers/guidance.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "kits/minimap/route_line.h"
#include "openworld/managers/followers.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/phone/phone.h"
#include "openworld/vehicles/driver_system.h"
#include "shell/saved_value.h"

namespace kerb {
namespace {

constexpr SavedInt hintsSeen{"CityHintsSeen"};
constexpr float vehicleHintTime = 40, quietTime = 10, phoneHintTime = 12;  // seconds

bool phoneIsOut() { return PlayerMobileHanlder::Instance->MobileMain->active(); }

bool atDoor() { return GameControlDriverSystem::manager->getInVehicle->active(); }

std::string_view wayToVehicle() {
    if (atDoor()) return input::usingKeyboard() ? "Press F to get in" : "Tap the amber button to get in";
    return input::usingKeyboard() ? "Walk to your car. Esc turns mouse look on and off"
                                  : "Walk to your car. Drag to look around";
}

}  // namespace

void Signpost::onLateFrame() {
    arrow->target = route->destination ? route->destination : goal;
    arrow->playerCamera = Camera::main();
    // The indicator switches its image in its onFrame, so by the late frame the plate can copy the
    // result.
    plate->setActive(arrow->target && arrow->indicatorImage->enabled());
}

void FirstSteps::onStart() {
    if (!hintsSeen()) run(guide());
}

Routine FirstSteps::guide() {
    co_await nextFrame();  // by which time the vehicles are there
    co_await leadToVehicle();
    for (float waited = 0; waited < quietTime && !phoneIsOut(); waited += time::delta()) co_await nextFrame();
    co_await pointOutPhone();
    // Recorded last, so a visit that is left midway starts the hints over next time.
    hintsSeen.set(1);
}

Routine FirstSteps::leadToVehicle() {
    const MyOpenWorldManager& city = *MyOpenWorldManager::Instance;
    // A player with a parent is riding in something, which ends the hint early, as does taking out
    // the phone.
    for (float shown = 0; shown < vehicleHintTime && !city.player->parent() && !phoneIsOut(); shown += time::delta()) {
        signpost->goal = atDoor() ? nullptr : city.carsSpawnPoints.at(0);
        say(wayToVehicle());
        co_await nextFrame();
    }
    // Cleared however the loop ended, or the arrow and the last line would stay.
    signpost->goal = {};
    say();
}

Routine FirstSteps::pointOutPhone() {
    for (float shown = 0; shown < phoneHintTime && !phoneIsOut(); shown += time::delta()) {
        phoneHalo->setActive(true);
        // The halo can be switched on and yet be out of sight under an inactive parent; the empty
        // line then hides the hint too.
        say(phoneHalo->active() ? "Missions, races and more vehicles are on your phone" : "");  // it may be put by
        co_await nextFrame();
    }
    phoneHalo->setActive(false);
    say();
}

void FirstSteps::say(std::string_view line) {
    const bool news = std::ranges::any_of(notices->childNodes(), [](const auto& notice) { return notice->active(); });
    // An offer, a repair or the pause holds the game back, and its panel would stand over the hint.
    const bool held = time::scale() < 1;
    hint->text = line;
    hint->object().setActive(!line.empty() && !news && !held);
}

}  // namespace kerb
