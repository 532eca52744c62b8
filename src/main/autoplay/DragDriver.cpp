#include "main/autoplay/DragDriver.h"

#include <algorithm>
#include <cmath>

namespace {

// Closer than this the command is where it is wanted.
constexpr float SettledMeter = 0.01f;
// A finger does not move for less than this.
constexpr float StillPixels = 0.25f;

struct Reach {
    float Low;
    float High;
};

Reach ReachOf(const platform::Screen& screen) {
    const float width = static_cast<float>(screen.Width);
    return {width * DragDriver::EdgeMarginShare, width * (1.0f - DragDriver::EdgeMarginShare)};
}

}  // namespace

std::optional<DragDriver::PointerEvent> DragDriver::Step(float wanted, float command,
                                                         const platform::Screen& screen) {
    wanted = std::clamp(wanted, -MaxCommandMeter, MaxCommandMeter);
    if (!down_) return Press(wanted, command, screen);
    const Reach reach = ReachOf(screen);
    const float goal = press_x_ + (wanted - command_at_press_) * PixelsPerMeter;
    const float x = std::clamp(goal, reach.Low, reach.High);
    if (x != goal && x == finger_.x) {
        // At the edge: lift once the command has come as far as this drag takes it.
        const float edge_command = command_at_press_ + (x - press_x_) / PixelsPerMeter;
        if (std::fabs(command - edge_command) < SettledMeter) return Lift();
        return std::nullopt;
    }
    if (std::fabs(x - finger_.x) < StillPixels) return std::nullopt;
    finger_.x = x;
    return PointerEvent{PointerEvent::Kind::Move, finger_};
}

// Down where the whole drag fits when it can: half of it either side of the screen's middle.
std::optional<DragDriver::PointerEvent> DragDriver::Press(float wanted, float command,
                                                          const platform::Screen& screen) {
    if (std::fabs(wanted - command) < SettledMeter) return std::nullopt;
    const Reach reach = ReachOf(screen);
    const float drag = (wanted - command) * PixelsPerMeter;
    const float middle = static_cast<float>(screen.Width) * 0.5f;
    down_ = true;
    press_x_ = std::clamp(middle - drag * 0.5f, reach.Low, reach.High);
    command_at_press_ = command;
    finger_ = {press_x_, static_cast<float>(screen.Height) * FingerHeightShare};
    return PointerEvent{PointerEvent::Kind::Press, finger_};
}

std::optional<DragDriver::PointerEvent> DragDriver::Lift() {
    if (!down_) return std::nullopt;
    down_ = false;
    return PointerEvent{PointerEvent::Kind::Release, finger_};
}

void DragDriver::Feed(platform::Input& input, const PointerEvent& event) {
    switch (event.What) {
        case PointerEvent::Kind::Press:
            input.FeedPointer(true, event.Position);
            break;
        case PointerEvent::Kind::Move:
            input.FeedPointerPosition(event.Position);
            break;
        case PointerEvent::Kind::Release:
            input.FeedPointer(false, event.Position);
            break;
    }
}
