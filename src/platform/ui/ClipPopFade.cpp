/*
 * Drives an object's scale and alpha from the progress of its Animation's default clip. Each
 * LateUpdate asks CurrentPose for a pose, which PoseAt computes from the clip's normalised time
 * alone, and writes it to the Transform and the CanvasGroup. Awake must run first: it finds both
 * components and records the scale that the poses multiply.
 */
#include "platform/ui/ClipPopFade.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

namespace {

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// A clip of some length that has stopped at its end (not merely stopped part way).
bool PlayedToTheEnd(const AnimationState& clip) {
    return !clip.Playing && clip.LengthSec > 0.0f && clip.TimeSec >= clip.LengthSec;
}

}  // namespace

Vec2 ClipPopFade::PoseAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    float scale = 1.0f;
    if (PopEnd > 0.0f && t < PopEnd) {
        // Up past full size in the first half of the pop, back to it in the second.
        const float p = t / PopEnd;
        // With the default fields, t = 0.05 gives p = 0.25 and a scale of 0.86 on the way up; t =
        // 0.15 gives p = 0.75 and 1.06 on the way back.
        scale = p < 0.5f ? StartScale + (Overshoot - StartScale) * Smooth(p * 2.0f)
                         : Overshoot + (1.0f - Overshoot) * Smooth(p * 2.0f - 1.0f);
    }
    float alpha = 1.0f;
    // A FadeStart of 1 or more means no fade, which also keeps the divisor below above zero. With
    // 0.7, t = 0.85 gives an alpha of 0.5.
    if (t > FadeStart && FadeStart < 1.0f)
        alpha = 1.0f - Smooth((t - FadeStart) / (1.0f - FadeStart));
    return {scale, alpha};
}

void ClipPopFade::Awake() {
    animation_ = Ref<Animation>(GetComponent<Animation>());
    group_ = Ref<CanvasGroup>(GetComponent<CanvasGroup>());
    if (!animation_ || !group_) {
        Log::Error("ClipPopFade on '" + Name() +
                   "': needs an Animation and a CanvasGroup on its object");
    }
    base_scale_ = GetSceneObject().GetTransform().LocalScale();
    if (group_) group_->SetAlpha(0.0f);
}

std::optional<Vec2> ClipPopFade::CurrentPose() const {
    const Animation* animation = animation_.Get();
    const AnimationState* clip =
        animation ? animation->GetState(animation->DefaultClip()) : nullptr;
    if (!clip) return std::nullopt;
    if (clip->Playing) return PoseAt(clip->NormalizedTime());
    // A clip stopped part way or rewound fails this test, so the object is hidden.
    if (HoldEndPose && PlayedToTheEnd(*clip)) return PoseAt(1.0f);
    return std::nullopt;
}

void ClipPopFade::LateUpdate() {
    CanvasGroup* group = group_.Get();
    if (!animation_ || !group) return;
    const std::optional<Vec2> pose = CurrentPose();
    if (!pose) {
        group->SetAlpha(0.0f);
        return;
    }
    // Scaled from the recorded base: multiplying the current scale would compound frame after
    // frame.
    GetSceneObject().GetTransform().SetLocalScale(base_scale_ * pose->x);
    group->SetAlpha(pose->y);
}

void ClipPopFade::ReadFields(FieldReader& fields) {
    fields.Read("PopEnd", PopEnd);
    fields.Read("FadeStart", FadeStart);
    fields.Read("StartScale", StartScale);
    fields.Read("Overshoot", Overshoot);
    fields.Read("HoldEndPose", HoldEndPose);
}

}  // namespace platform
