#pragma once
// Pointer and keyboard state as the game reads it: latched once per frame from what the host
// (or a script, or the autoplay bot) fed in since the previous frame.
#include <array>
#include <cstddef>

#include "platform/core/Math.h"

namespace platform {

enum class KeyCode : unsigned char {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Count
};

class Input {
public:
    // --- fed by the host between frames (pixels, origin bottom-left, y up) ---
    void FeedPointer(bool down, Vec2 position_px);
    void FeedPointerPosition(Vec2 position_px);
    void FeedKey(KeyCode key, bool down);

    // --- called by the world at the start of a frame ---
    void Latch();

    // --- read by the game ---
    bool PointerPressedThisFrame() const { return pressed_; }
    bool PointerReleasedThisFrame() const { return released_; }
    bool PointerHeld() const { return held_; }
    // Whether the pointer was down when the frame was latched. PointerHeld() also counts a tap
    // that went down and up before the frame; this tells a recorder how the frame left it.
    bool PointerDownAtLatch() const { return down_at_latch_; }
    Vec2 PointerPosition() const { return position_; }
    bool KeyHeld(KeyCode key) const { return keys_held_[Index(key)]; }
    bool KeyPressedThisFrame(KeyCode key) const { return keys_pressed_[Index(key)]; }

private:
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Count);
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    // Raw state since the last latch; a tap that goes down and up between two frames still
    // counts as pressed and released in the next frame.
    bool raw_down_ = false;
    bool raw_pressed_ = false;
    bool raw_released_ = false;
    Vec2 raw_position_{0.0f, 0.0f};
    std::array<bool, KeyCount> raw_keys_{};
    std::array<bool, KeyCount> raw_keys_pressed_{};

    bool pressed_ = false;
    bool released_ = false;
    bool held_ = false;
    bool down_at_latch_ = false;
    Vec2 position_{0.0f, 0.0f};
    std::array<bool, KeyCount> keys_held_{};
    std::array<bool, KeyCount> keys_pressed_{};
};

// The drawable surface in pixels and the frame rate the game asks for.
struct Screen {
    int Width = 1080;
    int Height = 1920;
    float Dpi = 160.0f;
    int TargetFrameRate = -1;

    // The render resolution the game asked for (0 x 0: the window's own); the host applies it.
    int RequestedWidth = 0;
    int RequestedHeight = 0;
    bool RequestedFullScreen = false;
    void SetResolution(int width, int height, bool full_screen) {
        RequestedWidth = width;
        RequestedHeight = height;
        RequestedFullScreen = full_screen;
    }

    // Asks the engine to give unused memory back now. Objects are freed as they go, so there is
    // nothing to collect; the count lets tests see that the game asked.
    int MemoryReclaimRequests = 0;
    void ReclaimUnusedMemory() { ++MemoryReclaimRequests; }
};

}  // namespace platform
