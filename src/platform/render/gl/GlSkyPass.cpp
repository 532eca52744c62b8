/*
 * Fills the screen with the sky gradient by drawing three vertices that have no inputs; the vertex
 * shader makes their positions from the vertex number.
 */
#include "platform/render/gl/GlSkyPass.h"

#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlHeaders.h"
#include "platform/render/gl/GlPipelineState.h"
#include "platform/render/gl/GlShaderSources.h"

namespace platform {

GlSkyPass::GlSkyPass()
    : shader_("Sky", GlShaderSources::SkyVertex, GlShaderSources::SkyFragment),
      top_(shader_.Uniform("u_SkyTop")),
      horizon_(shader_.Uniform("u_SkyHorizon")) {}

void GlSkyPass::Draw(const RenderLook& look, FrameStats& stats) {
    GlPipelineState::Overlay(false).Apply();
    shader_.Use();
    GlShader::Set(top_, look.SkyTop);
    GlShader::Set(horizon_, look.SkyHorizon);
    // A desktop core profile refuses to draw without a bound vertex array, even when the shader
    // reads no inputs.
    no_inputs_.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.Add(1, 1);
}

}  // namespace platform
