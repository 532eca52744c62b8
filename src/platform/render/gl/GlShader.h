#pragma once
// A linked shader program (GLSL ES 3.00, which WebGL2 runs unchanged). Uniform locations are
// looked up once after linking, never inside a frame.
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class GlShader {
public:
    // Compiles and links; a failure is logged with the shader's name and the driver's message,
    // and leaves a program that draws nothing.
    GlShader(std::string_view name, const char* vertex_source, const char* fragment_source);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    bool Ok() const { return program_ != 0; }
    void Use() const;
    // -1 for a uniform the program does not use (setting it is then a no-op).
    int Uniform(const char* name) const;

    static void Set(int location, float value);
    static void Set(int location, int value);
    static void Set(int location, const Vec2& value);
    static void Set(int location, const Vec3& value);
    static void Set(int location, const Vec4& value);
    static void Set(int location, const Mat4& value);

private:
    unsigned Compile(unsigned stage, const char* source, const char* stage_name);

    std::string name_;
    unsigned program_ = 0;
};

}  // namespace platform
