// How far a camera may stand from what it looks at.
#pragma once

#include "engine/scene/object.h"

namespace kerb {

/// The share, 0 to 1, of `way` out from `from` that a lens of `radius` can travel before it meets a solid on `walls`
/// or an overhang: an awning or a crown, which stops the eye though everything else passes under it.
float lensRoom(Vec3 from, float radius, Vec3 way, LayerMask walls, const Ref<Object>& ignore = {});

}  // namespace kerb
