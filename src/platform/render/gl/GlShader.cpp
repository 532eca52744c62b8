/*
 * Builds a GL program from two GLSL sources in the constructor; everything after that hangs on
 * program_, which ends up non-zero only when both stages compile and the link succeeds. Uniform
 * hands out locations from that program, and Set writes through them into whichever program is
 * current, so Use has to come before Set. Construction, use and destruction all need a current GL
 * context.
 */
#include "platform/render/gl/GlShader.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/gl/GlHeaders.h"

namespace platform {

namespace {

std::string InfoLog(unsigned object, bool is_program) {
    GLint length = 0;
    if (is_program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL counts the terminating null in the length and reports 0 when there is no log, so at least
    // one byte is reserved. The nulls and newlines at the end are trimmed below, so that the text
    // can be joined into a log line.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (is_program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

}  // namespace

GlShader::GlShader(std::string_view name, const char* vertex_source, const char* fragment_source)
    : name_(name) {
    // Both stages are compiled before either result is tested, so one run logs the errors of both.
    const unsigned vertex = Compile(GL_VERTEX_SHADER, vertex_source, "vertex");
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, fragment_source, "fragment");
    if (vertex == 0 || fragment == 0) {
        // glDeleteShader ignores 0, so the stage that failed needs no check of its own.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // The program keeps its attached shaders alive: this only marks them, and GL frees them when
    // the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        Log::Error("shader '" + name_ + "' does not link: " + InfoLog(program_, true));
        glDeleteProgram(program_);
        program_ = 0;
    }
}

GlShader::~GlShader() {
    if (program_ != 0) glDeleteProgram(program_);
}

// Returns 0 on failure, which GL never uses as the name of a shader. On success the caller owns
// the shader and has to delete it.
unsigned GlShader::Compile(unsigned stage, const char* source, const char* stage_name) {
    const unsigned shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    Log::Error("shader '" + name_ + "': the " + stage_name +
               " stage does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

void GlShader::Use() const { glUseProgram(program_); }

int GlShader::Uniform(const char* name) const {
    return program_ == 0 ? -1 : glGetUniformLocation(program_, name);
}

// glUniform calls act on the program in use, not on an object, which is why the setters can be
// static.
void GlShader::Set(int location, float value) { glUniform1f(location, value); }
void GlShader::Set(int location, int value) { glUniform1i(location, value); }
void GlShader::Set(int location, const Vec2& value) {
    glUniform2fv(location, 1, glm::value_ptr(value));
}
void GlShader::Set(int location, const Vec3& value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}
void GlShader::Set(int location, const Vec4& value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
// GL_FALSE means no transpose: glm stores a matrix column by column, as GL reads it.
void GlShader::Set(int location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace platform
