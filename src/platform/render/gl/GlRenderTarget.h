#pragma once
// An offscreen frame: a colour and a depth buffer of a fixed size that the scene is drawn into
// instead of a window, and read back as RGBA rows (headless screenshots, pixel tests).
#include <cstdint>
#include <vector>

namespace platform {

class GlRenderTarget {
public:
    GlRenderTarget(int width, int height);
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Whether the driver accepted the buffers.
    bool Complete() const { return complete_; }
    // Later draws go into this target.
    void Bind() const;
    // Back to the window's own framebuffer.
    static void BindWindow();
    // Width * Height * 4 bytes, rows from the top (as image files store them).
    void ReadPixels(std::vector<std::uint8_t>& rgba) const;
    // The same from the window's own framebuffer.
    static void ReadWindowPixels(int width, int height, std::vector<std::uint8_t>& rgba);

private:
    static void ReadBound(int width, int height, std::vector<std::uint8_t>& rgba);

    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    bool complete_ = false;
};

}  // namespace platform
