/*
 * Turns embedded GLSL text into linked programs and sets their uniforms by name. Each program is
 * built from two files and a list of defines, and the uniforms that it really uses are then read
 * back from the driver. GlPrograms keeps one program for each combination of files and defines.
 * Setters look names up in the list read back, so one caller can serve variants that use different
 * uniforms.
 */
#include "platform/render/gl_program.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>
#include <sstream>
#include <stdexcept>

namespace corvane {
namespace {

// The file's text with the files it includes, for which GLSL has no directive of its own.
std::string Expand(std::string_view file) {
    static const std::map<std::string_view, std::string_view> files{
#include "shader_files.inc"
    };
    constexpr std::string_view Directive = "#include \"";
    std::string text(files.at(file));
    // The search starts over after each replacement, but pasted text is already expanded, so it
    // finds the next directive. For one at 0 that names a file of 6 letters, start is 10, end is
    // 16 and 17 characters are replaced. Includes must not form a circle.
    for (std::size_t at; (at = text.find(Directive)) != text.npos;) {
        const std::size_t start = at + Directive.size(), end = text.find('"', start);
        text.replace(at, end + 1 - at, Expand(text.substr(start, end - start)));
    }
    return text;
}

void Attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    // The version must come first, GLSL ES gives fragment shaders no default float precision, and
    // defines must precede the text that tests them. "HDR CUT_OUT " becomes two #define lines.
    std::string source = "#version 300 es\nprecision highp float;\n";
    std::istringstream names{std::string(defines)};
    for (std::string name; names >> name;) source += fmt::format("#define {}\n", name);
    source += Expand(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("The shader {} does not compile: {}", file, log));
}

void Link(GLuint program, std::string_view file) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("The shader {} does not link: {}", file, log));
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
    try {
        Attach(name, GL_VERTEX_SHADER, vertexFile, defines);
        Attach(name, GL_FRAGMENT_SHADER, fragmentFile, defines);
        Link(name, fragmentFile);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the name is released here.
        glDeleteProgram(name);
        throw;
    }
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uniform[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, sizeof uniform, nullptr, &size, &type, uniform);
        const std::string_view reported = uniform;
        // An array is reported as values[0] but set as values, so the key drops the bracket.
        locations.emplace(reported.substr(0, reported.find('[')), glGetUniformLocation(name, uniform));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(name);
}

void GlProgram::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, glm::vec2 value) const {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view uniform, glm::vec3 value) const {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view uniform, glm::vec4 value) const {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view uniform, std::span<const glm::vec3> values) const {
    // Needs at least one value, since front() of an empty span is undefined.
    glUniform3fv(Location(uniform), GLsizei(values.size()), glm::value_ptr(values.front()));
}

void GlProgram::SetTexture(std::string_view uniform, int unit, GLuint texture) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(Location(uniform), unit);
    // Uploads bind their textures to unit 0, which no program reads.
    glActiveTexture(GL_TEXTURE0);
}

GLint GlProgram::Location(std::string_view uniform) const {
    const auto found = locations.find(uniform);
    // OpenGL silently ignores a value set at location -1.
    return found == locations.end() ? -1 : found->second;
}

const GlProgram& GlPrograms::Get(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    // The same defines in another order make another key, and so a second program.
    const std::string key = fmt::format("{} {} {}", vertex, fragment, defines);
    auto found = programs.find(key);
    if (found == programs.end()) {
        // If building throws, nothing is stored and the next request tries again. References
        // handed out stay valid as programs are added, because map nodes do not move.
        found =
            programs.try_emplace(key, fmt::format("{}.vert", vertex), fmt::format("{}.frag", fragment), defines).first;
    }
    return found->second;
}

}  // namespace corvane
