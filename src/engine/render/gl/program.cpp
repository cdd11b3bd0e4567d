/*
 * Compiles and links shader programs, and builds the variants of each shader on demand.
 * `Shader::use` looks a variant up, assembles the text of both stages when it is new, and hands
 * them to `Program`, which links them and assigns the samplers' texture units. Uniforms are then
 * set on the program that `use` returns, which it has also made current.
 */
#include "engine/render/gl/program.h"

#include "engine/core/log.h"
#include "engine/render/gl/shaders.h"

namespace kerb::gl {
namespace {

constexpr std::pair<const char*, Unit> samplers[] = {{"picture", Unit::Picture},
                                                     {"shadowMap", Unit::Shadows},
                                                     {"reflection", Unit::Reflection},
                                                     {"projected", Unit::Projected},
                                                     {"bloom", Unit::Bloom}};

/// Logs the driver's complaint where a shader or a program lacks `status`.
bool check(GLuint name, GLenum status, decltype(&glGetShaderiv) ask, decltype(&glGetShaderInfoLog) explain) {
    GLint sound = 0;
    ask(name, status, &sound);
    if (sound) return true;
    char message[512] = "";
    explain(name, sizeof message, nullptr, message);
    log::error("A shader does not build: {}", message);
    return false;
}

/// Marked for deleting, so that it goes once detached.
GLuint attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return shader;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name_(glCreateProgram()) {
    const GLuint stages[] = {attachStage(name_, GL_VERTEX_SHADER, vertexSource),
                             attachStage(name_, GL_FRAGMENT_SHADER, fragmentSource)};
    glLinkProgram(name_);
    // Counted before the check, so a failed link counts too.
    ++*linked_;
    // The linked program has all it needs, and the driver would otherwise keep each stage's own compiled copy.
    for (const GLuint stage : stages) glDetachShader(name_, stage);
    if (!check(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) return;
    // `glUniform1i` acts on the program in use, hence this first. The program keeps its units, so
    // once is enough, and a sampler that the shader lacks has location -1, which OpenGL ignores.
    use();
    for (const auto& [sampler, unit] : samplers) glUniform1i(glGetUniformLocation(name_, sampler), GLint(unit));
}

void Program::set(const char* uniform, std::span<const Vec4> values) {
    // Asks the driver for each location once; the -1 of a uniform that the compiler dropped is
    // remembered as well. `values` must not be empty, as its first element is read.
    const auto [known, fresh] = locations_.try_emplace(uniform);
    if (fresh) known->second = glGetUniformLocation(name_, uniform);
    glUniform4fv(known->second, GLsizei(values.size()), &values.front().x);
}

Program& Shader::use(unsigned variant) {
    auto known = variants_.find(variant);
    if (known == variants_.end()) {
        std::string options = fmt::format("#define SQUARES {}\n", int(drawsOnProcessor()));
        // With options EDGES and BLOOM, variant 2 defines EDGES as 0 and BLOOM as 1.
        for (std::size_t bit = 0; bit < source_.options.size(); ++bit) {
            options += fmt::format("#define {} {}\n", source_.options[bit], variant >> bit & 1);
        }
        // `#version` must come first, and the options before any code that tests them. VARYING
        // becomes `out` or `in`, so that one declaration serves both stages.
        const auto stage = [&](std::string_view direction, std::string_view library, std::string_view body) {
            return fmt::format("#version 300 es\n#define VARYING {}\n{}{}{}{}{}", direction, options, shaders::prelude,
                               library, source_.varyings, body);
        };
        // Built in place, as a program cannot be copied. A map's nodes stay put, so references
        // returned earlier survive new variants.
        known = variants_
                    .try_emplace(variant, stage("out", shaders::vertexLibrary, source_.vertex),
                                 stage("in", shaders::fragmentLibrary, source_.fragment))
                    .first;
    }
    known->second.use();
    return known->second;
}

}  // namespace kerb::gl
