/*
 * Draws the sorted list in two halves that share one instance buffer. DrawOpaque uploads the
 * matrices of both halves, and DrawTransparent later reads its part by offset, so the list must
 * not change in between. Both set the frame's uniforms and pipeline state, then let DrawRuns set
 * each material and issue the draws.
 */
#include "platform/render/gl/GlMeshPass.h"

#include "platform/render/DrawList.h"
#include "platform/render/FrameView.h"
#include "platform/render/Material.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlPipelineState.h"
#include "platform/render/gl/GlShaderSources.h"

namespace platform {

namespace {

const int DissolveId = Material::PropertyToId("_Dissolve");

}  // namespace

GlMeshPass::GlMeshPass()
    : shader_("Lit", GlShaderSources::LitVertex, GlShaderSources::LitFragment) {
    const GlShader& s = shader_;
    // The order must match the members of Uniforms: all are ints, so a swapped pair would still
    // compile and feed the wrong input.
    uniforms_ = {s.Uniform("u_ViewProjection"),
                 s.Uniform("u_UvTransform"),
                 s.Uniform("u_Color"),
                 s.Uniform("u_Texture"),
                 s.Uniform("u_Lit"),
                 s.Uniform("u_Dissolve"),
                 s.Uniform("u_SunDirection"),
                 s.Uniform("u_SunColor"),
                 s.Uniform("u_AmbientSky"),
                 s.Uniform("u_AmbientGround"),
                 s.Uniform("u_CameraPosition"),
                 s.Uniform("u_FogColor"),
                 s.Uniform("u_Fog")};
}

// Opaque matrices come first, so transparent item k sits at instance (opaque count + k).
void GlMeshPass::UploadInstances(const DrawList& list) {
    instances_.clear();
    for (const DrawItem& item : list.Opaque()) instances_.push_back(item.Model);
    for (const DrawItem& item : list.Transparent()) instances_.push_back(item.Model);
    instance_buffer_.Upload(instances_.data(), instances_.size() * sizeof(Mat4));
}

void GlMeshPass::UseFrame(const FrameView& view) {
    shader_.Use();
    const RenderLook& look = view.Look;
    GlShader::Set(uniforms_.ViewProjection, view.ViewProjection);
    GlShader::Set(uniforms_.CameraPosition, view.CameraPosition);
    // Sent reversed and at unit length. The look's direction must not be zero, since normalizing
    // it would give NaN.
    GlShader::Set(uniforms_.SunDirection, -glm::normalize(look.SunDirection));
    GlShader::Set(uniforms_.SunColor, look.SunColor);
    GlShader::Set(uniforms_.AmbientSky, look.AmbientSky);
    GlShader::Set(uniforms_.AmbientGround, look.AmbientGround);
    GlShader::Set(uniforms_.FogColor, look.FogColor);
    // Packed into one vector: start, end, and 1 or 0 for on or off.
    GlShader::Set(uniforms_.Fog,
                  Vec3{look.FogStartDistance, look.FogEndDistance, look.FogEnabled ? 1.0f : 0.0f});
    // Texture unit 0, the one UseMaterial binds the main texture to.
    GlShader::Set(uniforms_.Texture, 0);
}

void GlMeshPass::UseMaterial(const platform::Material& material) {
    GlShader::Set(uniforms_.Color, material.Color());
    GlShader::Set(uniforms_.UvTransform,
                  Vec4{material.MainTextureScale(), material.MainTextureOffset()});
    GlShader::Set(uniforms_.Dissolve, Clamp01(material.GetFloat(DissolveId)));
    GlShader::Set(uniforms_.Lit, material.Shader() == "Unlit" ? 0.0f : 1.0f);
    textures_.Get(material.MainTexture()).Bind(0);
}

// For items A A B the first run is 0 to 2, one draw of two instances starting at `first`; the
// second is one instance of B at first + 2. An empty span draws nothing.
void GlMeshPass::DrawRuns(std::span<const DrawItem> items, std::size_t first, FrameStats& stats) {
    for (std::size_t start = 0; start < items.size();) {
        std::size_t end = start + 1;
        while (end < items.size() && DrawList::SameBatch(items[start], items[end])) ++end;
        const DrawItem& item = items[start];
        UseMaterial(*item.Material);
        item.Mesh->DrawInstances(instance_buffer_, first + start, end - start);
        stats.Add(1, item.Mesh->TriangleCount() * (end - start));
        start = end;
    }
}

void GlMeshPass::DrawOpaque(const DrawList& list, const FrameView& view, FrameStats& stats) {
    UploadInstances(list);
    UseFrame(view);
    GlPipelineState::Opaque().Apply();
    DrawRuns(list.Opaque(), 0, stats);
}

void GlMeshPass::DrawTransparent(const DrawList& list, const FrameView& view, FrameStats& stats) {
    if (list.Transparent().empty()) return;
    // Other passes may have switched programs since DrawOpaque, so the shader is made current
    // again.
    UseFrame(view);
    GlPipelineState::Transparent().Apply();
    DrawRuns(list.Transparent(), list.Opaque().size(), stats);
}

}  // namespace platform
