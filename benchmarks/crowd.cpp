// What thirty people cost a frame, all near enough to be posed in every one.
#include "benchmark.h"
#include "content/templates/characters.h"
#include "engine/anim/ragdoll.h"
#include "engine/physics/collider.h"

namespace kerb {
namespace {

constexpr int crowdSize = 30;

void measure(std::string_view label, const std::function<void(Object& root, int number)>& build) {
    HeadlessRun run({.startsGame = false});
    {
        // Ends with this block, before the first frame is run.
        const Construction construction;
        Object::create("Ground", {0, -1, 0}).add<BoxCollider>(Vec3(400, 2, 400));
        Health& player = characters::addPlayer({}).health;
        player.maximum = 1e6f;
        player.refill();
        // Rows of six, 2 m apart: number 0 stands at x = -5, z = 6 and number 29 at x = 5, z = 14.
        for (int i = 0; i < crowdSize; ++i) build(Object::create("Someone", Vec3(i % 6 * 2 - 5, 0, 6 + i / 6 * 2)), i);
    }
    run.wait(0.5f);
    // Drops the half second of settling, so the figures cover just the three seconds that follow.
    run.stats = {};
    run.wait(3);
    fmt::print("{:<12}{:6.3f} ms a frame, {:6.3f} at the 99th percentile\n", label, run.stats.meanSimulationMs(),
               run.stats.worstSimulationMs());
}

const Benchmark crowd("crowd", "thirty people animated, hunting, shooting and limp", [] {
    // The baseline: ground and player alone, to be subtracted from the other rows.
    measure("No one", [](Object&, int) {});
    measure("Animated", [](Object& root, int i) { people::build(root, people::citizen(i)).setFloat("Speed", 3); });
    measure("Zombies", [](Object& root, int i) { characters::buildZombie(root, i); });
    measure("Gunmen", [](Object& root, int i) { characters::buildGunman(root, people::officer(i)); });
    measure("Limp", [](Object& root, int i) {
        Animator& body = people::build(root, people::citizen(i));
        // The delay matches the settling wait in `measure`, so the bodies fall at about the start
        // of the measured time. The callback runs after this lambda has returned, so it captures
        // the object by reference and not the local `body`.
        body.callAfter(0.5f, [&root] { root.get<Ragdoll>()->goLimp({3, 2, 0}); });
    });
});

}  // namespace
}  // namespace kerb
