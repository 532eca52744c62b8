/*
 * Springs a widget's width open through a routine, with opening_ marking the time during which the
 * widget's actual size can't be trusted as its full size. Animate records the full size,
 * SpringOpenCr animates towards it, and both a restart and OnDisable put it back after stopping
 * the routine.
 */
#include "ui/anim/CUIAnimatedFadeIn.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "ui/anim/Easing.h"

using platform::Vec2;

void CUIAnimatedFadeIn::Awake() {
    rect_ = GetComponent<platform::RectTransform>();
    if (!rect_) {
        platform::Log::Error("CUIAnimatedFadeIn on '" + Name() + "': needs a RectTransform");
    }
}

void CUIAnimatedFadeIn::Animate(float delay) {
    const platform::RectTransform* rect = rect_.Get();
    if (!rect) return;
    // During an opening the rect may be closed or stretched, so the size is read only when none
    // runs; a restart reuses the recorded one.
    if (opening_) {
        StopRoutine(routine_);
        SetSize(open_size_);
    } else {
        open_size_ = rect->SizeDelta();
    }
    opening_ = true;
    routine_ = StartRoutine(SpringOpenCr(delay));
}

platform::Routine CUIAnimatedFadeIn::SpringOpenCr(float delay) {
    const Vec2 size = open_size_;
    co_await platform::NextFrame();  // one frame at full size
    SetSize(Vec2(0.0f));
    co_await platform::Seconds(delay);
    float t = 0.0f;
    do {
        t += Time().DeltaTime() * SpringRate;
        // t isn't clamped: frames of 0.1 s give about 0.3, 0.6, 0.9 and 1.2. The exact full size
        // is therefore set after the loop.
        SetSize({size.x * Easing::ElasticOutBig(t), size.y});
        co_await platform::NextFrame();
    } while (t < 1.0f);
    SetSize(size);
    opening_ = false;
}

void CUIAnimatedFadeIn::OnDisable() {
    // Deactivation stops the opening; the widget must not come back closed or half open.
    if (!opening_) return;
    StopRoutine(routine_);
    SetSize(open_size_);
    opening_ = false;
}

void CUIAnimatedFadeIn::SetSize(const Vec2& size) {
    if (platform::RectTransform* rect = rect_.Get()) rect->SetSizeDelta(size);
}
