/*
 * Stores pointer and key actions in a list sorted by frame and replays those of one frame into an
 * Input. The building methods go through Add, so they can be called in any frame order. Feed keeps
 * no position of its own, so actions of a frame it is not asked for are not caught up later.
 */
#include "platform/core/InputScript.h"

#include <algorithm>

namespace platform {

InputScript& InputScript::Add(Action action) {
    // Inserts after the actions already at this frame. Tap needs that: its press must be fed
    // before its release.
    const auto at = std::upper_bound(actions_.begin(), actions_.end(), action.Frame,
                                     [](std::int64_t f, const Action& a) { return f < a.Frame; });
    actions_.insert(at, action);
    return *this;
}

InputScript& InputScript::Press(std::int64_t frame, Vec2 p) {
    return Add({frame, Kind::Press, p, KeyCode::None});
}
InputScript& InputScript::Move(std::int64_t frame, Vec2 p) {
    return Add({frame, Kind::Move, p, KeyCode::None});
}
InputScript& InputScript::Release(std::int64_t frame, Vec2 p) {
    return Add({frame, Kind::Release, p, KeyCode::None});
}
InputScript& InputScript::Tap(std::int64_t frame, Vec2 p) { return Press(frame, p).Release(frame, p); }

InputScript& InputScript::Drag(std::int64_t frame, Vec2 from, Vec2 to, int frames) {
    // From x = 0 to 100 at frame 10 with 4 frames: press at 10, moves to 25, 50 and 75 at 11 to
    // 13, release at 14. Counts below 1 act as 1.
    const int n = std::max(frames, 1);
    Press(frame, from);
    for (int i = 1; i < n; ++i) Move(frame + i, from + (to - from) * (static_cast<float>(i) / n));
    return Release(frame + n, to);
}

InputScript& InputScript::Key(std::int64_t frame, KeyCode key, bool down) {
    return Add({frame, down ? Kind::KeyDown : Kind::KeyUp, {}, key});
}

void InputScript::Feed(Input& input, std::int64_t frame) const {
    const auto first = std::lower_bound(actions_.begin(), actions_.end(), frame,
                                        [](const Action& a, std::int64_t f) { return a.Frame < f; });
    for (auto it = first; it != actions_.end() && it->Frame == frame; ++it) {
        switch (it->What) {
            case Kind::Press: input.FeedPointer(true, it->Position); break;
            case Kind::Move: input.FeedPointerPosition(it->Position); break;
            case Kind::Release: input.FeedPointer(false, it->Position); break;
            case Kind::KeyDown: input.FeedKey(it->Key, true); break;
            case Kind::KeyUp: input.FeedKey(it->Key, false); break;
        }
    }
}

bool InputScript::Done(std::int64_t frame) const {
    // The last action has the highest frame, and its own frame does not count as done yet.
    return actions_.empty() || actions_.back().Frame < frame;
}

}  // namespace platform
