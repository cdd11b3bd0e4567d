// Codes that are dialled, and the ride home.
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/layers.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/phone/phone.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

// The place of a code is the index of its car: "126" is at 2 and brings the third entry of
// `CarsToSpawn`. The two must keep the same order, with an entry for each code.
constexpr std::string_view codes[] = {"124", "125", "126", "127", "128"};
constexpr int callsForAchievement = 20;
constexpr float ringDelay = 0.05f;  // seconds
constexpr float searchHeight = 10;  // metres above the caller

}  // namespace

void PlayerMobileHanlder::MakeCall() {
    // Tells `call` whether to look up the dialled string or to take `carToSpawn`, so it is set
    // before the routine runs.
    fromDialer = true;
    run(call());
}

void PlayerMobileHanlder::SPawnRandomCar(int index) {
    carToSpawn = index;
    fromDialer = false;
    run(call());
}

Routine PlayerMobileHanlder::call() {
    co_await endOfFrame();
    // An unknown code gives 5, the size of the table, which the bounds check below turns into a
    // failed call.
    const int index = fromDialer ? int(std::ranges::find(codes, DialerString) - codes) : carToSpawn;
    if (DataHandler::Instance) DataHandler::Instance->SpawnCarsUsingCheats20Times.raise(callsForAchievement);
    co_await seconds(ringDelay);
    // The car is made before the calling screen shows. With the default delays it has stood there
    // for about six seconds when its settling begins.
    const bool spawned = index < std::ssize(codes) && SpawnCar(index);
    showResult(spawned);
    co_await showCall();
    if (spawned && Car) run(settle(Car));  // a failed call leaves the last car alone
}

Routine PlayerMobileHanlder::showCall() {
    OpenMobileScreen(callingScreen);
    co_await seconds(CheatProcessingDelay);
    OpenMobileScreen(resultScreen);
    co_await seconds(CheatSuccessFailDelay);
    setOpen(false);
    // Chosen after closing, ready for the next opening.
    OpenMobileScreen(homeScreen);
}

void PlayerMobileHanlder::showResult(bool succeeded) {
    CheatSuccessFailString->text = succeeded ? "Cheat Successful..." : "Cheat Failed...";
    CheatSuccessFailDescriptionString->text = succeeded ? "" : "Wrong Cheat Entered Or Car Not Available";
}

bool PlayerMobileHanlder::SpawnCar(int index) {
    if (!CanSpawn) {
        Label& notice = *MyOpenWorldManager::Instance->GetACarText;
        notice.text = "Get Out of the House to Use Cheats!";
        notice.object().setActive(true);
        return false;
    }
    // A random spot on the level, within `spawnRadius` of the caller. The ray starts 10 metres
    // higher, so that ground that rises towards the spot is still found below it.
    const Vec3 above = CurrentPlayerLocation->position() + flattened(dice().insideSphere()) * spawnRadius;
    const auto ground = physics::raycast(above + axis::up * searchHeight, axis::down, infinity, {layers::scenery});
    // Without ground, `Car` keeps the last one, and the result tells `call` not to settle that
    // again.
    if (ground) Car = CarsToSpawn.at(index).create(ground->point);
    return ground.has_value();
}

/// Lets the car sink onto its springs and then holds it, unless the player has taken it by then.
Routine PlayerMobileHanlder::settle(Ref<Object> car) {
    const auto hold = [this, car](bool held) {
        // Checked anew at each step: a player who gets in between the two keeps a car that can
        // move.
        if (car && !CurrentPlayerLocation->isWithin(*car)) car->get<RigidBody>()->setKinematic(held);
    };
    co_await seconds(CarRigidDelay);
    hold(false);
    co_await seconds(CarActivateDelay);
    hold(true);
}

void PlayerMobileHanlder::RespawnBackHome() {
    if (!refusedInVehicle()) run(goHome());
}

Routine PlayerMobileHanlder::goHome() {
    co_await seconds(ringDelay);
    showResult(true);
    co_await showCall();
    // Asked again, since the player may have got into a vehicle while the call was on screen.
    if (!refusedInVehicle()) CurrentPlayerLocation->setPose(PlayerHomeLocation->pose());
}

// Stops the phone's other routines as well, such as a ride home or a car's settling. A car that
// was already made stays.
void PlayerMobileHanlder::CancelCall() { stopRoutines(); }

}  // namespace kerb
