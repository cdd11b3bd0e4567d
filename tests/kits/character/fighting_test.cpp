/*
 * Sets citizens, gunmen, a zombie and a companion around the player and checks who notices, hits
 * and kills whom. The fixture supplies the ground, the player at the origin facing +z and the
 * on-screen controls; the tests place people and walls by coordinates, press controls through play
 * scripts and then read health. Distances and waits belong together, since the people act by
 * themselves while time passes.
 */
#include "kits/character/on_foot.h"

namespace kerb {
namespace {

TEST_F(OnFoot, ACitizenWhoIsPunchedFightsBackAndLoses) {
    Brawler& citizen = citizenAt({1, 0, 0});
    int lunges = 0;
    player.fists.attackStarted.add([&](Fists&) { ++lunges; });
    // One press gives one lunge, which costs the citizen 15. The four seconds that follow leave
    // him time to strike back.
    play("wait 1\nkey E down\nkey E up\nwait 4");
    EXPECT_EQ(lunges, 1);
    EXPECT_EQ(citizen.health().current(), citizen.health().maximum - 15);
    EXPECT_LT(player.health.current(), player.health.maximum);

    play("hold \"Punch\"\nwait 3");
    EXPECT_TRUE(citizen.health().isDead);
}

TEST_F(OnFoot, EveryGunKillsSomeoneNearTheCrosshairButNotBehindAWall) {
    for (const int slot : {slots::rifle, slots::sniper, slots::shotgun, slots::launcher}) {
        Brawler& citizen = citizenAt({2, 0, 10});
        // Each gun starts with the camera straight behind the player, wherever the last round left
        // it.
        player.arsenal.changeWeapon(slot);
        player.camera.snapBehind();
        // The wall stands at z 3, between the player and the citizen at z 10. The tap must use up
        // one round, which proves that the gun fired, and still leave him unhurt.
        Object& wall = block({0, 2, 3}, {20, 4, 0.3f});
        play("wait 0.2\ntap \"Shoot\"\nwait 0.6");
        EXPECT_EQ(player.arsenal.gun()->rounds(), player.arsenal.gun()->magazine - 1) << slot;
        EXPECT_EQ(citizen.health().current(), citizen.health().maximum) << slot;

        wall.destroy();
        // The citizen stands 2 aside at a distance of 10, about 11 degrees off the line of sight,
        // so a hit does not need the crosshair right on him.
        play("wait 2\nhold \"Shoot\"\nwait 1\nrelease \"Shoot\"");
        EXPECT_TRUE(citizen.health().isDead) << slot;
    }
    // Checked after all four guns, each of which was also fired at a wall 3 away.
    EXPECT_EQ(player.health.current(), player.health.maximum);
}

TEST_F(OnFoot, TheScopeFindsItsMarkAndAnEmptySniperWaitsToBeReloaded) {
    Brawler& citizen = citizenAt({9, 0, 60});
    std::vector<bool> scopes;
    std::vector<int> shown;
    player.arsenal.guns[slots::sniper]->scopeChanged.add([&](bool on) { scopes.push_back(on); });
    controls.readouts.ammunitionShown.add([&](Gun& gun) { shown.push_back(gun.rounds()); });
    player.arsenal.changeWeapon(slots::sniper);
    // The trigger is held long enough to empty the magazine. The three seconds after that show
    // that the gun does not reload by itself.
    play("wait 0.5\ntap \"Aim\"\nwait 0.5\nhold \"Shoot\"\nwait 4.5\nrelease \"Shoot\"\nwait 3");
    EXPECT_TRUE(citizen.health().isDead);
    play("expect text \"0 / 5\"\ntap \"Reload\"\nwait 2.2");
    // One reading on drawing the gun, one for each of five shots, and one after the reload.
    EXPECT_EQ(shown, (std::vector{5, 4, 3, 2, 1, 0, 5}));

    // Putting the sniper away has to close the scope, which gives the single false at the end.
    player.arsenal.changeWeapon(slots::fists);
    EXPECT_EQ(scopes, (std::vector{true, false}));
}

TEST_F(OnFoot, ShootingFromAWindowSparesTheCar) {
    // The block surrounds the origin, where the player sits, so each shot has to leave through the
    // car's own collider without costing it health.
    Object& car = block({0, 1, 0}, {3, 2, 5});
    car.add<RigidBody>(1000).setKinematic(true);
    const Health& carHealth = car.add<Health>(300);
    // Someone seated must not walk, take input, use the arsenal or collide, so these parts are
    // switched off by hand before the player is attached to the car.
    for (Component* part : std::array<Component*, 4>{&player.motor, &player.input, &player.arsenal, &player.collider}) {
        part->setEnabled(false);
    }
    player.body.setKinematic(true);
    player.object.setParent(car);
    Brawler& citizen = citizenAt({-9, 0, 4});
    // The mark lies almost in line with the citizen: 9 over 18 against 4 over 9. A shot aimed at
    // it passes close to him.
    player.seatedAim.target = Object::create("Mark", {-18, 1, 9});
    player.seatedAim.shootButton = controls.sprint;
    player.seatedAim.setEnabled(true);
    play("hold \"Sprint\"\nwait 1.5");
    EXPECT_TRUE(citizen.health().isDead);
    EXPECT_EQ(carHealth.current(), 300);
    // Switching the seated aim off has to put its gun away as well.
    player.seatedAim.setEnabled(false);
    EXPECT_FALSE(player.arsenal.gun());
}

TEST_F(OnFoot, ACitizenStrollsIgnoresThePlayerAndFleesWhenHurried) {
    Object& area = Object::create("Area");
    area.addChild("Waypoint", {8, 0, 3});
    Brawler& citizen = citizenAt({0, 0, 3});
    citizen.waypointArea = area;
    // Eight seconds cover the 8 units to the waypoint. He sets out only 3 from the player and
    // still must not take him as a target.
    wait(8);
    EXPECT_TRUE(near(citizen.position(), {8, 0, 3}, 1));
    EXPECT_FALSE(citizen.target());
    // At a speed of 10 he no longer stays by the waypoint, and four seconds take him more than 25
    // from the origin.
    citizen.walkSpeed = 10;
    wait(4);
    EXPECT_GT(length(citizen.position()), 25);
}

TEST_F(OnFoot, GunmenNoticeOnlyWhatTheySeeAndNeverHurtEachOther) {
    Object& wall = block({0, 2, 4}, {20, 4, 0.3f});
    Gunman& front = spawn({0, 0, 6}, characters::buildGunman, people::officer(), slots::rifle);
    // The second gunman stands behind the first, almost on the same line to the player, so his
    // shots would pass through his colleague.
    spawn({0.2f, 0, 20}, characters::buildGunman, people::officer(), slots::rifle);
    wait(2);
    EXPECT_FALSE(front.target());
    wall.destroy();
    wait(10);
    EXPECT_TRUE(front.seesTarget());
    EXPECT_EQ(front.health().current(), front.health().maximum);
    EXPECT_LT(player.health.current(), player.health.maximum - 10);
    EXPECT_FALSE(player.health.isDead);
}

TEST_F(OnFoot, AZombieFindsItsWayRoundABuilding) {
    block({0, 2, 6}, {16, 4, 4});
    // The obstacle repeats the footprint of the block, x -8 to 8 and z 4 to 8, so the path has to
    // go round an end of it. The straight way from z 11 to the player is shut.
    const NavSource streets{.floors = {{{{-30, -30}, {30, 30}}}}, .obstacles = {{{-8, 4}, {8, 8}}}};
    Object::create("Streets").add<NavMesh>(bakeNavigation(streets));
    spawn({1, 0, 11}, characters::buildZombie, 0);
    EXPECT_TRUE(game.waitUntil(20, [&] { return player.health.current() < player.health.maximum; }));
}

TEST_F(OnFoot, TheCompanionKeepsUpAndDealsWithAZombieButNotWithABystander) {
    Companion& tommy = spawn({-2, 0, 0}, characters::buildCompanion, people::tommy(), slots::rifle);
    play("key W down\nwait 5\nkey W up\nwait 2");
    EXPECT_LT(distance(tommy.position(), where()), 3);
    // The bystander is 6 away and the zombie about 16, so a companion who simply took the nearest
    // person would choose the wrong one.
    Brawler& bystander = citizenAt(where() + Vec3(-6, 0, 0));
    Brawler& zombie = spawn(where() + Vec3(8, 0, 14), characters::buildZombie, 0);
    wait(9);
    EXPECT_TRUE(zombie.health().isDead);
    EXPECT_EQ(bystander.health().current(), bystander.health().maximum);
}

}  // namespace
}  // namespace kerb
