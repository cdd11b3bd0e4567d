/*
 * Pins how objects in a scene live, move and end, from the order of their hooks to what outlasts a
 * scene load. The tests build objects, let the engine run by a frame, a wait or a load, and then
 * compare a diary, a counter or a pose with worked values. Hooks, destruction and move notices are
 * put off to a later frame or depend on an earlier read, so the place of each step and each read
 * is part of the check.
 */
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using SceneTest = EngineTest;

/// Writes its life into a shared diary.
class Diarist : public Component {
public:
    explicit Diarist(std::string& diary) : diary_(diary) {}

private:
    // The name is read as the event happens, so renaming an object changes its later entries.
    void note(const char* event) { diary_ += object().name + ':' + event + ' '; }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    std::string& diary_;
};

struct EveryFrame : Component {
    std::function<void()> action;
    void onFrame() override { action(); }
};

// Diarist overrides six hooks, yet Frame alone shows in its mask, and its private override counts
// like the public one in EveryFrame.
static_assert(hooksOf<Diarist>() == 1 << int(Hook::Frame) && hooksOf<EveryFrame>() == hooksOf<Diarist>());

TEST_F(SceneTest, ATemplateStandsWholeBeforeItsHooksRunInOrder) {
    std::string diary;
    const Template pair("a", [&](Object& root) {
        root.add<Diarist>(diary);
        root.addChild("b").add<Diarist>(diary);
        // The components are in place by now, but their hooks wait until the whole tree is built.
        EXPECT_EQ(diary, "");
    });
    const Ref<Object> copy = pair.create({1, 2, 3});
    // Both objects are created before either is enabled, and start is left to the first frame.
    EXPECT_EQ(std::exchange(diary, ""), "a(Clone):create b:create a(Clone):enable b:enable ");
    EXPECT_EQ(copy->origin(), pair);

    copy->name = "a";
    // Switched off before its first frame, b never starts, and its destruction later brings no
    // second disable.
    copy->child(0).setActive(false);
    frame();
    EXPECT_EQ(std::exchange(diary, ""), "b:disable a:start a:frame ");

    copy->destroy();
    // Destruction waits for the frame, so the reference still holds and a gets one more onFrame.
    EXPECT_TRUE(copy);
    frame();
    EXPECT_EQ(diary, "a:frame a:disable a:destroy b:destroy ");
    EXPECT_FALSE(copy);
}

TEST_F(SceneTest, FaultsAreCountedAndTheFrameGoesOn) {
    const Ref<Object> gone = Object::create("Gone");
    gone->destroy();
    frame();

    Object& heir = Object::create("Takes the same slot");
    int frames = 0;
    // The stale reference has to fault instead of switching off the newer object. Neither this
    // fault nor the next may keep the third action from running.
    heir.add<EveryFrame>().action = [&] { gone->setActive(false); };
    heir.add<EveryFrame>().action = [&] { heir.setPosition({NAN, 0, 0}); };
    heir.add<EveryFrame>().action = [&] { ++frames; };
    frame();
    expectedFaults = 2;
    EXPECT_EQ(frames, 1);
    // The position with NAN in it was refused, so the object still stands at the origin.
    EXPECT_TRUE(near(heir.position(), {}));
}

TEST_F(SceneTest, TransformsFollowTheTreeInALeftHandedSpace) {
    Object& parent = Object::create("Parent", {10, 0, 0}, euler(0, 90, 0));
    parent.setLocalScale(Vec3(2));
    Object& child = parent.addChild("Child", {0, 0, 1});
    // A yaw of 90 turns the parent's forward from z to x, and its scale doubles the offset of 1,
    // so x is 10 + 2 = 12.
    EXPECT_TRUE(near(child.position(), {12, 0, 0}));
    // From 12 to 14 is 2 in the world, which the inherited scale of 2 makes 1 along the child's
    // own z.
    EXPECT_TRUE(near(child.pointToLocal({14, 0, 0}), {0, 0, 1}));

    // Without a Keep argument the world pose survives the change of parent.
    child.setParent(nullptr);
    EXPECT_TRUE(near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(near(child.scale(), Vec3(2)));

    child.setAngles({30, -20, 200});
    EXPECT_LT(child.forward().y, 0);
    // Angles read back within one positive turn, so -20 returns as 340.
    EXPECT_TRUE(near(child.angles(), {30, 340, 200}, 0.01f));
}

TEST_F(SceneTest, PartsFollowEveryMoveAboveThemHoweverDeepTheyHang) {
    Object& lot = Object::create("Lot");
    Object& car = lot.addChild("Car", {0, 0, 10});
    Object& body = car.addChild("Body", {0, 1, 0});
    Object& wheel = body.addChild("Wheel", {1, 0, 0});
    Object& kerb = Object::create("Kerb", {0, 0, -5});
    const auto versions = [&] {
        return std::array{lot.poseVersion(), car.poseVersion(), body.poseVersion(), wheel.poseVersion()};
    };
    EXPECT_TRUE(near(wheel.position(), {1, 1, 10}));

    // Each move below reads as a change of exactly the objects at and below it.
    const std::pair<std::function<void()>, std::array<bool, 4>> moves[] = {
        {[&] { lot.setPosition({5, 0, 0}); }, {true, true, true, true}},
        {[&] { car.setLocalScale(Vec3(2)); }, {false, true, true, true}},
        {[&] { body.setLocalAngles({0, 90, 0}); }, {false, false, true, true}},
        {[&] { wheel.setLocalPosition({2, 0, 0}); }, {false, false, false, true}},
        {[&] { kerb.setPosition({0, 0, -6}); }, {false, false, false, false}},
        {[&] { lot.setPosition({5, 0, 0}); }, {false, false, false, false}},
    };
    // The moves build on each other, so their order matters. The last one repeats a position that
    // lot already has and must change no version.
    for (const auto& [move, changes] : moves) {
        const auto before = versions();
        move();
        const auto after = versions();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i] != before[i], changes[i]) << i;
    }
    // The car stands at (5, 0, 10) with scale 2, which lifts the body to y 2. The wheel's offset
    // of 2 doubles to 4, and the body's yaw of 90 turns it from x to -z, so z is 10 - 4 = 6.
    EXPECT_TRUE(near(wheel.position(), {5, 2, 6}));

    // Taken to the top, and then under another top, the parts go along with what they hang from.
    body.setParent(nullptr);
    body.setPosition({0, 0, 0});
    EXPECT_TRUE(near(wheel.position(), {0, 0, -4}));
    // Keeping the local pose carries the body's zero offset, yaw and scale over to kerb, so the
    // wheel follows kerb from here.
    body.setParent(kerb, Keep::LocalPose);
    kerb.setPosition({0, 0, 0});
    // This would shift the wheel by -5 in x if it still hung from lot.
    lot.setPosition({});
    EXPECT_TRUE(near(wheel.position(), {0, 0, -4}));
    EXPECT_TRUE(near(wheel.scale(), Vec3(2)));
}

TEST_F(SceneTest, WhatHearsMovesHearsTheFirstSinceThePoseWasRead) {
    struct Ear : Component {
        int heard = 0;
        void onMove() override { ++heard; }
    };
    static_assert(hooksOf<Ear>() == 1 << int(Hook::Move));
    Object& lot = Object::create("Lot");
    Object& car = lot.addChild("Car");
    Object& trim = car.addChild("Trim");
    Object& wheel = car.addChild("Body").addChild("Wheel");
    Ear &carEar = car.add<Ear>(), &wheelEar = wheel.add<Ear>();
    // Reading the counts also clears them, so each check sees just the moves since the one before.
    const auto heard = [&] { return std::pair(std::exchange(carEar.heard, 0), std::exchange(wheelEar.heard, 0)); };

    lot.setPosition({1, 0, 0});
    EXPECT_EQ(heard(), std::pair(0, 0)) << "nothing was read yet";
    wheel.position();  // reads the car's pose too
    lot.setPosition({2, 0, 0});
    // Not heard, because no pose was read since the move before it.
    lot.setPosition({3, 0, 0});
    EXPECT_EQ(heard(), std::pair(1, 1));

    car.position();
    lot.setPosition({4, 0, 0});
    // The wheel's pose was not read again after its last notice, so its ear stays silent while the
    // car's hears.
    EXPECT_EQ(heard(), std::pair(1, 0));

    // An ear that comes later hears from its object's next read on, as the others do.
    Ear& trimEar = trim.add<Ear>();
    car.position();
    lot.setPosition({5, 0, 0});
    EXPECT_EQ(trimEar.heard, 0);
    trim.position();
    lot.setPosition({6, 0, 0});
    EXPECT_EQ(trimEar.heard, 1);

    // A new parent is a move.
    wheel.position();
    // Throws away what the car's ear gathered during the moves for trim.
    heard();
    wheel.setParent(trim);
    EXPECT_EQ(heard(), std::pair(0, 1));
    trim.position();
    trimEar.setEnabled(false);
    wheel.position();
    lot.setPosition({7, 0, 0});
    EXPECT_EQ(trimEar.heard, 1) << "only while live";
    // Reading the wheel read the car above it as well, so both ears were due again.
    EXPECT_EQ(heard(), std::pair(1, 1));
}

TEST_F(SceneTest, AGatedLoadWaitsAndSparesWhatIsKept) {
    scenes::add("Next", [] { Object::create("New"); });
    Object::create("Old");
    Object::create("Kept").keepAcrossLoads();

    const auto load = scenes::loadGated("Next");
    load->allowActivation = false;
    wait(1);
    // A gated load stops at 0.9 and leaves the old scene running until activation is allowed.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(findObject("Old"));

    load->allowActivation = true;
    frame();
    EXPECT_TRUE(load->done && findObject("New") && findObject("Kept") && !findObject("Old"));
    EXPECT_THROW(scenes::load("Nowhere"), Fault);
}

TEST_F(SceneTest, WhatAnEndingSceneCreatesEndsWithIt) {
    struct LeavesAWreck : Component {
        // Runs while the old scene is being torn down, so the new object must be swept up in the
        // same load.
        void onDestroy() override { Object::create("Wreck"); }
    };
    Object::create("Car").add<LeavesAWreck>();
    scenes::add("Next", [] {});
    game.loadScene("Next");
    EXPECT_FALSE(findObject("Wreck"));
}

TEST_F(SceneTest, ARecipeThatFailedIsNotKept) {
    EXPECT_THROW(resources::cached("Answer", []() -> int { throw Fault("no answer"); }), Fault);
    // The failed recipe left nothing under the key, so a second one may run and fill it.
    EXPECT_EQ(resources::cached("Answer", [] { return 42; }), 42);
}

TEST_F(SceneTest, AnAssetIsSharedForOneRunOnly) {
    resources::add("Answer", [] { return 41; });
    // Changes the shared value itself, which is why the next load reads 42 and not a fresh 41.
    ++*resources::load<int>("Answer");
    EXPECT_EQ(*resources::load<int>("Answer"), 42);
    // The name exists but holds an int, so asking for another type gives nothing.
    EXPECT_FALSE(resources::load<float>("Answer"));
    game.restart();
    EXPECT_FALSE(resources::load<int>("Answer"));
}

TEST_F(SceneTest, ASceneLoadKeepsWhatTheSceneAsksForOrAnythingHoldsAndLetsTheRestGo) {
    int made = 0;
    const auto shared = [&](const char* key) {
        return resources::cached(key, [&] {
            ++made;
            return std::make_shared<const int>(0);
        });
    };
    const auto plain = [&](const char* key) {
        return resources::cached(key, [&] {
            ++made;
            return 7;
        });
    };
    scenes::add("Park", [&] {
        shared("Bench");
        plain("Gate");
    });
    game.loadScene("Park");
    const std::shared_ptr<const int> lamp = shared("Lamp");
    // The returned pointer is dropped at once, unlike lamp, so nothing outside the cache holds
    // this entry.
    shared("Kiosk");
    plain("Pond");
    resources::cached("Diary", [] { return std::string(); }) = "kept";
    const std::shared_ptr<std::string> diary = resources::load<std::string>("Diary");
    // Bench, Gate, Lamp, Kiosk and Pond; the recipe for Diary does not count itself.
    ASSERT_EQ(made, 5);

    game.loadScene("Park");
    // Park asked for Bench and Gate again and lamp was held here, so none of the three is made
    // anew.
    shared("Bench"), plain("Gate"), shared("Lamp");
    EXPECT_EQ(made, 5);
    EXPECT_EQ(*resources::load<std::string>("Diary"), "kept");
    // Neither asked for by the scene nor held, these two were let go and are made again: 5 + 2 =
    // 7.
    shared("Kiosk"), plain("Pond");
    EXPECT_EQ(made, 7);
}

}  // namespace
}  // namespace kerb
