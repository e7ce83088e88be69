/*
 * Compiles a vertex and a fragment shader, links them and keeps the resulting program until it is
 * replaced or destroyed. Build does its work on local names and touches m_Program only after a
 * successful link, so a failed rebuild leaves the previous program usable.
 */
#include "platform/render/GlProgram.h"

#include <vector>

#include "platform/base/Log.h"

namespace platform {

GlProgram::~GlProgram() {
    if (m_Program != 0) {
        glDeleteProgram(m_Program);
    }
}

// Returns 0 on failure, a name GL never gives to a shader; the failed shader is already deleted by
// then.
GLuint GlProgram::Compile(const std::string& name, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length includes the terminating zero. At least one zeroed byte is kept, so
        // an absent log reads as an empty string.
        std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Error("Shader '{0}' ({1}) does not compile: {2}", name, type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   std::string(text.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even when the vertex shader failed, so one attempt logs the errors of both.
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex == 0 || fragment == 0) {
        // GL ignores a delete of name 0, so the shader that failed needs no separate case.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader still attached is only marked for deletion here and goes away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Error("Shader '{0}' does not link: {1}", name, std::string(text.data()));
        glDeleteProgram(program);
        return false;
    }
    if (m_Program != 0) {
        // Uniform locations belong to one program, so callers must look them up again after a
        // rebuild.
        glDeleteProgram(m_Program);
    }
    m_Program = program;
    return true;
}

}  // namespace platform
