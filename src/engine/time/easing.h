#pragma once

namespace kerb {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, InOutSine, InBack, OutBack, OutBounce };

/// Maps 0..1 of the time to 0..1 of the way; the "back" easings overshoot.
float eased(Ease ease, float t);

}  // namespace kerb
