#pragma once
// Turns the offset the bot wants into a finger on the screen, the way the steering reads a drag:
// the command moves 7 m for every 500 px the finger has travelled sideways since it went down,
// from the command it had then. The finger stays down while the bot steers; when the drag would
// leave the screen it goes to the edge, lifts once the command has caught up, and goes down
// again where there is room (a press and a lift never share a frame).
#include <optional>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

class DragDriver {
public:
    static constexpr float PixelsPerMeter = 500.0f / 7.0f;
    // The steering holds the command within the road's half width.
    static constexpr float MaxCommandMeter = 3.5f;
    // Kept between the finger and the screen's side edges, as a share of the width.
    static constexpr float EdgeMarginShare = 0.06f;
    // Where the finger touches, as a share of the height from the bottom: the thumb's place.
    static constexpr float FingerHeightShare = 0.25f;

    struct PointerEvent {
        enum class Kind { Press, Move, Release };
        Kind What;
        platform::Vec2 Position;  // pixels, origin bottom-left
    };

    // The event of the next frame that takes `command` (the steering's, now) toward `wanted`;
    // none when the finger need not change.
    std::optional<PointerEvent> Step(float wanted, float command, const platform::Screen& screen);
    // Lifts the finger when it is down.
    std::optional<PointerEvent> Lift();
    bool FingerDown() const { return down_; }
    // The finger is up, as at the start of a run.
    void Reset() { down_ = false; }

    static void Feed(platform::Input& input, const PointerEvent& event);

private:
    std::optional<PointerEvent> Press(float wanted, float command, const platform::Screen& screen);

    bool down_ = false;
    float press_x_ = 0.0f;
    float command_at_press_ = 0.0f;
    platform::Vec2 finger_{0.0f};
};
