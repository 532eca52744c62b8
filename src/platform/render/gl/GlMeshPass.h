#pragma once
// Draws the frame's mesh items with the lit shader: all model matrices go into one instance
// buffer, then each run of items with the same mesh and material is one instanced draw.
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/FrameStats.h"
#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlTextureCache.h"

namespace platform {

class DrawList;
class Material;
struct DrawItem;
struct FrameView;

class GlMeshPass {
public:
    GlMeshPass();
    bool Ok() const { return shader_.Ok(); }
    void DrawOpaque(const DrawList& list, const FrameView& view, FrameStats& stats);
    // After DrawOpaque of the same list: its instance matrices are already uploaded.
    void DrawTransparent(const DrawList& list, const FrameView& view, FrameStats& stats);

private:
    struct Uniforms {
        int ViewProjection, UvTransform, Color, Texture, Lit, Dissolve, SunDirection, SunColor,
            AmbientSky, AmbientGround, CameraPosition, FogColor, Fog;
    };
    void UploadInstances(const DrawList& list);
    void UseFrame(const FrameView& view);
    void UseMaterial(const platform::Material& material);
    // Draws runs of equal items of `items`, whose matrices start at instance `first`.
    void DrawRuns(std::span<const DrawItem> items, std::size_t first, FrameStats& stats);

    GlShader shader_;
    Uniforms uniforms_;
    GlTextureCache textures_;
    GlBuffer instance_buffer_{GlBuffer::Kind::Vertex, GlBuffer::Use::Stream};
    std::vector<Mat4> instances_;
};

}  // namespace platform
