/*
 * Collects raw pointer and key changes as they arrive and turns them into one frame's snapshot in
 * Latch, which then clears the edges so that each is seen for one frame.
 */
#include "platform/core/Input.h"

namespace platform {

void Input::FeedPointer(bool down, Vec2 position_px) {
    raw_position_ = position_px;
    // Only a change from up to down counts, so repeated down events make no second press.
    if (down && !raw_down_) raw_pressed_ = true;
    if (!down && raw_down_) raw_released_ = true;
    raw_down_ = down;
}

void Input::FeedPointerPosition(Vec2 position_px) { raw_position_ = position_px; }

void Input::FeedKey(KeyCode key, bool down) {
    const std::size_t i = Index(key);
    // KeyCode::None has index 0 and is ignored.
    if (i == 0 || i >= KeyCount) return;
    if (down && !raw_keys_[i]) raw_keys_pressed_[i] = true;
    raw_keys_[i] = down;
}

void Input::Latch() {
    pressed_ = raw_pressed_;
    released_ = raw_released_;
    held_ = raw_down_ || (raw_pressed_ && raw_released_);
    down_at_latch_ = raw_down_;
    position_ = raw_position_;
    raw_pressed_ = false;
    raw_released_ = false;
    for (std::size_t i = 0; i < KeyCount; ++i) {
        keys_pressed_[i] = raw_keys_pressed_[i];
        keys_held_[i] = raw_keys_[i] || raw_keys_pressed_[i];
        raw_keys_pressed_[i] = false;
    }
}

}  // namespace platform
