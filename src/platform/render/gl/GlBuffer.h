#pragma once
// A GPU buffer of vertices or indices. Uploading keeps the storage while the data fits, so a
// buffer refilled every frame stops allocating once it has grown to its steady size.
#include <cstddef>

namespace platform {

class GlBuffer {
public:
    enum class Kind { Vertex, Index };
    // Static data is uploaded once (meshes); stream data every frame (particles, instances).
    enum class Use { Static, Stream };

    GlBuffer(Kind kind, Use use);
    ~GlBuffer();
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;

    void Bind() const;
    // Binds the buffer and replaces its contents.
    void Upload(const void* data, std::size_t bytes);
    std::size_t CapacityBytes() const { return capacity_; }

private:
    unsigned target_;
    unsigned usage_;
    unsigned id_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace platform
