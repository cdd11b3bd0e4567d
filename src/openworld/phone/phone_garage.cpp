// The vehicles that the phone delivers.
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "openworld/managers/game_manager.h"
#include "openworld/phone/phone.h"
#include "openworld/phone/phone_rows.h"

namespace kerb {

void PlayerMobileHanlder::OnVechileSelectionButton() {
    if (MyGameManager::instance->IsInsideHouse)
        return MyGameManager::instance->ShowPopUpMessage("Go OutSide The House");
    showPanel(VechileSelectionPanel);
    report("vehicle_selection_screen");
}

void PlayerMobileHanlder::OnVechileTypeSelection(int type) {
    clearRows(*VechicleSelContent);
    for (const VehicleListing& listing :
         *std::array{&Bike_list, &Car_list, &QuadBike_list, &HeliCopter_list}.at(type)) {
        VechileSelectPrefab.createUnder(VechicleSelContent).get<VehicleSelectionPrefab>()->PopulateMe(listing, *this);
    }
    showPanel(VechileListPanel);
}

// Looks along one ray, and at `collisionLayer` alone. An order asks twice, on the click and again
// on delivery, as the player may have moved during a video.
bool PlayerMobileHanlder::IsCarCanSpawn() {
    const auto hit =
        physics::raycast(rayOriginPoint->position(), rayOriginPoint->forward(), spawnDistance, {collisionLayer});
    if (!hit) return true;
    log::info("No clear space to spawn the vehicle.{}", hit->collider->object().name);
    MyGameManager::instance->ShowPopUpMessage("Please change your location to spawn another car");
    return false;
}

void PlayerMobileHanlder::SpawnTheVehicle(const Template& vehicle) {
    if (IsCarCanSpawn()) {
        std::erase_if(Spawned_Cars, [&](const Ref<Object>& earlier) {
            // The vehicle that the player is in survives and stays listed, so a later order can
            // remove it once it has been left. Entries that are already gone are dropped too.
            if (earlier && CurrentPlayerLocation->isWithin(*earlier)) return false;
            if (earlier) earlier->destroy();
            return true;
        });
        // With the default of 10 clear metres it arrives 5 metres ahead, with room before and
        // behind.
        const Vec3 spot = rayOriginPoint->position() + rayOriginPoint->forward() * (spawnDistance / 2);
        Spawned_Cars.push_back(vehicle.create(spot, euler(0, 180, 0)));
    }
    // Done after a refusal as well, so the phone returns to its menu either way.
    showPanel(MenuPanel);
    clearRows(*VechicleSelContent);
}

}  // namespace kerb
