/*
 * Owns a framebuffer with two renderbuffers and copies finished pixels back to the CPU. Both read
 * functions bind their source first and share ReadBound, which reads whatever is bound and flips
 * the rows. They leave that source bound, so later draws go there until something else is bound.
 */
#include "platform/render/gl/GlRenderTarget.h"

#include <algorithm>

#include "platform/render/gl/GlHeaders.h"

namespace platform {

GlRenderTarget::GlRenderTarget(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    // The new target stays bound after construction; the attachments and the completeness check
    // below act on the bound framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

GlRenderTarget::~GlRenderTarget() {
    // Destroying a target sends later draws to the window, even if another target was bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

void GlRenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void GlRenderTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void GlRenderTarget::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    Bind();
    ReadBound(width_, height_, rgba);
}

void GlRenderTarget::ReadWindowPixels(int width, int height, std::vector<std::uint8_t>& rgba) {
    BindWindow();
    ReadBound(width, height, rgba);
}

void GlRenderTarget::ReadBound(int width, int height, std::vector<std::uint8_t>& rgba) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    // Rows are stored without padding, so each takes exactly the `row` bytes the vector was sized
    // for. The setting stays in the GL context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads bottom-up; swap rows in place so the first row is the top one.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        // With a height of 5, rows 0 and 4 swap, then 1 and 3; the middle row stays. Heights of 0
        // and 1 swap nothing.
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(row * top),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * (top + 1)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * bottom));
    }
}

}  // namespace platform
