#pragma once
// Draws soft round quads (particles, blob shadows) blended over the scene from one stream
// buffer; the index pattern two triangles per quad is only ever extended.
#include <cstdint>
#include <vector>

#include "platform/render/FrameStats.h"
#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlVertexArray.h"

namespace platform {

class BillboardBuilder;
struct FrameView;

class GlQuadPass {
public:
    GlQuadPass();
    bool Ok() const { return shader_.Ok(); }
    void Draw(const BillboardBuilder& quads, const FrameView& view, FrameStats& stats);

private:
    void EnsureIndices(std::size_t quad_count);

    GlShader shader_;
    int view_projection_;
    GlVertexArray vertex_array_;
    GlBuffer vertices_{GlBuffer::Kind::Vertex, GlBuffer::Use::Stream};
    GlBuffer indices_{GlBuffer::Kind::Index, GlBuffer::Use::Static};
    std::vector<std::uint32_t> index_pattern_;
};

}  // namespace platform
