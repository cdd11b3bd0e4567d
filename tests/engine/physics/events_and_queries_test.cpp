/*
 * Records the events that triggers and contacts send, and checks casts and overlaps against
 * distances worked out by hand. A Listener writes one character for each event, so a test can
 * compare a whole history, order and repeats included, with a short string. Event tests let time
 * pass before reading it; queries answer at once from the scene as it stands.
 */
#include "engine/physics/physics_scenes.h"

namespace kerb {
namespace {

/// Writes down what it hears: '+' and '-' for triggers, '(' and ')' for contacts.
struct Listener : Component {
    std::string heard;
    Vec3 normal, relativeVelocity;
    // Does nothing by default, so that the hooks can call it without a check; it runs after the
    // event has been written down.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    void onTriggerEnter(Collider& other) override { heard += '+', onEnter(other); }
    void onTriggerLeave(Collider&) override { heard += '-'; }
    void onContactEnter(const Contact& contact) override {
        heard += '(';
        // The normal and speed of the latest contact replace those of earlier ones.
        normal = contact.points.at(0).normal;
        relativeVelocity = contact.relativeVelocity;
        onEnter(contact.other);
    }
    void onContactLeave(const Contact&) override { heard += ')'; }
};

Listener& zone(Vec3 position) {
    Object& object = Object::create("Zone", position);
    // The zone has no body of its own, so what enters must bring one.
    object.add<SphereCollider>(2).asTrigger();
    return object.add<Listener>();
}

using PhysicsEvents = EngineTest;

TEST_F(PhysicsEvents, ContactsBeginAndEndOnceOnBothSides) {
    auto& ground = vastGround().add<Listener>();
    RigidBody& box = crate({0, 2, 0});
    auto& own = box.object().add<Listener>();
    wait(3);
    box.setVelocity({0, 8, 0});
    wait(0.3f);
    EXPECT_EQ(own.heard, "()");
    EXPECT_EQ(ground.heard, "()");
    // The normal points towards the listener that hears it: up for the box, down for the ground.
    EXPECT_TRUE(near(own.normal, axis::up));
    EXPECT_TRUE(near(ground.normal, axis::down));
    // The centre falls from 2 to 0.5, and a drop of 1.5 ends at about 5.4. It is positive because
    // the ground comes up at the box.
    EXPECT_NEAR(own.relativeVelocity.y, 5.5f, 0.3f);
}

TEST_F(PhysicsEvents, TriggersFollowShapesLayersAndMovingChildren) {
    constexpr Layer ghost = 30;
    physics::setLayersCollide(ghost, 0, false);
    auto& gate = zone({});
    block({}, Vec3(1));  // scenery sets off nothing
    Object& carrier = Object::create("Carrier", {10, 0, 0});
    // The probe has no body itself; it counts as part of the carrier's, whose listener hears its
    // events.
    carrier.add<RigidBody>().setKinematic(true);
    auto& body = carrier.add<Listener>();
    Object& probe = carrier.addChild("Probe");
    probe.add<SphereCollider>(0.5f).asTrigger();
    const auto after = [&](auto&& change) {
        change();
        wait(0.1f);
        // Emptying the record as it is read leaves each expectation with just the events of its
        // own change.
        return std::exchange(gate.heard, {});
    };

    // The centres are 2.83 apart and the radii add up to 2.5, so they miss; at twice the scale
    // they add up to 3 and touch.
    EXPECT_EQ(after([&] { probe.setPosition({2, 2, 0}); }), "") << "only their bounds overlap";
    EXPECT_EQ(after([&] { probe.setLocalScale(Vec3(2)); }), "+");
    EXPECT_EQ(after([&] { probe.setLayer(ghost); }), "-");
    EXPECT_EQ(after([&] { probe.setLayer(0); }), "+");
    EXPECT_EQ(after([&] { gate.object().move({-9, 0, 0}); }), "-");
    EXPECT_EQ(after([&] { gate.object().move({9, 0, 0}); }), "+");
    // Switching the probe off sends no leave event, which is why the carrier's record ends in two
    // pluses.
    EXPECT_EQ(after([&] { probe.setActive(false); }), "");
    EXPECT_EQ(after([&] { probe.setActive(true); }), "+");
    EXPECT_EQ(body.heard, "+-+-++");
    EXPECT_EQ(after([&] { probe.setParent(nullptr); }), "-") << "neither has a body now";
}

TEST_F(PhysicsEvents, HooksMayChangeAnything) {
    vastGround();
    // What may befall an object in the middle of its own event; the fifth change even creates a
    // new body there.
    const std::function<void(Object&)> changes[] = {
        [](Object& object) { object.setActive(false); },
        [](Object& object) { object.destroy(); },
        [](Object& object) { object.get<RigidBody>()->remove(); },
        [](Object& object) { object.get<RigidBody>()->setKinematic(true); },
        [](Object& object) { object.setParent(crate({50, 1, 0}).object()); },
        [](Object& object) { object.get<Collider>()->asTrigger(); },
    };
    for (const auto& change : changes) {
        auto& pickup = zone({0, 1, 0});
        pickup.onEnter = [&](Collider& other) {
            change(other.object());
            // Both crates start inside the zone, but it is off once the first has been reported,
            // so a single '+' is heard.
            pickup.object().setActive(false);
        };
        const Ref<Object> first = crate({0, 0.5f, 0}).object(), second = crate({0, 1.5f, 0}).object();
        wait(0.3f);
        EXPECT_EQ(pickup.heard, "+");
        // One of the changes has already destroyed the first crate, so its reference is tested.
        // The second is expected to be untouched.
        if (first) first->destroy();
        second->destroy();
        frame();
    }
}

TEST_F(PhysicsEvents, AFastBulletHitsARoundTargetOffCentre) {
    Object& target = Object::create("Target", {0.2f, 0, 30});
    target.add<CapsuleCollider>(0.3f, 1.8f);
    auto& hits = target.add<Listener>();
    Object& bullet = Object::create("Bullet");
    bullet.add<SphereCollider>(0.04f);
    // At 200 a second it covers 4 units in a 0.02 step, while the target is 0.6 across, so a check
    // at the end of each step could miss it.
    bullet.add<RigidBody>(0.1f).setVelocity({0, 0, 200});
    wait(0.3f);
    EXPECT_EQ(hits.heard, "()");
}

using PhysicsQueries = EngineTest;

TEST_F(PhysicsQueries, CastsAreExactAndFiltered) {
    vastGround();
    ribbon({{900, 1, -900}, {900, 1, 900}}, 100);
    Object& post = Object::create("Post", {0, 1, 10});
    post.add<CapsuleCollider>(0.5f, 2);
    zone({0, 1, 5});

    EXPECT_NEAR(physics::raycast({-1500, 3, 700}, axis::down)->distance, 3, 1e-3f);
    EXPECT_NEAR(physics::raycast({900, 3, 0}, axis::down)->distance, 2, 1e-3f);
    // A sphere stops its radius short of where a ray would: 3 - 0.5 over the ground, 2 - 0.5 over
    // the ribbon at height 1.
    EXPECT_NEAR(physics::sphereCast({-1500, 3, 700}, 0.5f, axis::down, infinity)->distance, 2.5f, 0.01f);
    EXPECT_NEAR(physics::sphereCast({900, 3, 0}, 0.5f, axis::down, 9)->distance, 1.5f, 0.01f);
    // The post at 10 gives up its radius as well: 10 - 0.5 - 0.5 = 9.
    EXPECT_NEAR(physics::sphereCast(axis::up, 0.5f, axis::forward, 20)->distance, 9, 0.01f);
    EXPECT_TRUE(near(physics::raycast(axis::up, axis::forward)->point, {0, 1, 9.5f}));
    EXPECT_TRUE(near(physics::raycast({0, 9, 10}, axis::down)->point, {0, 2, 10}));
    // Triggers are passed through unless asked for; then the zone at 5, with a radius of 2, is met
    // first, at 3.
    EXPECT_NEAR(physics::raycast(axis::up, axis::forward, 20, {.triggers = true})->distance, 3, 1e-3f);
    EXPECT_EQ(physics::raycastAll(axis::up, axis::forward, 20, {.triggers = true}).size(), 2u);
    EXPECT_FALSE(physics::raycast(axis::up, axis::forward, 20, {.ignore = post}));
    EXPECT_FALSE(physics::raycast(axis::up, axis::forward, 20, {.layers = {5}}));
    EXPECT_FALSE(physics::raycast(post.position(), axis::forward)) << "it starts inside";
    // It reaches to z = 9.6, just into the post's side at 9.5, and stays clear of the ground; the
    // box below touches both.
    EXPECT_EQ(physics::overlapSphere({0, 1, 9}, 0.6f).size(), 1u);
    EXPECT_EQ(physics::overlapBox({{0, 1, 9}}, Vec3(2.2f)).size(), 2u);
    const auto onlyPosts = [](const Collider& collider) { return collider.object().name == "Post"; };
    EXPECT_EQ(physics::overlapBox({{0, 1, 9}}, Vec3(2.2f), {.accepts = onlyPosts}).size(), 1u);

    post.move({0, 0, 5});
    // The post now stands at 15 and its near side at 14.5, so a move counts for queries straight
    // away.
    EXPECT_NEAR(physics::linecast(axis::up, {0, 1, 20})->distance, 14.5f, 1e-3f) << "no step has passed";
}

}  // namespace
}  // namespace kerb
