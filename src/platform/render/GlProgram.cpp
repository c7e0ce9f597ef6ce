/*
 * Compiles and links shader pairs and sets their uniforms. Build reports failure through its error
 * string, into which Compile has already put the driver's log. The setters look the location up by
 * name on each call and write to the program in use, so Use must come before Set.
 */
#include "platform/render/GlProgram.h"

#include <vector>

namespace qv {
namespace {

// The buffer has at least one zero byte, so an empty log gives an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, after copying the log out, since deleting the shader discards it. error is
// untouched on success.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    // A program that was never built makes no GL call here.
    if (program_ != 0) glDeleteProgram(program_);
}

// The fragment stage is compiled only if the vertex stage succeeded, so error holds the log of the
// first failure when the name is put in front of it.
bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (fragment == 0) {
        if (vertex != 0) glDeleteShader(vertex);
        error = std::string("the ") + name + " shader does not compile: " + error;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Both shaders are still attached, so GL only marks them and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return true;
    error = std::string("the ") + name + " shader does not link: " + InfoLog(program_, true);
    return false;
}

// GL_FALSE means no transposing: GL reads m column by column. A name the program does not use has
// location -1, which GL ignores.
void GlProgram::Set(const char* uniform, const Matrix4x4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, value.m.data());
}
void GlProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}
void GlProgram::Set(const char* uniform, Vector2 value) const { glUniform2f(Location(uniform), value.x, value.y); }
void GlProgram::Set(const char* uniform, Color value) const {
    glUniform3f(Location(uniform), value.r, value.g, value.b);
}
void GlProgram::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }

}  // namespace qv
