/*
 * Draws all quads of a builder in a single call. The vertices are replaced on each draw, while the
 * indices follow a fixed pattern and are uploaded only when a larger quad count arrives. The
 * vertex array ties both together and keeps its layout when the buffers grow, because their GL
 * names stay the same.
 */
#include "platform/render/gl/GlQuadPass.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/BillboardBuilder.h"
#include "platform/render/FrameView.h"
#include "platform/render/gl/GlHeaders.h"
#include "platform/render/gl/GlPipelineState.h"
#include "platform/render/gl/GlShaderSources.h"

namespace platform {

GlQuadPass::GlQuadPass()
    : shader_("Quad", GlShaderSources::QuadVertex, GlShaderSources::QuadFragment),
      view_projection_(shader_.Uniform("u_ViewProjection")) {
    vertex_array_.Bind();
    vertices_.Bind();
    constexpr std::size_t Stride = sizeof(QuadVertex);
    GlVertexArray::Floats(0, 3, Stride, offsetof(QuadVertex, Position));
    GlVertexArray::Floats(1, 2, Stride, offsetof(QuadVertex, Uv));
    GlVertexArray::Floats(2, 4, Stride, offsetof(QuadVertex, Color));
    GlVertexArray::Unbind();
}

void GlQuadPass::EnsureIndices(std::size_t quad_count) {
    const std::size_t have = index_pattern_.size() / 6;
    if (quad_count <= have) return;
    // At least doubles, so growth stays rare: going from 100 quads to 101 builds indices for 200.
    const std::size_t want = std::max(quad_count, have * 2);
    for (std::size_t quad = have; quad < want; ++quad) {
        // Four vertices per quad, split along the diagonal from corner 0 to 2: quad 2 gives 8 9 10
        // and 8 10 11.
        const auto base = static_cast<std::uint32_t>(quad * 4);
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            index_pattern_.push_back(base + corner);
    }
    // Must be bound during the upload, so that the index buffer is recorded in this vertex array.
    vertex_array_.Bind();
    indices_.Upload(index_pattern_.data(), index_pattern_.size() * sizeof(std::uint32_t));
    GlVertexArray::Unbind();
}

void GlQuadPass::Draw(const BillboardBuilder& quads, const FrameView& view, FrameStats& stats) {
    if (quads.QuadCount() == 0) return;
    // Before binding the vertex array below, because growing the indices unbinds it.
    EnsureIndices(quads.QuadCount());
    GlPipelineState::Transparent().Apply();
    shader_.Use();
    GlShader::Set(view_projection_, view.ViewProjection);
    vertex_array_.Bind();
    vertices_.Upload(quads.Vertices().data(), quads.Vertices().size() * sizeof(QuadVertex));
    // The index buffer may cover more quads than this frame has, so the count comes from the
    // builder.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.QuadCount() * 6), GL_UNSIGNED_INT,
                   nullptr);
    stats.Add(1, quads.QuadCount() * 2);
}

}  // namespace platform
