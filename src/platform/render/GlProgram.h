#pragma once

#include <string>

#include <GLES3/gl3.h>

namespace platform {

// A linked GLSL ES 3.00 program. Compile and link errors are logged with the program's name.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    bool Valid() const { return m_Program != 0; }
    void Use() const { glUseProgram(m_Program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_Program, name); }
    GLuint Id() const { return m_Program; }

private:
    static GLuint Compile(const std::string& name, GLenum type, const char* source);

    GLuint m_Program = 0;
};

}  // namespace platform
