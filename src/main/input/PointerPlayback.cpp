/*
 * Feeds recorded events to the input in file order, with next_ as the cursor; Attach rewinds it
 * and Feed moves it forward.
 */
#include "main/input/PointerPlayback.h"

void PointerPlayback::Attach(platform::World& world) {
    next_ = 0;
    // The feeder keeps pointers to this object and the world, so Detach must come before either
    // goes.
    world.SetInputFeeder([this, &world](platform::Input& input, std::int64_t frame) {
        Feed(input, world.GetScreen(), frame);
    });
}

void PointerPlayback::Detach(platform::World& world) { world.SetInputFeeder({}); }

void PointerPlayback::Feed(platform::Input& input, const platform::Screen& screen,
                           std::int64_t frame) {
    // With events at frames 3, 3 and 5, frame 3 feeds two, frame 4 none and frame 5 the last.
    for (; next_ < recording_.Events.size() && recording_.Events[next_].Frame <= frame; ++next_) {
        const PointerEvent& event = recording_.Events[next_];
        const platform::Vec2 position = recording_.ToScreen(event, screen.Width, screen.Height);
        switch (event.Kind) {
            case PointerEventKind::Press:
                input.FeedPointer(true, position);
                break;
            case PointerEventKind::Move:
                input.FeedPointerPosition(position);
                break;
            case PointerEventKind::Release:
                input.FeedPointer(false, position);
                break;
        }
    }
}
