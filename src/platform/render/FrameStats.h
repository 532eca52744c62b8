#pragma once
// What the last frame cost the GPU side: draw calls and triangles submitted.
#include <cstddef>

namespace platform {

struct FrameStats {
    std::size_t DrawCalls = 0;
    std::size_t Triangles = 0;

    void Add(std::size_t draw_calls, std::size_t triangles) {
        DrawCalls += draw_calls;
        Triangles += triangles;
    }
};

}  // namespace platform
