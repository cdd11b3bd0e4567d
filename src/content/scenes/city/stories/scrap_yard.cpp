// Rosa's story: the Violets have beaten her brother, and the player clears their yard.
#include "content/models/fleet.h"
#include "content/scenery/props.h"
#include "content/scenes/city/city_sites.h"
#include "content/scenes/city/stories/film_set.h"
#include "content/sounds/combat_sounds.h"
#include "content/templates/effects.h"
#include "engine/anim/ragdoll.h"
#include "engine/physics/collider.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/scene_triggers.h"

namespace kerb::city {
namespace {

using sites::spot;

// These must match the spawn points below: five for the first wave, and three plus Vince for the
// second. Together they make the nine that Rosa counts in the opening.
constexpr int firstWave = 5, secondWave = 4;  // Vince included
constexpr float bossHealth = 450;
constexpr float breather = 2;  // seconds between them

const Vec3 yard = spot(250, 50).position;

// Used for both the film and the fight, so that he looks the same in each. He is built on gangster
// 2, a look that neither the film's other actors nor the waves use.
people::Look vince() {
    people::Look look = people::gangster(2);
    look.name = "Vince";
    look.topColour = people::gangColour, look.trimColour = rgb(0xf2c94c), look.legsColour = rgb(0xf2efe6);
    return look;
}

// The cars are placed under the root at poses of their own, while the braziers are placed relative
// to the camp, at the yard's centre.
void dressYard(Object& root) {
    Object& camp = root.addChild("Camp", yard);
    const auto park = [&](int row, const Pose& place) {
        Object& car = root.addChild("Gang Car", place.position, place.rotation);
        const fleet::Model model = fleet::build(car, fleet::showroom()[row], fleet::Detail::Traffic);
        model.repaint(people::gangColour);
        // One box for the hull and one for the cabin follow the car's outline more closely than a
        // single box around both.
        for (const Bounds& box : {model.hull, model.cabin}) car.add<BoxCollider>(box.size(), box.centre());
    };
    park(14, sites::gangCars[0]);
    park(6, sites::gangCars[1]);
    for (const Vec3 where : {Vec3(3, 0, -4.5f), Vec3(-2, 0, 8), Vec3(-17, 0, -7)}) {
        Object& brazier = camp.addChild("Brazier", where);
        brazier.add<MeshRenderer>(props::barrel(1).mesh).maxDistance = 120;
        brazier.add<CapsuleCollider>(0.35f, 1, axis::up * 0.5f);
        Object& flames = effects::fire().createUnder(brazier);
        // The barrel's collider is 1 m high, so the flames start just below its rim.
        flames.setLocalPosition(axis::up * 0.9f);
        flames.setLocalScale(Vec3(0.4f));
    }
}

void filmOpening(const Story& story) {
    FilmSet set(story, yard);
    Animator& boss = set.actor(vince(), {2.6f, 0}, 270, "Talk");
    Animator& brother = set.actor(people::citizen(12), {-0.6f, 0}, 90, "HandsUp");
    // Held as a vector of references because knockDown takes a copy of it: the local is gone by
    // the time the take plays.
    const std::vector<Ref<Animator>> cronies{set.actor(people::gangster(0), {3.4f, -2.2f}, 300),
                                             set.actor(people::gangster(1), {2.6f, 2.6f}, 230)};
    set.guard(people::gangster(3), {-1.2f, 3.6f}, 170);
    set.guard(people::gangster(4), {5.2f, -1}, 275);
    set.caller(people::rosa(), {-38.5f, -6}, 285);

    // The moment the kick lands. The sound, the fall and the cronies' reaction share one callback
    // so that they stay together, and the push points towards -x, away from Vince.
    const auto knockDown = [&brother, cronies] {
        audio::play(sounds::punch());
        brother.get<Ragdoll>()->goLimp({-2.4f, 2, 0});
        for (const Ref<Animator>& crony : cronies) crony->setTrigger("Emote_2");
    };
    set.take("Rosa: My brother went to tell the Violets that our café is done paying them.",
             {{{-62, 13, -9}, {-30, 5, 0}}, {{-46, 3.2f, -2}, {0, 2.5f, 0}}, 4.5f, 48});
    set.take("Vince: Everybody pays, Nico. Call it insurance. Against accidents.",
             {{{-3.2f, 1.6f, -1.5f}, {2.6f, 1.4f, 0}}, {{-2.2f, 1.6f, -1.2f}, {2.6f, 1.4f, 0}}, 4, 32});
    set.take(
        "Vince: Accidents like this one.",
        {{{0.6f, 0.9f, -5.6f}, {0.8f, 1.1f, 0}}, {{-1.4f, 0.8f, -5}, {-0.4f, 0.9f, 0}}, 3.8f, 42, [&boss, knockDown] {
             boss.setBool("Talk", false);
             // He covers 2.1 m at 1.4 m/s and so arrives after 1.5 s, just before the kick starts
             // at 1.6 s. The blow lands 0.28 s into the kick, at 1.88 s, well within the take's
             // 3.8 s. A change to the distance or the speed means new times for both callbacks.
             walk(boss, {0.5f, 0});
             boss.callAfter(1.6f, [&boss] { boss.setTrigger("Kick"); });
             boss.callAfter(1.88f, knockDown);
         }});
    set.take("Rosa: I count nine of them. Come to the scrap yard, and leave me none to count.",
             {{{-42, 1.5f, -5.8f}, {-38.5f, 1.45f, -5.6f}}, {{-41.2f, 1.55f, -6}, {-38.5f, 1.45f, -5.7f}}, 4.5f, 34});
    set.open("Get to the scrap yard");
}

// Vince is created directly and not as part of the wave, because he has a gun and a health of his
// own. He counts as eliminated like the others, which makes him the ninth.
void bringOnVince(const Story& story) {
    story.script.PopulateSecondWave();
    const Pose door = spot(266, 49, 270);
    Health& boss = *foe(vince(), slots::shotgun, true).create(door.position, door.rotation, story.root).get<Health>();
    boss.maximum = bossHealth;
    // Raising the maximum is followed by a refill, so that he starts with the full 450.
    boss.refill();
}

}  // namespace

void buildScrapYardStory(const Story& story) {
    MissionOperator& script = story.script;
    dressYard(story.root);
    filmOpening(story);

    // The `true` makes each of them count towards the total. The four kinds share five spawn
    // points.
    script.Enemies = {foe(people::gangster(0), slots::fists, true), foe(people::gangster(1), slots::fists, true),
                      foe(people::gangster(3), slots::rifle, true), foe(people::gangster(4), slots::rifle, true)};
    script.EnemiesSpawnPoint = addWave(story.root, {spot(238, 55, 260), spot(240, 44, 280), spot(248, 56, 250),
                                                    spot(250, 47, 270), spot(251, 41, 290)})
                                   .children();
    script.SecondWaveSpawnContainer = addWave(story.root, {spot(265, 43, 270), spot(266, 57, 270), spot(264, 61, 270)});
    script.totalItemToEliminate = firstWave + secondWave;

    MyEvents& arrival = addArrival(story, "Scrap Yard Gate", spot(224, 50, 90));
    script.NavmeshTarget = arrival.object();
    // Used on arrival and after each kill, and it drops the route both times. With 4 down the card
    // still says "Take out the Violets", 4 of 9; with 5 down it changes to "Finish Vince's crew",
    // 5 of 9.
    const auto showCount = [story] {
        const int down = story.script.TotalEliminatedItem;
        story.handler.SetNullTargetNavmeshPathDrawer();
        story.card.show(down < firstWave ? "Take out the Violets" : "Finish Vince's crew", down,
                        firstWave + secondWave);
    };
    arrival.whenEntered.add(script, showCount);
    script.eliminated.add(script, [story, showCount](int down) {
        showCount();
        // The test for equality brings Vince on once, at the fifth kill, and ignores the sixth to
        // the ninth. It relies on the count going up by one per call.
        if (down != firstWave) return;
        story.city.hub.ShowPopUpMessage("Vince: Do I have to do everything myself?");
        story.script.callAfter(breather, [story] { bringOnVince(story); });
    });
}

}  // namespace kerb::city
