#pragma once

#include "engine/render/gl/program.h"

namespace kerb::gl::shaders {

/// What every stage of every shader starts with: the `ViewUniforms` block and the sky's gradient.
extern const std::string_view prelude;
/// What each stage has besides.
extern const std::string_view vertexLibrary, fragmentLibrary;

Shader::Source surface();
Shader::Source shadowCaster();
Shader::Source sky();
Shader::Source bloom();
Shader::Source finish();
Shader::Source overlay();

}  // namespace kerb::gl::shaders
