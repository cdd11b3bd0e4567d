/*
 * Holds every vehicle model to the rules that the game counts on: distinct names, a showroom that
 * climbs in price and speed, a budget of triangles and draw calls, parts in their right places,
 * and enough vertices along the side for dents. The models are really built, at both levels of
 * detail, and then measured.
 */
#include "content/models/fleet.h"

#include <set>

#include "support/fixtures.h"

namespace kerb::fleet {
namespace {

std::vector<Vehicle> wholeFleet() {
    std::vector<Vehicle> all(showroom().begin(), showroom().end());
    // Counts up to the last value named here, so a special vehicle added after `PoliceHelicopter`
    // would go untested until this bound is moved.
    for (int i = 0; i <= int(Special::PoliceHelicopter); ++i) all.push_back(special(Special(i)));
    return all;
}

/// What is drawn close by, with the lamps off.
struct Drawn {
    std::set<MeshPtr> meshes;  // one draw call each
    int triangles = 0;
    Bounds bounds;

    explicit Drawn(const Object& root) {
        for (const Ref<MeshRenderer>& renderer : root.getAllInChildren<MeshRenderer>()) {
            if (renderer->onlyWhileGlowing || renderer->minDistance > 0) continue;
            // Four wheels that share a mesh add one entry here, but their triangles count four
            // times.
            meshes.insert(renderer->mesh);
            triangles += renderer->mesh->triangleCount();
            bounds.include(renderer->bounds());
        }
    }
};

using Fleet = EngineTest;

TEST_F(Fleet, TheShowroomRisesInPriceAndSpeedUnderNamesOfItsOwn) {
    std::set<std::string> names, resourceNames;
    for (const Vehicle& vehicle : wholeFleet()) {
        // `insert` reports false in `second` for a name that is already taken.
        EXPECT_TRUE(names.insert(vehicle.name).second && resourceNames.insert(vehicle.resourceName).second)
            << vehicle.name;
    }
    for (int i = 1; i < showroomSize; ++i) {
        EXPECT_GT(showroom()[i].price, showroom()[i - 1].price) << i;
        EXPECT_GT(showroom()[i].topSpeed, showroom()[i - 1].topSpeed) << i;
        EXPECT_EQ(showroom()[i].kind, i == 9 || i == 10 ? Kind::Motorbike : Kind::Car) << i;
    }
}

TEST_F(Fleet, EveryModelStandsOnTheGroundWithItsPartsAndWithinBudget) {
    for (const Vehicle& vehicle : wholeFleet()) {
        for (const Detail detail : {Detail::Full, Detail::Traffic}) {
            const bool full = detail == Detail::Full;
            SCOPED_TRACE(vehicle.name + (full ? "" : " in traffic"));
            Object& root = Object::create("Vehicle");
            const Model model = build(root, vehicle, detail);
            const Drawn drawn(root);
            EXPECT_NEAR(drawn.bounds.min.y, 0, 0.03f);
            EXPECT_LE(drawn.triangles, full ? 4500 : 1750);
            EXPECT_LE(drawn.meshes.size(), full ? 6u : 3u);
            // A normal of zero length, as a collapsed triangle may give, fails here, and so does a
            // position that is not a number.
            EXPECT_TRUE(std::ranges::all_of(model.shell->mesh->vertices, [](const Vertex& vertex) {
                return isFinite(vertex.position) && length(Vec3(vertex.normal)) > 0.99f;
            }));
            EXPECT_EQ(model.shell->tint, vehicle.paint);
            EXPECT_TRUE(model.brakeLamps && !model.exhausts.empty());
            if (vehicle.kind != Kind::Helicopter) EXPECT_NEAR(drawn.bounds.size().z, vehicle.size.z, 0.3f);

            // The rest is for ordinary cars. This skips only to the next level of detail, so the
            // distant mesh below is still checked for every vehicle.
            if (vehicle.kind != Kind::Car || vehicle.name == special(Special::Formula).name) continue;
            ASSERT_EQ(model.wheels.size(), 4u);
            // The first wheel is the front left one, as left is -x and forward is +z. A track of
            // 1.6 and a wheelbase of 2.6 put it at x = -0.8, z = 1.3.
            EXPECT_TRUE(
                near(model.wheels[0]->position(), {-vehicle.track / 2, vehicle.wheelRadius, vehicle.wheelbase / 2}));
            ASSERT_TRUE(model.door && model.headLamps && model.reverseLamps && model.leftIndicators &&
                        model.rightIndicators);
            EXPECT_LT(model.leftIndicators->bounds().max.x, 0);
            EXPECT_GT(vehicle.size.y - model.seat.y, 0.85f);
            const Bounds door = model.door->get<MeshRenderer>()->bounds();
            // The door is on the left, and the seat lies between its front and rear edges.
            EXPECT_TRUE(door.max.x < 0 && door.min.z < model.seat.z && model.seat.z < door.max.z);
        }
        EXPECT_LE(distantMesh(vehicle)->triangleCount(), vehicle.kind == Kind::Helicopter ? 600 : 380) << vehicle.name;
    }
}

TEST_F(Fleet, AKnockAnywhereAlongTheFlankFindsVerticesToDent) {
    constexpr float dentRadius = 0.5f;
    for (const Vehicle& vehicle : showroom()) {
        const Model model = build(Object::create("Vehicle"), vehicle);
        // Steps of 0.2 are well inside the dent's radius of 0.5, so neighbouring knocks overlap
        // and leave no stretch untried.
        for (float z = model.hull.min.z; z < model.hull.max.z; z += 0.2f) {
            const Vec3 knock(model.hull.max.x, model.hull.centre().y, z);
            const auto dents = [&](const Vertex& vertex) { return distance(vertex.position, knock) < dentRadius; };
            EXPECT_TRUE(std::ranges::any_of(model.shell->mesh->vertices, dents)) << vehicle.name << " at " << z;
        }
    }
}

}  // namespace
}  // namespace kerb::fleet
