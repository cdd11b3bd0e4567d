// Drives every side mission by keyboard, at a careful pace, to see how much fuel it leaves.
#include <map>

#include "benchmark.h"
#include "content/models/fleet.h"
#include "content/scenes/city/attractions/courses.h"
#include "engine/scene/find.h"
#include "openworld/missions/side_missions.h"

namespace kerb {
namespace {

// Both index fleet::showroom(), whose rows 9 and 10 are motorbikes, so reordering that table
// changes what is driven here.
constexpr int cheapestCar = 0, firstBike = 9;  // showroom indices

// The offer is the stem of a door's object name, the counter is the pref that picks the mission by
// number, and the speed goes to the script's `follow`.
struct Kind {
    const char *offer, *counter;
    int topSpeed;  // km/h
};

Kind kindOf(const city::Course& course) {
    switch (course.kind) {
        case MissionType::ParkingTrigger: return {"Parking Offer", "ParkingMissions", 25};
        case MissionType::TrialChallengeTrigger: return {"Trial Challenge Offer", "TrialMissions", 50};
        default: return {"Time Attack Offer", "TimeAttackMissions", 110};
    }
}

// Plays one mission in a fresh run: the prefs are set before the scene loads, then the script
// walks to the car door, takes the wheel, is placed at the offer, accepts it and follows the
// course.
std::string attempt(const city::Course& course, int number, int vehicle) {
    QuietRun run;
    const Kind kind = kindOf(course);
    run.play(fmt::format(R"(
        offline
        pref ModeCheck int 1
        pref {0} int {1}
        pref SelectedVehicleForOpenWorld int {2}
        scene OpenWorld_Scene
        wait 0.5
        go to "{3} Door"
        key F press
        until 4 control Gas
        wait 1.2
        place Player "{4}"
        until 2 control Accept
        tap Accept
        wait 0.5
        follow "{5}" {6}
        wait 2.2)",
                         kind.counter, number, vehicle, fleet::showroom()[vehicle].name, kind.offer, course.name,
                         kind.topSpeed));

    const CountdownScript& fuel = *findObject(course.name)->get<CountdownScript>();
    // The panel decides the result, not the clock, so a loss can still show seconds left.
    const bool won = MyOpenWorldManager::Instance->MissionCompletePanel->active();
    return won ? fmt::format("won, {:.0f} s left", fuel.currentTime)
               : fmt::format("LOST after gate {}, {:.0f} s left", fuel.CurrentCheckpoint, fuel.currentTime);
}

void driveEveryCourse() {
    static constexpr char columns[] = "{:<18}{:>8}{:>8}  {:<32}{}\n";
    fmt::print(columns, "course", "metres", "fuel s", "cheapest car", "bike");
    std::map<MissionType, int> numbers;
    for (const city::Course& course : city::courses()) {
        // Numbers run from 0 within each kind, because a new map entry starts at zero: the second
        // parking course gets 1 even if a trial stands between them.
        const int number = numbers[course.kind]++;
        fmt::print(columns, course.name, city::Course::pitch * float(course.stages().back()), course.fuel,
                   attempt(course, number, cheapestCar), attempt(course, number, firstBike));
    }
}

const Benchmark sideMissions("side-missions", "every side mission driven to its end, by car and by bike",
                             driveEveryCourse);

}  // namespace
}  // namespace kerb
