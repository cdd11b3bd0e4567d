// What a level asks for, and how far the player has got.
#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "highway/game_flow.h"
#include "highway/player.h"

namespace kerb {
namespace {

/// A row that is met keeps its last, full reading.
void showProgress(Label& label, Image& fill, std::string text, float done, int target) {
    // A target of 0 means that the level does not ask for this, and leaving here also avoids
    // dividing by it. Because a full row stays full, a speed that was reached once still reads as
    // reached after the car slows down.
    if (target <= 0 || fill.fillAmount >= 1) return;
    label.text = std::move(text);
    fill.fillAmount = clamp01(done / float(target));
}

}  // namespace

void Mivo_GamePlayHandler::showObjectives() const {
    const RaceSelection& goal = level();
    Drive_Km_Img->setActive(goal.Drive_Km > 0);
    for (const Ref<Object>& shooting : {ShootCarsImg, shootbtn, shootbtn1}) shooting->setActive(goal.shootCars > 0);
    NearMissImg->setActive(goal.CloseCalls > 0);
    // One row serves both time goals, so either of them shows it.
    Drive_mint_Img->setActive(goal.Drive_mint > 0 || goal.timeWithKm > 0);
    DriveMint_withoutSpeed_Img->setActive(goal.DriveMint_withoutSpeed > 0);
    Drive_Km_withSpeed_Img->setActive(goal.Drive_Km_withSpeed > 0);
    SpeedImg->setActive(goal.TopSpeed > 0 || goal.Dont_BelowSpeed > 0);
}

void Mivo_GamePlayHandler::updateObjectives() const {
    using fmt::format;
    const RaceSelection& goal = level();
    const Mivo_PlayerHandler& car = *player;
    // Despite its name this counts all the seconds that are scored, at whatever speed.
    const float elapsed = car.highSpeedTotal_wothoutTopSpeed;

    showProgress(*Drive_Km_Txt, *Drive_Km_Fill, format("Drive {} / {} Km", fixed(car.distance, 2), goal.Drive_Km),
                 car.distance, goal.Drive_Km);
    showProgress(*ShootCarsTxt, *ShootCars_Fill, format("Shoot {} / {} Cars", trafficDestroy, goal.shootCars),
                 float(trafficDestroy), goal.shootCars);
    showProgress(*NearMiss_Txt, *NearMiss_Fill, format("Near {} / {} Miss", car.nearMisses, goal.CloseCalls),
                 float(car.nearMisses), goal.CloseCalls);

    // The driving time comes first, and `timeWithKm` takes over once it is reached. With 60 and 90
    // the row counts towards 60 until second 60, then towards 90; without a second goal it stays
    // on the first.
    const bool drivingTime = goal.Drive_mint > 0 && (elapsed < float(goal.Drive_mint) || goal.timeWithKm <= 0);
    const int timeTarget = drivingTime ? goal.Drive_mint : goal.timeWithKm;
    // Written directly, not through `showProgress`, which would freeze the row when the first
    // target fills it. Here the fill can drop from 1 to 60 / 90 as the target changes.
    DriveTime_Txt->text = format("{} {} / {} Sec", drivingTime ? "Drive" : "TimeLeft", padded(elapsed), timeTarget);
    DriveTime_Fill->fillAmount = inverseLerp(0, float(timeTarget), elapsed);

    // The target is in seconds: 125 is shown as 02:05.
    const int clock = goal.DriveMint_withoutSpeed;
    showProgress(
        *DriveMint_WSP_Txt, *DriveMint_WSP_Fill,
        format("Drive {}:{:02} / {:02}:{:02} Min", int(elapsed) / 60, int(elapsed) % 60, clock / 60, clock % 60),
        elapsed, clock);
    showProgress(*Drive_Km_WithSpeed_Txt, *Drive_Km_WithSpeed_Fill,
                 format("Drive on Top Speed{} / {} Sec", fixed(car.distance_withSpeed, 2), goal.TopSpeed),
                 car.distance_withSpeed, goal.TopSpeed);

    // A minimum speed takes over the row, so a top speed set in the same level is not shown.
    if (goal.Dont_BelowSpeed > 0) {
        SpeedTxt->text = format(" Don't below Speed : {}", goal.Dont_BelowSpeed);
    } else {
        showProgress(*SpeedTxt, *Speed_Fill, format(" Reach Top Speed {} / {}", fixed(car.speed, 0), goal.TopSpeed),
                     car.speed, goal.TopSpeed);
    }
}

bool Mivo_GamePlayHandler::objectivesMet() const {
    const RaceSelection& goal = level();
    // Once one of these three is asked for, all three must hold together. One that is not asked
    // for is 0 and so holds by itself: 3 km, no cars and 60 seconds need both the distance and the
    // time.
    if (goal.Drive_Km > 0 || goal.shootCars > 0 || goal.Drive_mint > 0) {
        return player->distance >= float(goal.Drive_Km) && trafficDestroy >= goal.shootCars &&
               player->highSpeedTotal_wothoutTopSpeed >= float(goal.Drive_mint);
    }
    // Near misses and speed decide only a level that asks for nothing else.
    return player->nearMisses >= goal.CloseCalls && player->speed >= float(goal.TopSpeed);
}

}  // namespace kerb
