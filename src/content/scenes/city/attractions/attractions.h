// What there is to do in the streets, besides the contacts' missions.
#pragma once

#include <span>

#include "content/scenes/city/city_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace kerb {

class CountdownScript;

namespace city {

/// Adds all that follows.
void addAttractions(const Context& city);

/// The missions and their offers. Each hides `stuntSites`.
void addSideMissions(const Context& city, Object& stuntSites);
Object& addStuntSites();
void addSpeedCameras(MyOpenWorldManager& manager);
void addPickups(MyGameManager& hub, MyOpenWorldManager& manager);
/// The things that move by themselves: a train, a boat, a big wheel, an airship and wind turbines.
void addLandmarks();

/// The nitro, stunt and speed-camera pieces of the car's and the bike's HUDs.
void addDrivingExtras(const Context& city);
/// The hidden fuel bar and checkpoint counter, which the missions share.
void addFuelGauge(const Context& city, std::span<const Ref<CountdownScript>> missions);
/// A line of news with its sign, for a `PassingNotice`.
Template noticeTemplate(std::string text, std::string sign, Colour colour);

/// A new child that draws a small thing, without a shadow and only within `sight` metres.
MeshRenderer& addTrinket(Object& parent, std::string name, MeshPtr mesh, float sight, Vec3 position = {});
/// Makes an object turn and bob.
void hover(Object& object, float turnRate = 110);
/// Makes two posts solid, `reach` metres to either side of a pose. `size` is their thickness and height.
void addPostPair(Object& parent, const Pose& between, float reach, Vec2 size);
/// A column of light that marks a spot on the ground.
MeshRenderer& addBeacon(Object& parent, Colour colour, float radius, float sight);

}  // namespace city
}  // namespace kerb
