/*
 * Replays timed strokes and taps as pointer input. While enabled it is the world's input feeder:
 * Feed turns the page time into presses, moves and releases, comparing with the previous feed to
 * find what changed. Update separately sets the caption and the reporter's grab flag from the same
 * lists.
 */
#include "main/gallery/ScriptedPointer.h"

#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/touch/CTouchGrabInput.h"

using platform::Vec2;

namespace {
// A quadratic curve through `via`'s pull, from `from` to `to`.
Vec2 Curve(const Vec2& from, const Vec2& via, const Vec2& to, float u) {
    return (1.0f - u) * (1.0f - u) * from + 2.0f * (1.0f - u) * u * via + u * u * to;
}
}  // namespace

bool ScriptedPointer::DownAt(float seconds, Vec2& viewport) const {
    for (const Stroke& stroke : Strokes) {
        // The end is exclusive, so of two strokes meeting at 2 s only the later one holds there. A
        // stroke of zero length is skipped, which also keeps the division below from a zero
        // divisor.
        if (seconds < stroke.StartSec || seconds >= stroke.EndSec) continue;
        const float u = (seconds - stroke.StartSec) / (stroke.EndSec - stroke.StartSec);
        viewport = Curve(stroke.From, stroke.Via, stroke.To, u);
        return true;
    }
    return false;
}

void ScriptedPointer::OnEnable() {
    start_sec_ = Time().TimeSinceStart();
    // Before any page time, so that a tap set at 0 s still counts as new.
    fed_sec_ = -1.0f;
    GetWorld().SetInputFeeder([this](platform::Input& input, std::int64_t) { Feed(input); });
}

// The world must not call back into a pointer that is gone.
void ScriptedPointer::OnDisable() { GetWorld().SetInputFeeder({}); }
void ScriptedPointer::OnDestroy() { GetWorld().SetInputFeeder({}); }

float ScriptedPointer::PageSeconds() const { return Time().TimeSinceStart() - start_sec_; }

Vec2 ScriptedPointer::Pixels(const Vec2& viewport) const {
    const platform::Screen& screen = GetWorld().GetScreen();
    return viewport * Vec2(static_cast<float>(screen.Width), static_cast<float>(screen.Height));
}

// Called before each frame latches its input, with the time the last frame ended at.
void ScriptedPointer::Feed(platform::Input& input) {
    const float now = PageSeconds();
    for (const Tap& tap : Taps) {
        // Each tap falls in just one interval between feeds: with the last feed at 0.98 s and this
        // one at 1.02 s, a tap at 1.00 s fires now and not again.
        if (tap.AtSec > fed_sec_ && tap.AtSec <= now) {
            input.FeedPointer(true, Pixels(tap.At));
            input.FeedPointer(false, Pixels(tap.At));
        }
    }
    fed_sec_ = now;
    Vec2 viewport(0.0f);
    const bool down = DownAt(now, viewport);
    if (down) {
        last_px_ = Pixels(viewport);
        if (was_down_) {
            input.FeedPointerPosition(last_px_);
        } else {
            input.FeedPointer(true, last_px_);
        }
    } else if (was_down_) {
        // DownAt gives no position once the stroke is over, so the finger lifts where it was last
        // seen.
        input.FeedPointer(false, last_px_);
    }
    was_down_ = down;
}

void ScriptedPointer::Update() {
    const float now = PageSeconds();
    const char* doing = "";
    for (const Stroke& stroke : Strokes) {
        // The caption and grab flag outlast the stroke by 0.3 s; where strokes overlap in that
        // time, the later in the list wins.
        if (now < stroke.StartSec || now >= stroke.EndSec + 0.3f) continue;
        doing = stroke.Grab ? "GRAB" : "TOUCH";
        if (CTouchGrabInput* reporter = Reporter.Get()) reporter->ReportAsGrab = stroke.Grab;
    }
    for (const Tap& tap : Taps) {
        if (now >= tap.AtSec && now < tap.AtSec + 0.6f) doing = "TAP";
    }
    if (platform::Text* caption = Caption.Get()) caption->SetText(doing);
}
