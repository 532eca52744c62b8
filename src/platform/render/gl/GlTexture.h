#pragma once
// A 2D texture: RGBA (the procedural belt and road textures, repeating) or one channel (the
// UI's glyph atlas, clamped).
#include <cstdint>

namespace platform {

class GlTexture {
public:
    enum class Format { Rgba, SingleChannel };

    GlTexture(int width, int height, Format format, const std::uint8_t* pixels, bool repeat);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Bind(int unit) const;

private:
    unsigned id_ = 0;
};

}  // namespace platform
