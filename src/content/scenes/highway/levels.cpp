/*
 * Turns a fixed list of levels into the table that the menu and the driving scenes read, and takes
 * the pictures of the road that go with it. A level's place in the list decides where on the road
 * it starts, and the same sum serves the picture and the drive, so the two agree. The pictures are
 * posed from real road pieces and traffic models and kept under a name, so the same view is not
 * posed anew for each request.
 */
#include "content/scenes/highway/levels.h"

#include <fmt/core.h>

#include "content/models/fleet.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"

namespace kerb::highway {
namespace {

using enum RaceSelection::RaceType;
using enum RaceSelection::EnvironmentMivo;

struct Level {
    RaceSelection::RaceType road;
    Weather weather;
    int traffic, reward;
    const char* statement;
    // Holds just the goals; addLevelTable copies the row and fills in the rest. Goals must be
    // named in the order in which RaceSelection declares them, and those left out keep their
    // defaults.
    RaceSelection targets;
};

// clang-format off
const Level levels[] = {
    {oneway, sunny, 10, 300, "Drive 1 km without a crash", {.Drive_Km = 1}},
    {oneway, sunny, 11, 400, "Brush past 5 cars at over 80 km/h", {.CloseCalls = 5}},
    {oneway, night, 9, 500, "Find a gap and reach 160 km/h", {.TopSpeed = 160}},
    {oneway, sunny, 13, 600, "Shoot 5 cars off the road", {.shootCars = 5}},
    {twoway, rain, 10, 700, "Drive 2 km. The left lanes come at you", {.Drive_Km = 2}},
    {bombmode, sunny, 12, 800, "Carry a bomb for 2 km. Stay above 80 km/h", {.Drive_Km = 2, .Dont_BelowSpeed = 80}},
    {timetrial, night, 12, 900, "Cover 3 km before the clock runs out", {.Drive_Km = 3}},
    {twoway, sunny, 12, 1000, "Brush past 10 cars within 60 seconds", {.CloseCalls = 10, .timeWithKm = 60}},
    {oneway, rain, 15, 1200, "Shoot 10 cars within 40 seconds", {.shootCars = 10, .timeWithKm = 40}},
    {twoway, night, 12, 1400, "Drive 2 km in 70 seconds. Speed pays extra",
     {.Drive_Km = 2, .Drive_Km_withSpeed = 2, .timeWithKm = 70}},
    {bombmode, rain, 15, 1600, "Keep the bomb quiet for 90 seconds", {.Drive_mint = 90, .Dont_BelowSpeed = 80}},
    {twoway, sunny, 15, 1800, "Shoot 15 cars and drive 1 km in 45 seconds",
     {.shootCars = 15, .Drive_Km = 1, .timeWithKm = 45}},
    {timetrial, rain, 11, 2100, "Cover 4 km before the clock runs out", {.Drive_Km = 4}},
    {twoway, night, 12, 2500, "Last 3 minutes and cover 5 km",
     {.Drive_Km = 5, .Drive_mint = 180, .DriveMint_withoutSpeed = 180}},
    {bombmode, night, 18, 4000, "Carry a bomb 5 km through the rush hour in 150 seconds",
     {.Drive_Km = 5, .Dont_BelowSpeed = 80, .timeWithKm = 150}},
};
// clang-format on

void poseForPicture(Object& root, int piece, Weather weather, bool twoWay) {
    addWeather(root, weather);
    for (int i = 0; i < 7; ++i) {
        roadPiece(piece + i, weather, twoWay)
            .createUnder(root)
            .setLocalPosition(axis::forward * pieceLength * float(i));
    }
    for (int i = 0; i < 6; ++i) {
        // Steps three lanes at a time so that neighbours differ, with the remainder keeping the
        // index in range. The first car takes lanes[2], and the cars stand from 19 to 74 along the
        // road, 11 apart.
        const float lane = lanes[(i * 3 + 2) % lanes.size()];
        Object& car = root.addChild("Car", {lane, 0, 19 + 11 * i}, euler(0, twoWay && lane < 0 ? 180 : 0, 0));
        // Starting from the piece's number varies the cars from picture to picture. The showroom
        // must hold at least nine models.
        const fleet::Model model = fleet::build(car, fleet::showroom()[(piece + i) % 9], fleet::Detail::Traffic);
        model.headLamps->glow = model.brakeLamps->glow = weather != sunny;
    }
}

}  // namespace

Sprite roadPicture(int piece, Weather weather, bool twoWay) {
    // The name carries everything that changes the picture, as in "Highway/Picture 11 0 false". A
    // new parameter has to be added to it, or different views would share one picture.
    return {resources::cached(fmt::format("Highway/Picture {} {} {}", piece, int(weather), twoWay), [=] {
        return photograph(
            [=](Object& root) { poseForPicture(root, piece, weather, twoWay); },
            {.width = 480, .height = 240, .fieldOfView = 36, .sky = true, .from = Pose{{4, 3.4f, 4}, euler(3, -7, 0)}});
    })};
}

int firstPieceOf(int level) { return level * 11 % pieceCount; }

const Race_EnvSelection& addLevelTable() {
    auto& table = Object::create("Race_EnvSelection").add<Race_EnvSelection>();
    for (const Level& level : levels) {
        // Must run before the row is added: the table's size is then the index of the row to come,
        // which is also what the driving scene passes to firstPieceOf.
        const Sprite view = roadPicture(firstPieceOf(int(table.Race.size())), level.weather, level.road == twoway);
        RaceSelection& row = table.Race.emplace_back(level.targets);
        row.racetype = level.road;
        row.environment = level.weather;
        row.TrafficCars = level.traffic;
        row.levelReward = level.reward;
        row.Mission_Statement = level.statement;
        row.EnvironmentImage = view;
    }
    return Race_EnvSelection::instance ? *Race_EnvSelection::instance : table;
}

}  // namespace kerb::highway
