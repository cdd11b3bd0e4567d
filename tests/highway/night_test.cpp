/*
 * Compares pictures of the highway by day and by night to see that the player's car darkens,
 * though less than the land around it. measure() loads a scene, captures it and has lightAt()
 * sample one spot on the car and one on the grass. The test compares night with day for each spot,
 * so the different colours of paint and grass do not matter.
 */
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "highway/game_flow.h"
#include "highway/player.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

/// Light, as the eye adds it up, of a square of the picture around a point of the world.
float lightAt(Texture& picture, Vec3 point) {
    constexpr int half = 6;  // pixels
    const Vec3 onScreen = Camera::main()->worldToScreen(point);
    // The picture may differ in size from the screen. One factor, taken from the width, serves
    // both axes, so the two must have the same proportions.
    const float scale = float(picture.width) / app::screenSize().x;
    const int cx = int(onScreen.x * scale), cy = int(onScreen.y * scale);
    // Pixel values are gamma encoded and have to be made linear before they are added: a value of
    // 0.5 stands for only about 0.22 of full light.
    const auto linear = [](float c) { return std::pow(c, 2.2f); };
    float sum = 0;
    for (int y = cy - half; y < cy + half; ++y) {
        for (int x = cx - half; x < cx + half; ++x) {
            const Colour colour = picture.at(x, y).colour();
            sum += 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
        }
    }
    // The square is 2 * half on a side, so it holds 4 * 6 * 6 = 144 pixels.
    return sum / float(4 * half * half);
}

class HighwayLook : public GameTest {
protected:
    struct Light {
        float car, verge;
    };

    /// The boot's flank, and the grass beyond the barrier.
    Light measure(std::string_view scene) {
        game.loadScene(scene);
        wait(6);
        const Object& car = Mivo_GamePlayHandler::Instance()->player->object();
        Texture picture = game.capture();
        return {lightAt(picture, car.position() + car.up() * 0.75f + car.right() * 0.7f - car.forward() * 1.6f),
                lightAt(picture, car.position() + car.right() * 16.f + car.forward() * 12.f)};
    }
};

TEST_F(HighwayLook, AtNightThePlayersCarDarkensWithTheLandYetStandsOutFromIt) {
    const Light day = measure("HighwaySunny"), night = measure("HighwayNight");
    // A spot that gives 0.4 by day and 0.1 by night comes to 0.25, which would pass the limit of
    // 0.5.
    const float car = night.car / day.car, verge = night.verge / day.verge;
    EXPECT_LT(car, 0.5f) << "of its daylight";
    EXPECT_GT(car, verge);
}

}  // namespace
}  // namespace kerb
