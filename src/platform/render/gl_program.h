// The shader programs, compiled from the embedded files on first use.
#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's message.
    GlProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(name); }
    bool Reads(std::string_view uniform) const { return locations.contains(uniform); }

    // These need the program in use, and ignore a uniform that it does not read.
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, glm::vec2 value) const;
    void Set(std::string_view uniform, glm::vec3 value) const;
    void Set(std::string_view uniform, glm::vec4 value) const;
    void Set(std::string_view uniform, const glm::mat3& value) const;
    void Set(std::string_view uniform, const glm::mat4& value) const;
    void Set(std::string_view uniform, std::span<const glm::vec3> values) const;
    void SetTexture(std::string_view uniform, int unit, GLuint texture) const;

private:
    GLint Location(std::string_view uniform) const;

    GLuint name = glCreateProgram();
    std::map<std::string, GLint, std::less<>> locations;
};

class GlPrograms {
public:
    // `defines` are the names to define, each followed by a space.
    const GlProgram& Get(std::string_view vertex, std::string_view fragment, std::string_view defines);

private:
    std::map<std::string, GlProgram> programs;
};

}  // namespace corvane
