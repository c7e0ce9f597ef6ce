#pragma once

#include <string>

#include <epoxy/gl.h>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

namespace qv {

// A linked vertex + fragment shader program with uniform setters by name.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's log in error.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }

    void Set(const char* uniform, const Matrix4x4& value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Color value) const;  // as vec3: the alpha is not used
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, int value) const;

private:
    GLint Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }
    GLuint program_ = 0;
};

}  // namespace qv
