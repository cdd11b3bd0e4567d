// What stands about out of doors. Each is made once a run; a `variant` may be any number from 0.
#pragma once

#include "content/scenery/scenery.h"

namespace kerb::props {

// Nature
const Prop& tree(int variant = 0);  // broad-leaved, 7 m
const Prop& blossomTree(int variant = 0);
const Prop& pine(int variant = 0);  // 10 m
const Prop& palm(int variant = 0);  // 8 m
const Prop& bush(int variant = 0);
const Prop& flowers(int variant = 0);
const Prop& rock(int variant = 0);  // 2 m across

// The street. Lengths lie along x.
const Prop& streetLamp();  // 8 m; its arm reaches 2 m towards -z and its head glows
const Prop& parkLamp();
const Prop& bench();
const Prop& bin();
const Prop& hydrant();
const Prop& busShelter();
const Prop& parasol(int variant = 0);  // with a table and stools
const Prop& trafficCone();
const Prop& concreteBarrier();  // 4 m
const Prop& stripedBarrier();   // 2 m
const Prop& picketFence();      // 4 m
const Prop& railing();          // 4 m
const Prop& yardFence();        // 4 m, 2.4 m high

// Works and docks
const Prop& container(int variant = 0);  // 12 × 2.6 × 2.5 m
const Prop& crates();
const Prop& barrel(int variant = 0);
const Prop& tyreStack();
const Prop& skip();
const Prop& storageTank();  // 12 m across
const Prop& dockCrane();    // its jib reaches towards -z
const Prop& boat(int variant = 0);

/// Repeats a 4 m length of fence or barrier from one point to another, with one collider for the run.
void fence(SceneryBuilder& scenery, const Prop& length, Vec3 from, Vec3 to);
/// A hoarding on two legs, 10 m wide.
void billboard(SceneryBuilder& scenery, Vec3 position, float yaw, std::string_view text, Colour colour);

}  // namespace kerb::props
