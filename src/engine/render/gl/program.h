#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/run_state.h"
#include "engine/render/gl/gl.h"

namespace kerb::gl {

/// A linked pair of shaders.
class Program {
public:
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;

    /// How many have been linked in this run.
    static int linkedCount() { return *linked_; }

    void use() const { glUseProgram(name_); }
    // These set a uniform of the program in use.
    void set(const char* uniform, std::span<const Vec4> values);
    void set(const char* uniform, Vec4 value) { set(uniform, {&value, 1}); }
    void set(const char* uniform, Colour colour) { set(uniform, Vec4(colour.r, colour.g, colour.b, colour.a)); }

private:
    static inline RunLocal<int> linked_;

    GLuint name_;
    std::map<std::string_view, GLint> locations_;  // the keys are literals
};

/// One shader in all its variants, each compiled when first used. A software rasteriser runs both sides of every
/// branch, so whatever a draw does not need must be left out before compiling.
class Shader {
public:
    struct Source {
        std::string_view varyings;  // declared with VARYING, for both stages
        std::string_view vertex, fragment;
        std::vector<std::string_view> options;  // macros, each defined as 1 or 0 by a bit of the variant
    };

    explicit Shader(Source source) : source_(std::move(source)) {}

    Program& use(unsigned variant = 0);

private:
    Source source_;
    std::map<unsigned, Program> variants_;
};

/// A variant from its options, in the order that the source lists them.
constexpr unsigned variantOf(std::initializer_list<bool> options) {
    unsigned variant = 0, bit = 0;
    for (const bool chosen : options) variant |= unsigned(chosen) << bit++;
    return variant;
}

}  // namespace kerb::gl
