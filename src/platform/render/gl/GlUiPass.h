#pragma once
// Draws the UI's draw list over the scene in one call from one vertex buffer, uploaded again
// only when the list changed; the glyph atlas is uploaded once.
#include <cstdint>
#include <memory>

#include "platform/render/FrameStats.h"
#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/GlVertexArray.h"

namespace platform {

struct FontAtlasImage;
struct UiDrawList;

class GlUiPass {
public:
    GlUiPass();
    bool Ok() const { return shader_.Ok(); }
    void Draw(const UiDrawList& list, const Vec2& screen_size, FrameStats& stats);

private:
    void Upload(const UiDrawList& list);
    void UseAtlas(const FontAtlasImage* atlas);

    GlShader shader_;
    int screen_size_;
    int atlas_sampler_;
    GlVertexArray vertex_array_;
    GlBuffer vertices_{GlBuffer::Kind::Vertex, GlBuffer::Use::Stream};
    GlBuffer indices_{GlBuffer::Kind::Index, GlBuffer::Use::Stream};
    std::size_t index_count_ = 0;
    const UiDrawList* uploaded_list_ = nullptr;
    std::uint64_t uploaded_revision_ = 0;
    const std::uint8_t* atlas_pixels_ = nullptr;
    std::unique_ptr<GlTexture> atlas_;
};

}  // namespace platform
