/*
 * Ties one mesh's buffers to a vertex array. The constructor fills the buffers and then describes
 * the vertex layout, while DrawInstances sets the matrix inputs anew for each draw, because the
 * instance buffer is shared.
 */
#include "platform/render/gl/GlMesh.h"

#include <cstddef>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"
#include "platform/render/gl/GlHeaders.h"

namespace platform {

GlMesh::GlMesh(const MeshData& mesh) {
    Upload(mesh);
    vertex_array_.Bind();
    // Attribute pointers capture whichever vertex buffer is bound at the time of the call, so this
    // must precede them.
    vertices_.Bind();
    constexpr std::size_t Stride = sizeof(MeshVertex);
    GlVertexArray::Floats(PositionLocation, 3, Stride, offsetof(MeshVertex, Position));
    GlVertexArray::Floats(NormalLocation, 3, Stride, offsetof(MeshVertex, Normal));
    GlVertexArray::Floats(ColorLocation, 4, Stride, offsetof(MeshVertex, Color));
    GlVertexArray::Floats(UvLocation, 2, Stride, offsetof(MeshVertex, Uv));
    GlVertexArray::Unbind();
}

void GlMesh::Upload(const MeshData& mesh) {
    // The index buffer binding belongs to the bound vertex array. Binding ours first records the
    // indices here and keeps the upload from changing another mesh's array.
    vertex_array_.Bind();
    vertices_.Upload(mesh.Vertices.data(), mesh.Vertices.size() * sizeof(MeshVertex));
    indices_.Upload(mesh.Indices.data(), mesh.Indices.size() * sizeof(std::uint32_t));
    index_count_ = mesh.Indices.size();
    revision_ = mesh.Revision;
    GlVertexArray::Unbind();
}

void GlMesh::DrawInstances(const GlBuffer& instances, std::size_t first, std::size_t count) const {
    vertex_array_.Bind();
    instances.Bind();
    // GLES 3.0 has no base instance: the matrix inputs are pointed at the group's first one.
    const std::size_t base = first * sizeof(Mat4);
    for (unsigned column = 0; column < 4; ++column) {
        // A matrix input takes four consecutive locations, one per column. For first = 3 the base
        // is 3 * 64 = 192 bytes, and column 1 starts at 208.
        GlVertexArray::Floats(ModelLocation + column, 4, sizeof(Mat4), base + column * sizeof(Vec4),
                              1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(index_count_), GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(count));
}

}  // namespace platform
