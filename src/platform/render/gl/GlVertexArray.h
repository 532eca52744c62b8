#pragma once
// A vertex array object: which buffers feed which shader inputs, bound as one.
#include <cstddef>

namespace platform {

class GlVertexArray {
public:
    GlVertexArray();
    ~GlVertexArray();
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;

    void Bind() const;
    static void Unbind();

    // Float inputs read from the bound vertex buffer at `offset` bytes, `stride` apart; a
    // divisor of 1 steps per instance instead of per vertex.
    static void Floats(unsigned location, int components, std::size_t stride, std::size_t offset,
                       unsigned divisor = 0);

private:
    unsigned id_ = 0;
};

}  // namespace platform
