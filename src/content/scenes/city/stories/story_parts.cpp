// Goals and enemies, of which every story has some.
#include "content/models/mesh_builder.h"
#include "content/scenes/city/attractions/attractions.h"
#include "content/scenes/city/stories/stories.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/map.h"
#include "content/templates/townsfolk.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/population/pedestrians.h"

namespace kerb::city {
namespace {

// Metres.
constexpr float pointerSight = 70, beaconSight = 160, widestBeacon = 3;
constexpr float arrivalRadius = 11;  // as wide as a gate
// foe() doubles this for the range at which a foe gives up, so one that notices the player at 60 m
// keeps hold of them until 120 m.
constexpr float foeSight = 60;
constexpr float nearestStand = 13, farthestStand = 22;  // from which a rifleman opens fire

constexpr float riflemansError = 3;  // degrees

}  // namespace

// Goals from addGoal stay inactive until they are passed in here. A null goal is allowed: the card
// still changes and the route loses its target. The previous goal is not switched off.
void lead(const Story& story, std::string text, Ref<Object> goal) {
    story.card.show(std::move(text));
    // The second child is the "Route End" that addGoal adds after the marker, so the order of
    // children there matters.
    story.handler.SetNavmeshPathDrawerTarget(goal ? Ref(goal->child(1)) : nullptr);
    if (goal) goal->setActive(true);
}

// The mesh is cached under one name and shared, so it is painted white and each pointer gets its
// colour from the renderer's tint. Its profile starts at a point and widens upwards, so the tip
// hangs down.
Object& addPointer(Object& parent, float height, Colour colour) {
    const MeshPtr mesh = resources::cached("Pointer", [] {
        return MeshBuilder()
            .paint({.colour = colours::white, .glow = 0.8f})
            .lathe({{0, 0}, {0.24f, 0.38f}, {0, 0.48f}}, 4, Shading::Flat)
            .build();
    });
    MeshRenderer& pointer = addTrinket(parent, "Pointer", mesh, pointerSight, axis::up * height);
    pointer.tint = colour;
    pointer.object().setLayer(layers::guidance);
    hover(pointer.object());
    return pointer.object();
}

// Returns the trigger so that the caller can attach what happens on entry.
MyEvents& addGoal(Object& parent, std::string name, Vec3 position, float radius, std::string sign) {
    Object& goal = parent.addChild(std::move(name), position);
    goal.setActive(false);
    Object& marker = goal.addChild("Marker");
    // The beacon grows with the radius up to 5 m: a radius of 4 gives 2.4, while an arrival's 11
    // would give 6.6 and is held to 3.
    addBeacon(marker, theme::accent, std::min(radius * 0.6f, widestBeacon), beaconSight);
    addMapIcon(marker, std::move(sign), theme::accent, true);
    // Has to follow the beacon and the icon, so that both are in the tree when the layer is set.
    marker.setLayerOfTree(layers::guidance);
    goal.addChild("Route End");

    goal.setLayer(layers::trigger);
    goal.add<SphereCollider>(radius, axis::up).asTrigger();
    auto& trigger = goal.add<MyEvents>();
    trigger.Tag = tags::player, trigger.Tag_1 = tags::car;
    return trigger;
}

// Unlike other goals this one is switched on at once and does not wait for lead().
MyEvents& addArrival(const Story& story, std::string name, const Pose& wayIn) {
    MyEvents& arrival = addGoal(story.root, std::move(name), wayIn.position, arrivalRadius, "flag");
    arrival.object().setRotation(wayIn.rotation);
    arrival.object().setActive(true);
    // The story is captured by value because the handler runs after this method has returned.
    arrival.whenEntered.add(arrival, [story, &goal = arrival.object()] {
        goal.setActive(false);
        audio::play(sounds::pickup());
        int& weapon = story.city.hub.currentWeaponIndex;
        // Any weapon already chosen is kept; bare fists alone are swapped for the rifle.
        if (weapon == slots::fists) weapon = slots::rifle;
        story.script.getOutFromTheCar();
    });
    return arrival;
}

Object& addWave(Object& parent, const std::vector<Pose>& points) {
    Object& wave = parent.addChild("Wave");
    for (const Pose& point : points) wave.addChild("Spawn Point", point.position, point.rotation);
    return wave;
}

// The builder copies the look and the slot, so the caller's need not outlive this call. The
// rifleman's distance is drawn inside it, so foes from one template stand at different ranges.
Template foe(const people::Look& look, int slot, bool countsAsEliminated) {
    return {"Foe", [=](Object& root) {
                const bool brawls = slot == slots::fists;
                PersonAi& mind = brawls ? static_cast<PersonAi&>(characters::buildBrawler(root, look))
                                        : characters::buildGunman(root, look, slot);
                if (brawls) townsfolk::addLunge(root);
                if (const Ref rifleman = root.get<Gunman>(); slot == slots::rifle) {
                    rifleman->preferredRange = dice().range(nearestStand, farthestStand);
                    rifleman->inaccuracy = riflemansError;
                }
                mind.detects = {layers::player};
                mind.sightRange = foeSight, mind.loseRange = 2 * foeSight;
                auto& reactions = root.add<PedistrianAiHandler>();  // for being run over
                reactions.PlayerLayer = mind.detects;
                reactions.isScared = true;  // so that no threat sends it running

                // Pointer and map icon share a parent, so that one call hides both at death.
                Object& marks = root.addChild("Marks");
                addPointer(marks, 2.15f, theme::bad);
                addMapIcon(marks, "", theme::bad);
                Health& health = mind.health();
                health.side = Side::Hostile;
                health.died.add(marks, [&marks, countsAsEliminated] {
                    marks.setActive(false);
                    if (countsAsEliminated) MissionOperator::instance->ItemEliminated();
                });
            }};
}

}  // namespace kerb::city
