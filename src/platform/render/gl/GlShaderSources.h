#pragma once
// The renderer's shaders, GLSL ES 3.00: one lit shader for every mesh, the sky gradient, the
// soft round quads of particles and blob shadows, and the UI.
namespace platform::GlShaderSources {

extern const char* const LitVertex;
extern const char* const LitFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const QuadVertex;
extern const char* const QuadFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;

}  // namespace platform::GlShaderSources
