/*
 * Owns a GL vertex array; Floats describes one input at a time and writes into whichever vertex
 * array is bound, so Bind comes first.
 */
#include "platform/render/gl/GlVertexArray.h"

#include <cstdint>

#include "platform/render/gl/GlHeaders.h"

namespace platform {

GlVertexArray::GlVertexArray() { glGenVertexArrays(1, &id_); }

GlVertexArray::~GlVertexArray() { glDeleteVertexArrays(1, &id_); }

void GlVertexArray::Bind() const { glBindVertexArray(id_); }

void GlVertexArray::Unbind() { glBindVertexArray(0); }

// One call covers at most 4 components, so a matrix input needs one call per column, at
// consecutive locations.
void GlVertexArray::Floats(unsigned location, int components, std::size_t stride,
                           std::size_t offset, unsigned divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
    glVertexAttribDivisor(location, divisor);
}

}  // namespace platform
