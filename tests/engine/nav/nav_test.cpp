/*
 * Bakes a small map and checks point queries, paths and agents on it. The fixture adds the mesh to
 * the scene before a test starts, and the nav functions and agents then work from it. Agent tests
 * set a destination and step the game with waitUntil(), whose condition doubles as a check on each
 * poll that nobody cuts through the building.
 */
#include "engine/nav/nav_agent.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

/// A square with a building in the middle, a walled-in court, and a road along the east side.
class Navigation : public EngineTest {
protected:
    Navigation() {
        // The two thin walls close off the corner of the square at x below -31 and z above 31,
        // which makes the court unreachable from outside.
        const NavSource source{
            .floors = {{{{-50, -50}, {50, 50}}}, {{{40, -50}, {46, 50}}, 0, NavArea::Road}},
            .obstacles = {building, {{-50, 30}, {-30, 31}}, {{-31, 30}, {-30, 50}}},
        };
        Object::create("Mesh").add<NavMesh>(bakeNavigation(source));
    }

    static NavAgent& agentAt(Vec3 position) { return Object::create("Agent", position).add<NavAgent>(); }

    static constexpr Rect building{{-10, -10}, {10, 10}};
};

TEST_F(Navigation, FindsTheNearestGroundWithinReach) {
    // The point is inside the building, 2 from its east wall at x = 10; the mesh begins half a
    // unit further out, at 10.5.
    EXPECT_TRUE(near(nav::nearestPoint({8, 0, 0}, 5).value(), {10.5f, 0, 0}, 0.1f));
    // From the centre the walls are 10 away, beyond a reach of 5, so there is no answer.
    EXPECT_FALSE(nav::nearestPoint({0, 0, 0}, 5));
    EXPECT_TRUE(near(nav::nearestPoint({20, 150, 20}, 200).value(), {20, 0, 20}, 0.1f));
    EXPECT_TRUE(near(nav::nearestPoint({20, 0, 20}, 30, NavArea::Road).value(), {40, 0, 20}, 0.1f));
}

TEST_F(Navigation, PathsKeepToWhatIsPreferredAndStopShortOfWhatIsShut) {
    const Vec3 from(34, 0, -45), to(34, 0, 45);
    // Straight along x = 34 it is 90; with roads preferred, the path goes 6 out of its way to
    // reach the road at x = 40.
    EXPECT_NEAR(nav::findPath(from, to).length(), 90, 1);
    EXPECT_TRUE(std::ranges::any_of(nav::findPath(from, to, NavPreference::Roads).corners,
                                    [](Vec3 corner) { return corner.x >= 40; }));

    const NavPath shutOut = nav::findPath(from, {-40, 0, 40});
    // A goal inside the court still gives corners to follow, but the path is marked as not
    // complete.
    EXPECT_FALSE(shutOut.complete);
    EXPECT_FALSE(shutOut.corners.empty());
}

TEST_F(Navigation, AnAgentWalksRoundABuildingAndWaitsWhileStopped) {
    NavAgent& agent = agentAt({0, 0, -15});
    agent.stoppingDistance = 2;
    agent.setDestination({0, 0, 15});
    // Straight through the building would be 30; round corners at 10.5 it is about 11.4 + 21 +
    // 11.4, nearly 44.
    EXPECT_GT(agent.remainingDistance(), 42);

    agent.stopped = true;
    wait(1);
    EXPECT_TRUE(near(agent.position(), {0, 0, -15}));
    // The destination was kept while stopped, so the agent sets off without being given it again.
    agent.stopped = false;
    EXPECT_TRUE(game.waitUntil(15, [&] {
        EXPECT_FALSE(building.contains({agent.position().x, agent.position().z}));
        return agent.arrived();
    }));
    // A further second shows that it stays 2 short of the goal and does not creep on after
    // arriving.
    wait(1);
    EXPECT_NEAR(distance(agent.position(), {0, 0, 15}), 2, 0.2f);
}

TEST_F(Navigation, AnAgentPushedOntoTheInsideOfACornerStillGetsRoundIt) {
    // Just short of the corner, within reach of it, where the way to the next corner runs into the building's side.
    const struct {
        Vec3 from, to;
    } cases[] = {{{10.2f, 0, -10.6f}, {0, 0, 15}}, {{10.6f, 0, -10.2f}, {-15, 0, 0}}};
    for (const auto& [from, to] : cases) {
        NavAgent& agent = agentAt(from);
        agent.setDestination(to);
        EXPECT_TRUE(game.waitUntil(15,
                                   [&] {
                                       EXPECT_FALSE(building.contains({agent.position().x, agent.position().z}));
                                       return agent.arrived();
                                   }))
            << "from " << from.x << ", " << from.z << " it is held at " << agent.position().x << ", "
            << agent.position().z;
        // Cleared away so that the second case has the ground to itself.
        agent.object().destroy();
    }
}

TEST_F(Navigation, AgentsThatWaitForPathsStandUntilTheirsIsFoundAndThenWalkIt) {
    const Vec3 from(0, 0, -15), to(0, 0, 15);
    // Found at once, this path is the yardstick for the one the waiting agent gets later.
    const NavPath found = nav::findPath(from, to);
    std::vector<Ref<NavAgent>> line;
    for (int i = 0; i < 3; ++i) {
        NavAgent& agent = agentAt(from);
        agent.waitsForPaths = true;
        agent.setDestination(to);
        EXPECT_TRUE(agent.planning());
        EXPECT_EQ(agent.desiredVelocity(), Vec3());
        line.push_back(agent);
    }
    line[0]->object().destroy();  // the first in line goes, and holds up nobody
    EXPECT_TRUE(game.waitUntil(2, [&] { return line[1]->hasPath(); }));
    EXPECT_NEAR(line[1]->remainingDistance(), found.length(), 0.5f);

    line[1]->setDestination(to + Vec3(0.1f, 0, 0));  // close enough to keep its path
    EXPECT_FALSE(line[1]->planning());
    // Both walk round the building, rather than straight at it as an agent without a path would.
    EXPECT_TRUE(game.waitUntil(15, [&] {
        return std::ranges::all_of(std::span(line).subspan(1), [&](const Ref<NavAgent>& agent) {
            EXPECT_FALSE(building.contains({agent->position().x, agent->position().z}));
            // Both make for nearly the same spot, so being within 0.6 counts, without asking
            // either to arrive exactly.
            return distance(agent->position(), to) < 0.6f;
        });
    }));
}

TEST_F(Navigation, AgentsThatMeetHeadOnPassEachOther) {
    NavAgent &one = agentAt({20, 0, -8}), &other = agentAt({20, 0, 8});
    one.setDestination(other.position());
    // No frame has run yet, so this is still the first agent's starting point and the two swap
    // places along x = 20.
    other.setDestination(one.position());
    float closest = infinity;
    EXPECT_TRUE(game.waitUntil(8, [&] {
        // The smallest gap seen on the way is what matters; at the end they are far apart again.
        closest = std::min(closest, distance(one.position(), other.position()));
        return one.arrived() && other.arrived();
    }));
    EXPECT_GT(closest, 0.5f);
}

}  // namespace
}  // namespace kerb
