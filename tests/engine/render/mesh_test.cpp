/*
 * Checks the compact Normal and the normals that a Mesh works out from its triangles. Both tests
 * compare directions with small tolerances, as a stored normal is slightly rounded.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

namespace kerb {
namespace {

TEST(MeshTest, ANormalKeepsItsDirectionWithinATenthOfADegreeWhateverItsLength) {
    const Vec3 directions[] = {axis::up,          axis::down,
                               {1, 0, 0},         {0, 0, -1},
                               {1, 1, 1},         {-0.3f, 0.9f, 0.1f},
                               {0.8f, -0.6f, 0},  {3, -4, 12},
                               {0.01f, 0, 0.02f}, {-1e-3f, -1e-3f, 1e-3f}};
    for (const Vec3 direction : directions) {
        SCOPED_TRACE(fmt::format("{} {} {}", direction.x, direction.y, direction.z));
        const Vec3 kept = Normal(direction);
        // Even {3, -4, 12}, which is 13 long, must come back with a length of one.
        EXPECT_NEAR(length(kept), 1, 0.002f);
        EXPECT_GT(dot(normalize(kept), normalize(direction)), std::cos(radians(0.1f)));
    }
    // Zero has no direction and must stay zero, without a division by its length.
    EXPECT_EQ(Vec3(Normal()), Vec3(0));
    EXPECT_EQ(Vec3(Normal(Vec3(0))), Vec3(0));
}

TEST(MeshTest, RecalculatedNormalsAverageTheFacesByAreaAndPointUpWhereThereAreNone) {
    // A roof ridge along z: a steep small slope to the left, a gentle wide one to the right, and a loose vertex.
    Mesh roof{{{{-1, 0, 0}}, {{0, 2, 0}}, {{0, 2, 1}}, {{4, 0, 0}}, {{9, 9, 9}}}, {0, 2, 1, 1, 2, 3}};
    roof.recalculateNormals();
    const Vec3 left = normalize(Vec3(-2, 1, 0)), right = normalize(Vec3(1, 2, 0));
    const auto near = [](Vec3 a, Vec3 b) { return length(a - b) < 0.003f; };
    EXPECT_TRUE(near(roof.vertices[0].normal, left));
    EXPECT_TRUE(near(roof.vertices[3].normal, right));
    // The weights are the lengths of the faces' cross products, twice their areas. (-2, 1, 0) +
    // (2, 4, 0) = (0, 5, 0), so the ridge points straight up, where a plain average would lean to
    // the left.
    const Vec3 ridge = normalize(left * std::sqrt(5.f) + right * std::sqrt(20.f));
    EXPECT_TRUE(near(roof.vertices[1].normal, ridge));
    EXPECT_TRUE(near(roof.vertices[2].normal, ridge));
    EXPECT_TRUE(near(roof.vertices[4].normal, axis::up));
}

}  // namespace
}  // namespace kerb
