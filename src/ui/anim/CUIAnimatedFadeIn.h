#pragma once
// A widget that springs open sideways: Animate(delay) shows it at full size for a frame, closes
// it to nothing, waits `delay` seconds, then gives it its full height at once and springs its
// width open with a big elastic overshoot in about a third of a second.
//
// Animate during an opening starts again from the full size found by the first call, so a
// widget asked twice is never left closed; one deactivated while it opens gets its full size
// back.
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

class CUIAnimatedFadeIn : public platform::Component {
public:
    static constexpr float SpringRate = 3.0f;  // 1/s

    void Animate(float delay);
    bool IsOpening() const { return opening_; }

    void Awake() override;
    void OnDisable() override;

private:
    platform::Routine SpringOpenCr(float delay);
    void SetSize(const platform::Vec2& size);

    platform::Ref<platform::RectTransform> rect_;
    platform::RoutineHandle routine_;
    platform::Vec2 open_size_{0.0f};  // the full size, while an opening runs
    bool opening_ = false;
};
