/*
 * Owns one GL texture without mipmaps: the constructor uploads the pixels, which GL copies, and
 * Bind attaches the texture to a unit for sampling.
 */
#include "platform/render/gl/GlTexture.h"

#include "platform/render/gl/GlHeaders.h"

namespace platform {

GlTexture::GlTexture(int width, int height, Format format, const std::uint8_t* pixels,
                     bool repeat) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool rgba = format == Format::Rgba;
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0,
                 rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // GL's default minifying filter needs mipmaps; without this line the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

// The unit counts from 0 and stays active afterwards.
void GlTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace platform
