#pragma once
// Scripted input: pointer and key actions at given frames, fed into the world's input before
// those frames are latched. Tests and replays drive the game through the same input path as a
// player.
#include <cstdint>
#include <vector>

#include "platform/core/Input.h"

namespace platform {

class InputScript {
public:
    // Frame numbers are those of the frame that will see the action (Clock::FrameCount() during
    // that frame; the first frame is 1).
    InputScript& Press(std::int64_t frame, Vec2 position_px);
    InputScript& Move(std::int64_t frame, Vec2 position_px);
    InputScript& Release(std::int64_t frame, Vec2 position_px);
    // Down and up before the same frame.
    InputScript& Tap(std::int64_t frame, Vec2 position_px);
    // Press at `from`, move in a straight line over `frames` frames, release at `to`.
    InputScript& Drag(std::int64_t frame, Vec2 from, Vec2 to, int frames);
    InputScript& Key(std::int64_t frame, KeyCode key, bool down);

    // Feeds every action scheduled for `frame`.
    void Feed(Input& input, std::int64_t frame) const;
    bool Done(std::int64_t frame) const;

private:
    enum class Kind { Press, Move, Release, KeyDown, KeyUp };
    struct Action {
        std::int64_t Frame;
        Kind What;
        Vec2 Position;
        KeyCode Key;
    };
    InputScript& Add(Action action);
    std::vector<Action> actions_;  // kept sorted by frame, stable within a frame
};

}  // namespace platform
