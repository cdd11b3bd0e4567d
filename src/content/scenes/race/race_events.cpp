#include "content/scenes/race/race_events.h"

#include "content/models/fleet.h"
#include "content/scenes/race/circuit_race.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"

namespace kerb {
namespace {

using enum Venue;
using enum Pelto::RaceType;
using enum RaceEvent::Entry;
using enum Sky;
constexpr auto circuit = Pelto::RaceType::Circuit;
constexpr auto easy = Pelto::AiDifficulty::Easy, usual = Pelto::AiDifficulty::Meduim, hard = Pelto::AiDifficulty::Hard;

// A best lap is saved under its scene's name, so a name must never change.
// Each event lines up on a stretch of its own, under a sky of its own, so that no two open on the same picture.
// clang-format off
constexpr RaceEvent events[] = {
    {"Desert Circuit", "Two laps among the mesas", "Race_Desert", "race_desert", Desert, circuit, 2, 8, 1500, OwnVehicle, easy},
    {"Egyptian Circuit", "Three laps past the pyramids", "Race_Egyptian", "race_egyptian", Egyptian, circuit, 3, 8, 2000, OwnVehicle, usual, 0, {0, Own, 30}},
    {"Stadium Circuit", "Three laps under floodlights", "Race_Stadium", "race_stadium", Stadium, circuit, 3, 8, 2500, OwnVehicle, hard},
    {"Lap Knockout", "The last on each lap is out", "Race_Knockout", "race_knockout", Desert, LapKnockout, 3, 4, 2000, OwnVehicle, usual, 0, {730, Golden, 35, 2}},
    {"Time Trial", "Chase the ghost of your best lap", "Race_TimeTrial", "race_time_trial", Egyptian, TimeTrial, 1, 1, 500, TrackCar, usual, 0, {1000, Dawn, -70}},
    {"Speed Trap", "Be the fastest past the cameras", "Race_SpeedTrap", "race_speed_trap", Desert, SpeedTrap, 2, 6, 1500, OwnVehicle, usual, 0, {1060, Morning, 160, 1}},
    {"Checkpoints", "Reach each gate in time", "Race_Checkpoints", "race_checkpoints", Egyptian, Checkpoints, 2, 4, 1500, OwnVehicle, usual, 0, {1560, Sandstorm, -45, 4}},
    {"Elimination", "The last is out every 20 seconds", "Race_Elimination", "race_elimination", Stadium, Elimination, 4, 6, 2000, OwnVehicle, usual, 0, {1140, Storm, 30, 3}},
    {"Drift Challenge", "Slide for gold against the clock", "Race_Drift", "race_drift", Stadium, Drift, 2, 1, 2000, TrackCar, usual, 0, {720, Daylight, 8}},
    {"Formula Cup", "Three laps in a single-seater", "Race_Formula", "race_formula", Egyptian, circuit, 3, 8, 3000, Formula, hard, 0, {1935, Dusk, 15}},
    {"Motorbike Race", "Two laps on two wheels", "Race_Motorbike", "race_motorbike", Desert, circuit, 2, 6, 2000, Motorbike, easy, 0, {1520, Sunset, -40}},
    {"Racing School", "One lap with an instructor aboard", "Race_School", "race_school", Desert, circuit, 1, 4, 500, SchoolCar, usual, 0, {1880, Overcast, 55, 6}},
};
// clang-format on

const fleet::Vehicle& mascotOf(const RaceEvent& event) {
    constexpr int sportBike = 10, firstSportsCar = 17;
    if (event.formula()) return fleet::special(fleet::Special::Formula);
    if (event.entry == Motorbike) return fleet::showroom()[sportBike];
    const auto sportsCars = fleet::showroom().subspan(firstSportsCar);
    return sportsCars[std::size_t(&event - events) % sportsCars.size()];
}

}  // namespace

std::span<const RaceEvent> raceEvents() { return events; }

TexturePtr pictureOf(const RaceEvent& event) {
    return resources::cached(fmt::format("Race/Picture/{}", event.sceneName), [&] {
        const Pose spot = lineAt(event.venue).at(event.setting.start + 28);
        const Shot shot{.fieldOfView = 42, .sky = true, .from = spot * Pose{{-4.4f, 1.2f, -3.9f}, euler(-3, 32, 0)}};
        return photograph(
            [&event, spot](Object& root) {
                addSettingAfresh(root, event);
                fleet::build(root.addChild("Mascot", spot.toWorld({-0.6f, 0, 1.4f}), spot.rotation * euler(0, 170, 0)),
                             mascotOf(event));
            },
            shot);
    });
}

void addRaceScenes() {
    for (const RaceEvent& event : events) scenes::add(event.sceneName, [&event] { buildCircuitRace(event); });
}

}  // namespace kerb
