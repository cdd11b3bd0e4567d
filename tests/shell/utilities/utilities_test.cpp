/*
 * Exercises small scene helpers: timers, bars, triggers, lamps, faders, scrolling textures and
 * garage widgets. Each test builds just the objects that its helper needs in an empty world, lets
 * time run and compares the scene with values worked out from the elapsed seconds. Reading times
 * are picked to lie between changes, so a helper's rate and starting phase both matter. A fault in
 * any helper also fails its test, through the shared fixture.
 */
#include <set>

#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "kits/spline/spline_mover.h"
#include "kits/tags.h"
#include "shell/utilities/displays.h"
#include "shell/utilities/motion.h"
#include "shell/utilities/reactions.h"
#include "shell/utilities/switches.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using Utilities = EngineTest;

// Both timers are set to 1 s while time stands still. Only the one on real time may fire within
// 1.2 s; the other needs game time, which runs again once the Resume object is there.
TEST_F(Utilities, OnlyTheRealTimeHiderWorksUnderAPause) {
    time::setScale(0);
    const Object& real = Object::create("Real").add<Disableme_afterTime>(1.f).object();
    const Object& scaled = Object::create("Scaled").add<hideGameObject>(1.f).object();
    wait(1.2f);
    EXPECT_FALSE(real.active());
    EXPECT_TRUE(scaled.active());
    Object::create("Resume").add<enableMe>();
    wait(1.2f);
    EXPECT_FALSE(scaled.active());
}

TEST_F(Utilities, OneBarFillsOnceAndAnotherSwings) {
    Object& screen = theme::canvas("Screen");
    BombFiller& fuse = screen.add<BombFiller>();
    ImageFill& swing = screen.add<ImageFill>();
    fuse.fillImage = theme::bar(screen, "Fuse", {});
    swing.fillImage = theme::bar(screen, "Swing", {});
    // The swing starts from empty so that its phase is known. The expected values fit one whole
    // bar a second: full at 1 s, half on the way down at 1.5 s, empty at 2 s and a quarter up
    // again at 2.25 s.
    swing.fillImage->fillAmount = 0;
    swing.fillValue = 0.5f;
    swing.fillSpeed = 2;
    int completions = 0;
    fuse.onFillComplete.add([&] { ++completions; });
    // Two start calls in a row must count as one: the bar is at 0.75 after 1.5 s, not further, and
    // reports its end once.
    fuse.StartFiller();
    fuse.StartFilling();
    wait(1.5f);
    EXPECT_NEAR(fuse.fillImage->fillAmount, 0.75f, 0.03f);
    EXPECT_NEAR(swing.fillImage->fillAmount, 0.5f, 0.04f);
    wait(0.75f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(swing.fillImage->fillAmount, 0.25f, 0.04f);
}

TEST_F(Utilities, ThePlayerStartsATrainAndSeesThroughAWallWhilePassing) {
    Object& train = Object::create("Train");
    train.add<AudioSource>();
    SplineMover& mover = train.add<SplineMover>();
    // The points are 4 and 16 apart on purpose. An even pace puts the train at 10 after one
    // second; equal time for each stretch would put it at 4.
    mover.path = {{0, 0, 0}, {0, 0, 4}, {0, 0, 20}};
    // The train stands until the zone switches its mover on, so any movement below comes from the
    // player's arrival.
    mover.setEnabled(false);
    MeshRenderer& wall = Object::create("Wall").add<MeshRenderer>();
    // A trigger reports what is inside without pushing it out, which lets the player be created in
    // the middle of it.
    Object& zone = Template("Zone", [](Object& root) { root.add<BoxCollider>(Vec3(4)).asTrigger(); }).create({});
    zone.add<TrainActivator>().Trainobject = train;
    GhostMaker& ghost = zone.add<GhostMaker>();
    ghost.body = wall.object();
    ghost.ghost_mat = makeMaterial({});

    Object& player = Template("Player", [](Object& root) {
                         root.tag = tags::player;
                         root.add<SphereCollider>();
                         root.add<RigidBody>();
                     }).create({});
    wait(0.1f);
    EXPECT_EQ(wall.material, ghost.ghost_mat);
    // The jump leaves the zone without ever crossing its edge, and the wall must get its own
    // material back all the same.
    player.setPosition({50, 0, 0});
    wait(0.9f);
    EXPECT_EQ(wall.material, ghost.normal_mat);
    EXPECT_NEAR(train.position().z, 10, 1);
    // By now 2.5 s have passed on a ride of 2 s, so the train must have stopped at the last point
    // instead of running past it.
    wait(1.5f);
    EXPECT_TRUE(near(train.position(), {0, 0, 20}));
}

TEST_F(Utilities, PoliceLampsTakeTurnsAndASlideshowChangesWhileFadedOut) {
    Object &red = Object::create("Red"), &blue = Object::create("Blue");
    ColorChanger& siren = Object::create("Siren").add<ColorChanger>();
    siren.spriteRenderer = siren.object().add<MeshRenderer>();
    siren.Reds = {red};
    siren.Blues = {blue};
    // Two separate textures, as the checks tell the slides apart by identity and not by their
    // content.
    const std::vector<Sprite> slides{{renderTarget(1, 1)}, {renderTarget(1, 1)}};
    const MeshRenderer& screen = *Template("Screen",
                                           [&](Object& root) {
                                               root.add<MeshRenderer>();
                                               // The slides are set while the object is being
                                               // built, so the fader has them from its first frame.
                                               root.add<TVSpriteFader>().tvSprites = slides;
                                           })
                                      .create({})
                                      .get<MeshRenderer>();

    // The slide changes at about 4 s, when the fade reaches zero. Half a second before, the old
    // slide is at 0.5; a quarter of a second after, the new one is at 0.25.
    wait(3.5f);
    EXPECT_TRUE(blue.active() && !red.active());
    EXPECT_EQ(screen.material->texture, slides[0].texture);
    EXPECT_NEAR(screen.tint.a, 0.5f, 0.05f);
    wait(0.75f);
    EXPECT_TRUE(red.active() && !blue.active());
    EXPECT_EQ(screen.material->texture, slides[1].texture);
    EXPECT_NEAR(screen.tint.a, 0.25f, 0.06f);
}

TEST_F(Utilities, DecorationsTurnAboutTheirOwnAxesAndScrollOnlyTheirOwnTextures) {
    Object &fan = Object::create("Fan"), &sign = Object::create("Sign");
    // Tipping the fan tells its own axis from the world's. Its up now points forward and must stay
    // there, while a quarter turn in one second brings its forward to the right. A turn about the
    // world's up would carry the fan's up away.
    fan.setAngles({90, 0, 0});
    GenericRotation& motor = fan.add<GenericRotation>();
    motor.RotationTransform = axis::up;
    motor.RotationSpeed = 90;
    sign.add<rotationScript>().rotation = {0, 30, 0};

    const MaterialPtr shared = makeMaterial({});
    MeshRenderer& falls = Object::create("Falls").add<MeshRenderer>();
    MeshRenderer& ticker = Object::create("Ticker").add<MeshRenderer>();
    // Both renderers start with one material. Each scroller has to work on a copy of its own, or
    // the two would move each other's texture and the shared offset would not stay zero.
    falls.material = ticker.material = shared;
    falls.object().add<OffsetMove>();
    ticker.object().add<OffsetMover>();

    wait(1);
    EXPECT_TRUE(near(fan.up(), axis::forward));
    EXPECT_TRUE(near(fan.forward(), axis::right, 0.05f));
    EXPECT_NEAR(sign.angles().y, 30, 1);
    EXPECT_TRUE(near(Vec3(falls.material->uvOffset, 0), {0, 0.5f, 0}, 0.03f));
    EXPECT_TRUE(near(Vec3(ticker.material->uvOffset, 0), {0.5f, 0, 0}, 0.03f));
    EXPECT_EQ(shared->uvOffset, Vec2());
}

TEST_F(Utilities, TheGarageCardPicksOnlyCarsThatItKnowsAllAbout) {
    Object& screen = theme::canvas("Screen");
    GarageButtonUIHandler& card = screen.add<GarageButtonUIHandler>();
    card.carImage = theme::picture(screen, "Car", {}, {});
    card.carNameText = theme::label(screen, "", {});
    card.timeText = theme::label(screen, "", {});
    // Two pictures, four names and three times: only the first two cars have all three. Picking by
    // the length of a longer list would give "C3", or reach past the end of a shorter one.
    card.carSprites.resize(2);
    card.carNames = {"A", "B", "C", "D"};
    card.carTimes = {"1", "2", "3"};
    std::set<std::string> shown;
    // Each round switches the card off and on to make it pick again. If both cars are equally
    // likely, 30 picks miss one of them about twice in a billion runs.
    for (int visit = 0; visit < 30; ++visit) {
        card.setEnabled(false);
        card.setEnabled(true);
        shown.insert(card.carNameText->text + card.timeText->text);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"A1", "B2"}));
}

TEST_F(Utilities, ARowIsLinedUpAndOneOfItHighlighted) {
    Object& row = Object::create("Row");
    Object &first = row.addChild("First", {3, 3, 3}), &second = row.addChild("Second");
    const Object &firstMark = first.addChild("Mark"), &secondMark = second.addChild("Mark");
    Positioner& line = row.add<Positioner>();
    line.Container = row;
    // The list starts with an empty entry and one child that is already in the row. GetChilds must
    // replace it, not add to it, or the places would be shifted.
    line.Objects = {nullptr, second};
    line.GetChilds();
    line.PositionThem();
    EXPECT_TRUE(near(first.position(), {}));
    // The row starts at its container and goes on in steps of 5 along z; the first child's old
    // offset of 3 is dropped.
    EXPECT_TRUE(near(second.position(), {0, 0, 5}));

    Highlighter_Script& highlighter = row.add<Highlighter_Script>();
    highlighter.allbtns = line.Objects;
    // Choosing the second after the first must also put out the first one's mark.
    highlighter.Track_highlighterbnt(0);
    highlighter.Track_highlighterbnt(1);
    EXPECT_TRUE(!firstMark.active() && secondMark.active());
}

TEST_F(Utilities, ASpawnerWakesItsCharacterWhereItStands) {
    Character_Spawner& spawner = Object::create("Door").add<Character_Spawner>();
    spawner.object().setPose({{1, 2, 3}, euler(0, 90, 0)});
    spawner.char_prefab = Template("Extra", [](Object& root) { root.add<PlayerDetect>(); });
    spawner.Spawn_char();
    frame();
    const Object& extra = *findFirst<PlayerDetect>()->originalParent;
    // One point checks both place and heading: from (1, 2, 3), turned 90 degrees about y, a step
    // forward ends at (2, 2, 3).
    EXPECT_TRUE(near(extra.pointToWorld(axis::forward), {2, 2, 3}));
}

TEST_F(Utilities, TheWorldBendsAsFarAsItsCurverSays) {
    const Atmosphere& air = Object::create("Sky").add<Atmosphere>();
    Object::create("Curver").add<WorldCurver>().curveStrength = 0.02f;
    frame();
    // The drop grows with the square of the distance: a strength of 0.02 gives a curvature of
    // 0.0002, and 0.0002 x 100 x 100 is 2.
    EXPECT_FLOAT_EQ(air.curvature * square(100.f), 2) << "metres of drop, 100 m off";
}

}  // namespace
}  // namespace kerb
