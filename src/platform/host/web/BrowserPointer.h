#pragma once
// The canvas's touches and mouse as the engine's primary pointer. The first finger down is the
// pointer until it lifts; a second finger meanwhile is ignored. Coordinates come in CSS pixels
// of the canvas (origin top-left) and go to the engine in canvas pixels (origin bottom-left).
#include "platform/host/PointerPixels.h"

namespace platform {

class Input;

class BrowserPointer {
public:
    static constexpr int NoFinger = -1;

    // Listens on the canvas that `selector` names ("#canvas").
    explicit BrowserPointer(const char* selector);
    ~BrowserPointer();
    BrowserPointer(const BrowserPointer&) = delete;
    BrowserPointer& operator=(const BrowserPointer&) = delete;

    // Where events go; null drops them.
    void SetInput(Input* input) { input_ = input; }
    // The canvas's CSS size and pixel size, refreshed by the host each frame.
    void SetScale(const PixelScale& scale) { scale_ = scale; }

    // The finger that is the pointer now, or NoFinger. Events call these.
    void FingerDown(int finger, Vec2 css);
    void FingerMoved(int finger, Vec2 css);
    void FingerUp(int finger, Vec2 css);
    void MouseButton(bool down, Vec2 css);
    void MouseMoved(Vec2 css);

private:
    Vec2 Pixels(Vec2 css) const { return WindowToPixels(css, scale_); }
    void Subscribe(BrowserPointer* target);

    const char* selector_;
    Input* input_ = nullptr;
    PixelScale scale_{};
    int finger_ = NoFinger;
    bool mouse_down_ = false;
};

}  // namespace platform
