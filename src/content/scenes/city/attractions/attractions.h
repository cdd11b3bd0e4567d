// What there is to do in the streets, besides the contacts' missions.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace kerb {

class CountdownScript;
class MyGameManager;
class MyOpenWorldManager;

namespace city {

/// Adds all that follows, once the managers know the player, the cameras and the HUDs.
void addAttractions(MyGameManager& hub, MyOpenWorldManager& manager);

/// The missions and their offers. Each hides `stuntSites`.
void addSideMissions(MyOpenWorldManager& manager, Object& stuntSites);
Object& addStuntSites();
void addSpeedCameras(MyOpenWorldManager& manager);
void addPickups(MyGameManager& hub, MyOpenWorldManager& manager);
/// The things that move by themselves: a train, a boat, a big wheel, an airship and wind turbines.
void addLandmarks();

/// The nitro, stunt and speed-camera pieces of the car's and the bike's HUDs.
void addDrivingExtras(MyGameManager& hub, MyOpenWorldManager& manager);
/// Builds the hidden fuel bar and checkpoint counter, and returns what hands them to a mission.
std::function<void(CountdownScript&)> addFuelGauge();
/// A line of news with its sign, for a `PassingNotice`.
Template noticeTemplate(std::string text, std::string iconName, Colour colour);

/// A new child that draws a small thing, without a shadow and only within `sight` metres.
MeshRenderer& addTrinket(Object& parent, std::string name, MeshPtr mesh, float sight, Vec3 position = {});
/// Makes an object turn and bob.
void hover(Object& object, float turnRate = 110);
/// A column of light that marks a spot on the ground.
MeshRenderer& addBeacon(Object& parent, Colour colour, float radius, float sight);

}  // namespace city
}  // namespace kerb
