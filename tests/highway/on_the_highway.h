#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "highway/game_flow.h"
#include "highway/menu.h"
#include "highway/player.h"
#include "highway/traffic_car.h"
#include "highway/traffic_pool.h"
#include "support/fixtures.h"
#include "vehicle/highway_car.h"

namespace kerb {

/// A level of the test's own making, on a road where traffic is only where the test puts it.
class OnTheHighway : public GameTest {
protected:
    using Flow = Mivo_GamePlayHandler;
    using RaceType = RaceSelection::RaceType;

    OnTheHighway() { game.loadScene("HighwayMenu"); }

    /// Runs until the player has the car.
    void start(RaceSelection level, int index = 0) {
        level.TrafficCars = 4;
        Race_EnvSelection::instance->Race.at(*Mivo_MainMenuHandler::Mivo_levelindex = index) = level;
        game.loadScene("HighwaySunny");
        frame();
        pool().setEnabled(false);
        ASSERT_TRUE(game.waitUntil(5, [] { return flow().gameStarted; }));
    }

    static Flow& flow() { return *Flow::Instance(); }
    static Mivo_PlayerHandler& player() { return *flow().player; }
    static Mivo_TrafficPooling& pool() { return *Mivo_TrafficPooling::Instance; }

    /// Holds the car at a speed in km/h.
    void cruise(float speed, float seconds) {
        game.waitUntil(seconds, [speed] {
            player().get<RigidBody>()->setVelocity(axis::forward * speed / kmhPerMps);
            return false;
        });
    }

    /// Puts a traffic car at an offset from the player.
    static Mivo_TrafficCar& putTraffic(int index, Vec3 offset) {
        Mivo_TrafficCar& car = *pool()._trafficCars.at(index);
        car.object().setPose({flattened(player().position() + offset)});
        car.object().setActive(true);
        car.OnReAligned();
        return car;
    }
};

}  // namespace kerb
