#include "playtest/traffic_watch.h"

#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/city_traffic.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "openworld/population/ai_vehicle.h"
#include "playtest/headless_run.h"

namespace kerb {
namespace {

bool onPavement(Vec3 point) {
    const Vec2 spot(point.x, point.z);
    return std::max(std::abs(spot.x), std::abs(spot.y)) > city::ringRoad + city::roadHalfWidth ||
           std::ranges::any_of(city::blocks(), [&](const city::Block& block) { return block.kerb.contains(spot); });
}

/// Rides in one car.
class Observer : public Component {
public:
    explicit Observer(std::shared_ptr<TrafficRecord> record) : record_(std::move(record)) { ++record_->cars; }

private:
    void onFrame() override {
        if (onPavement(position()) && !std::exchange(leftRoad_, true)) ++record_->offRoad;
        if (object().up().y < 0.7f && !std::exchange(tipped_, true)) ++record_->tippedOver;
        standing_ = get<RigidBody>()->speed() < 0.3f ? standing_ + time::delta() : 0;
        record_->longestStand = std::max(record_->longestStand, standing_);

        const AIVehicle& brain = *get<AIVehicle>();
        const bool crossing = bool(brain.currentNode->get<WaysControl>());
        if (std::exchange(crossing_, crossing) || !crossing) return;
        ++record_->crossings;
        if (brain.lastNode->get<Node>()->trafficMode == TrafficMode::Stop) ++record_->redLightsRun;
    }

    void onContactEnter(const Contact& contact) override {
        if (contact.other.object().layer() != layers::ground) ++record_->collisions;
    }

    std::shared_ptr<TrafficRecord> record_;
    float standing_ = 0;
    bool leftRoad_ = false, tipped_ = false, crossing_ = false;
};

}  // namespace

TrafficRecord watchTraffic(HeadlessRun& game, Vec3 junction, float seconds) {
    scenes::add("Traffic", [junction] {
        city::buildScenery();
        city::parkCars();
        // Cars stop for a player within ten metres, so the watcher stands well back.
        Object& watcher = Object::create("Watcher", junction + Vec3(16, 8, 16), euler(10, 225, 0));
        watcher.add<Camera>();
        city::buildTraffic(watcher);
    });
    game.loadScene("Traffic");
    const auto record = std::make_shared<TrafficRecord>();
    const Ref<Object> cars = findObject("Traffic Cars"), watcher = findObject("Watcher");
    game.waitUntil(seconds, [&] {
        watcher->rotateAround(watcher->position(), axis::up, 10 * time::delta());
        for (const Ref<Object>& car : cars->children()) {
            if (!car->get<Observer>()) car->add<Observer>(record);
        }
        return false;
    });
    return *record;
}

}  // namespace kerb
