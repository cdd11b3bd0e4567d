// What the frame loop calls. Each step is `beginStep`, the components' step hooks, then `step`.
#pragma once

namespace kerb::physics {

/// Puts objects back where their bodies really are, for the step hooks to see.
void beginStep();
/// Advances by one step, then sends the trigger and contact events.
void step();
/// Once a frame, after its steps: shows the bodies `fraction` of the way through their last step.
void interpolate(float fraction);

}  // namespace kerb::physics
