/*
 * Draws a UiDrawList as one indexed triangle list. The constructor records the vertex layout once;
 * each Draw then refreshes the buffers and the atlas if they changed, sets the state and uniforms,
 * and issues a single call. The list's address and revision and the atlas's pixel pointer serve as
 * change marks, so new content has to come with a new revision or pointer.
 */
#include "platform/render/gl/GlUiPass.h"

#include <cstddef>

#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlHeaders.h"
#include "platform/render/gl/GlPipelineState.h"
#include "platform/render/gl/GlShaderSources.h"

namespace platform {

namespace {

constexpr std::uint8_t NoGlyph[1] = {0};

}  // namespace

GlUiPass::GlUiPass()
    : shader_("Ui", GlShaderSources::UiVertex, GlShaderSources::UiFragment),
      screen_size_(shader_.Uniform("u_ScreenSize")),
      atlas_sampler_(shader_.Uniform("u_Atlas")) {
    // The vertex array records the index buffer and, for each input, the vertex buffer bound at
    // the time, so it is bound first and both buffers before the layout. The locations below must
    // match those in the UiVertex shader.
    vertex_array_.Bind();
    vertices_.Bind();
    indices_.Bind();
    constexpr std::size_t Stride = sizeof(UiVertex);
    GlVertexArray::Floats(0, 2, Stride, offsetof(UiVertex, Position));
    GlVertexArray::Floats(1, 2, Stride, offsetof(UiVertex, Uv));
    GlVertexArray::Floats(2, 2, Stride, offsetof(UiVertex, Local));
    GlVertexArray::Floats(3, 4, Stride, offsetof(UiVertex, Color));
    GlVertexArray::Floats(4, 4, Stride, offsetof(UiVertex, OutlineColor));
    GlVertexArray::Floats(5, 4, Stride, offsetof(UiVertex, Shape));
    GlVertexArray::Floats(6, 1, Stride, offsetof(UiVertex, Shading));
    // Unbound so that a later index buffer binding elsewhere does not end up in this array.
    GlVertexArray::Unbind();
    // Until the UI brings its atlas, text samples "outside every glyph".
    atlas_ = std::make_unique<GlTexture>(1, 1, GlTexture::Format::SingleChannel, NoGlyph, false);
}

void GlUiPass::Upload(const UiDrawList& list) {
    if (&list == uploaded_list_ && list.Revision == uploaded_revision_) return;
    // The index buffer binding belongs to the bound vertex array, so this one is bound before the
    // uploads.
    vertex_array_.Bind();
    vertices_.Upload(list.Vertices.data(), list.Vertices.size() * sizeof(UiVertex));
    indices_.Upload(list.Indices.data(), list.Indices.size() * sizeof(std::uint32_t));
    index_count_ = list.Indices.size();
    uploaded_list_ = &list;
    uploaded_revision_ = list.Revision;
}

// A null atlas, or one without pixels, keeps the texture in use. atlas_ is never null here, since
// the constructor makes a placeholder.
void GlUiPass::UseAtlas(const FontAtlasImage* atlas) {
    if (atlas && atlas->Pixels && atlas->Pixels != atlas_pixels_) {
        atlas_ = std::make_unique<GlTexture>(
            atlas->Width, atlas->Height, GlTexture::Format::SingleChannel, atlas->Pixels, false);
        atlas_pixels_ = atlas->Pixels;
    }
    atlas_->Bind(0);
}

void GlUiPass::Draw(const UiDrawList& list, const Vec2& screen_size, FrameStats& stats) {
    Upload(list);
    // Tested after Upload, because index_count_ is that of the list uploaded last.
    if (index_count_ == 0) return;
    GlPipelineState::Overlay(true).Apply();
    shader_.Use();
    GlShader::Set(screen_size_, screen_size);
    // The sampler takes a texture unit number, and 0 is the unit UseAtlas binds.
    GlShader::Set(atlas_sampler_, 0);
    UseAtlas(list.Atlas);
    vertex_array_.Bind();
    // With an index buffer bound, the last argument is a byte offset into it, so nullptr means
    // from the start.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count_), GL_UNSIGNED_INT, nullptr);
    stats.Add(1, index_count_ / 3);
}

}  // namespace platform
