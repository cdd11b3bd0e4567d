/*
 * Fills the drag race's comparison panel from tables of car figures, looks up the player's speeds
 * by the chosen car, and moves the respawn place along as the player passes its volumes.
 */
#include "race/modes/drag_tables.h"

#include "engine/core/log.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/race_tags.h"
#include "shell/data_handler.h"
#include "shell/utilities/displays.h"

namespace kerb {
namespace {

constexpr float unlistedSpeed = 300;  // km/h

void showCar(const DrageRace_Manager::Car& car, Label& name, Image& speed, Image& brake, Image& control) {
    name.text = car.CarName;
    speed.fillAmount = car.Speed;
    brake.fillAmount = car.Brake;
    control.fillAmount = car.Control;
}

}  // namespace

float Player_Rival_Speed_Handler::forPlayer(const std::vector<float>& table) {
    const std::size_t index = DataHandler::Instance->Playerindex();
    // A car beyond the end of the table gets 300. A negative index becomes a huge unsigned number
    // and so ends up there too.
    return index < table.size() ? table[index] : unlistedSpeed;
}

void DrageRace_Manager::onCreate() {
    if (!instance) instance = *this;
}

void DrageRace_Manager::UpdatePlayer(int index) {
    // An index outside the table throws here, before any part of the panel has changed.
    const Car& car = PlayerCarsSpecs.at(index);
    showAtNativeSize(*PlayerCarimg, car.Carimg);
    showCar(car, *Playercar_Name, *P_Speed_fill, *P_Brake_fill, *P_Control_fill);
    log::info("PLayerUpdated.......");
}

void DrageRace_Manager::UpdateOponent(int index) {
    log::info("OpoUpdated.......{}", index);
    const Car& car = OponentCarsSpecs.at(index);
    // Unlike the player's picture, this one changes its sprite without going through
    // showAtNativeSize.
    OponentCarimg->sprite = car.Carimg;
    showCar(car, *Oponentcar_Name, *Opo_Speed_fill, *Opo__Brake_fill, *Opo__Control_fill);
    log::info("OPonentisUpdated.......");
}

void RespawnPlayerDragRace::onTriggerEnter(Collider& other) {
    if (other.hasTag(tags::player)) Pelto::RaceUI::instance->respawnpos = object();
}

}  // namespace kerb
