/*
 * Owns one GL buffer object from constructor to destructor, so both need a current context.
 * Storage only ever grows.
 */
#include "platform/render/gl/GlBuffer.h"

#include <algorithm>

#include "platform/render/gl/GlHeaders.h"

namespace platform {

GlBuffer::GlBuffer(Kind kind, Use use)
    : target_(kind == Kind::Vertex ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER),
      usage_(use == Use::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    glGenBuffers(1, &id_);
}

GlBuffer::~GlBuffer() { glDeleteBuffers(1, &id_); }

void GlBuffer::Bind() const { glBindBuffer(target_, id_); }

void GlBuffer::Upload(const void* data, std::size_t bytes) {
    Bind();
    if (bytes > capacity_) {
        // Grows by half again, so that a slowly growing list does not reallocate every frame.
        const std::size_t grown =
            capacity_ == 0 ? bytes : std::max(bytes, capacity_ + capacity_ / 2);
        // Null data only reserves storage. With a capacity of 100 bytes, uploading 120 reserves
        // 150, and uploading 200 reserves 200.
        glBufferData(target_, static_cast<GLsizeiptr>(grown), nullptr, usage_);
        capacity_ = grown;
    }
    // Bytes beyond the new data keep their old contents, so callers must draw by their own count.
    if (bytes > 0) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace platform
