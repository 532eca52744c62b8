#pragma once
// A mesh on the GPU: its vertices and indices uploaded once, and a vertex array that also reads
// one model matrix per instance from a shared instance buffer, so that every copy of a mesh
// with the same material is one draw call.
#include <cstddef>
#include <cstdint>

#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlVertexArray.h"

namespace platform {

struct MeshData;

class GlMesh {
public:
    // Shader input locations the mesh feeds (GlShaderSources' lit shader reads them).
    static constexpr unsigned PositionLocation = 0;
    static constexpr unsigned NormalLocation = 1;
    static constexpr unsigned ColorLocation = 2;
    static constexpr unsigned UvLocation = 3;
    static constexpr unsigned ModelLocation = 4;  // four columns: 4..7

    explicit GlMesh(const MeshData& mesh);

    std::uint64_t Revision() const { return revision_; }
    // Uploads the mesh again after it changed.
    void Upload(const MeshData& mesh);
    std::size_t TriangleCount() const { return index_count_ / 3; }
    // Draws `count` instances whose matrices start at instance `first` of `instances`.
    void DrawInstances(const GlBuffer& instances, std::size_t first, std::size_t count) const;

private:
    GlVertexArray vertex_array_;
    GlBuffer vertices_{GlBuffer::Kind::Vertex, GlBuffer::Use::Static};
    GlBuffer indices_{GlBuffer::Kind::Index, GlBuffer::Use::Static};
    std::size_t index_count_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace platform
