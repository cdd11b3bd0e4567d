/*
 * Recycles a fixed set of traffic cars around the camera. They are all made inactive at the start;
 * once the game has started, each frame moves the ones outside the stretch of road near the camera
 * to a random lane and distance further up. A car that would crowd another there is hidden again.
 */
#include "highway/traffic_pool.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "highway/game_flow.h"
#include "highway/scene_parts.h"
#include "highway/traffic_car.h"
#include "kits/tags.h"

namespace kerb {
namespace {

// Metres along the road from the camera
constexpr float furthestBehind = -15, furthestAhead = 325;
// Entries end 25 m short of furthestAhead, so a car put at 300 m can still draw away a little
// before it is moved again.
constexpr int nearestEntry = 100, furthestEntry = 300;

}  // namespace

void Mivo_TrafficPooling::onStart() {
    reference = findTagged(tags::mainCamera);
    // At 300 m behind the camera, far below the limit of -15, the cars count as out of range, so
    // play begins by placing them.
    const Vec3 wings = flattened(reference->position()) + axis::back * float(furthestEntry);
    for (const TrafficCars& kind : trafficCars) {
        for (int copy = 0; copy < kind.frequence; ++copy) {
            Object& car = kind.trafficCar.create(wings);
            _trafficCars.push_back(car.get<Mivo_TrafficCar>());
            car.setActive(false);
        }
    }
}

void Mivo_TrafficPooling::onFrame() {
    if (!Mivo_GamePlayHandler::Instance()->gameStarted) return;
    for (const Ref<Mivo_TrafficCar>& car : _trafficCars) {
        const float ahead = car->position().z - reference->position().z;
        if (ahead < furthestBehind || ahead > furthestAhead) realign(*car);
    }
}

void Mivo_TrafficPooling::realign(Mivo_TrafficCar& car) const {
    car.currentLine = dice().integer(0, int(lines.size()));
    const Vec3 place(lines.at(car.currentLine), car.position().y,
                     reference->position().z + float(dice().integer(nearestEntry, furthestEntry)));
    const bool oncoming = Mivo_GamePlayHandler::Instance()->mode == Mivo_GamePlayHandler::Mode::TwoWay && place.x <= 0;
    car.object().setPose({place, euler(0, oncoming ? 180 : 0, 0)});
    car.object().setActive(true);
    car.OnReAligned();
    // The test needs the new pose, so it comes last. A hidden car keeps this place and is tried
    // again once the place itself is out of range.
    if (crowdsAnother(car)) car.object().setActive(false);
}

bool Mivo_TrafficPooling::crowdsAnother(const Mivo_TrafficCar& car) const {
    return std::ranges::any_of(_trafficCars, [&](const Ref<Mivo_TrafficCar>& other) {
        return other.get() != &car && other->object().active() &&
               Mivo_BoundsExtension::ContainBounds(car.object(), car.triggerCollider->bounds(),
                                                   other->triggerCollider->bounds());
    });
}

}  // namespace kerb
