#include "engine/physics/geometry.h"

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using namespace physics;
using Geometry = EngineTest;

/// A car's body, narrower at the roof than at the sills.
std::shared_ptr<Mesh> cabin() {
    auto mesh = std::make_shared<Mesh>();
    for (const float x : {-1.f, 1.f}) {
        for (const float z : {-2.2f, 2.2f})
            mesh->vertices.insert(mesh->vertices.end(), {{{x, 0, z}}, {{x * 0.7f, 1.4f, z * 0.6f}}});
    }
    mesh->changed();
    return mesh;
}

// An overlap where one solid holds the middle of the other is settled without measuring how deep it goes, as it
// is in most steps of a race: it must be the same answer as the measure's, or races would run differently.
TEST_F(Geometry, AnOverlapSettledByTheShortcutIsTheOneThatMeasuringFinds) {
    const std::shared_ptr<Mesh> mesh = cabin();
    const ShapePtr shapes[] = {meshShape(mesh, Vec3(1), true), boxShape({4.4f, 3, 12}), boxShape({0.5f, 0.5f, 0.5f}),
                               capsuleShape(0.45f, 1.8f)};
    Random dice(7);
    int overlapping = 0;
    constexpr int tries = 4000;
    for (int i = 0; i < tries; ++i) {
        const Placed first{*dice.pick(shapes), {dice.insideSphere() * 4.f, euler(dice.direction() * 180.f)}};
        const Placed second{*dice.pick(shapes), {dice.insideSphere() * 4.f, euler(dice.direction() * 180.f)}};
        bool measured = false;
        forEachPiece(second, first.bounds(), [&](const Piece& piece) {
            measured = measured || gapBetween({*first.shape.solid, first.pose}, piece, 0);
        });
        ASSERT_EQ(overlap(first, second), measured) << "try " << i;
        overlapping += measured;
    }
    EXPECT_GT(overlapping, tries / 4);
}

}  // namespace
}  // namespace kerb
