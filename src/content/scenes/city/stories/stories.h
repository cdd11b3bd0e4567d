// The contacts' missions: short stories that are told and played in the city.
#pragma once

#include "content/models/people/people.h"
#include "content/scenes/city/city_context.h"
#include "openworld/missions/mission_goals.h"
#include "openworld/missions/mission_handler.h"
#include "openworld/missions/mission_operator.h"

namespace kerb {

class MyEvents;

namespace city {

/// Adds them all, with their HUD, and puts them and the hunts from the helicopter on the phone.
void addStories(const Context& city);

/// The health of what a story cannot do without.
inline constexpr float bulletproof = 1e6f;

/// What a story is built on. Its object is hidden until the phone starts it.
struct Story {
    Context city;
    Object& root;
    MissionOperator& script;
    MissionHandler& handler;
    GoalCard& card;
};

void buildScrapYardStory(const Story& story);
void buildDepotStory(const Story& story);
void buildJailbreakStory(const Story& story);

// story_parts.cpp
/// Takes the place of the last goal on the card and the route; without a `goal`, there is no route.
void lead(const Story& story, std::string text, Ref<Object> goal = {});
/// A marked spot with the trigger that the player sets off, on foot or driving. Its object starts hidden.
MyEvents& addGoal(Object& parent, std::string name, Vec3 position, float radius, std::string sign);
/// The same, shown from the start. On reaching it the player gets out, with a rifle.
MyEvents& addArrival(const Story& story, std::string name, const Pose& wayIn);
/// A pointer that turns and bobs above something.
Object& addPointer(Object& parent, float height, Colour colour);
/// Its children are the spawn points.
Object& addWave(Object& parent, const std::vector<Pose>& points);
/// Someone who is out to kill the player, with the gun of a slot or with fists.
Template foe(const people::Look& look, int slot, bool countsAsEliminated = false);

}  // namespace city
}  // namespace kerb
