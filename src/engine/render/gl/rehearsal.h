#pragma once

#include "engine/render/gl/view_pass.h"

namespace kerb::gl {

/// Drivers compile a shader when it first draws, which would halt the game at its first lamp or explosion.
/// This draws one unseen triangle in each of the common ways beforehand, while the game is starting up.
class Rehearsal {
public:
    /// One way at each call, until there are none left.
    void advance(ViewPass& pass);

private:
    std::size_t done_ = 0;
};

}  // namespace kerb::gl
