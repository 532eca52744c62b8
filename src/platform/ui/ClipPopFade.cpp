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

// The default clip while it plays, or null.
const AnimationState* PlayingClip(const Animation& animation) {
    const AnimationState* clip = animation.GetState(animation.DefaultClip());
    return clip && clip->Playing ? clip : nullptr;
}

}  // namespace

Vec2 ClipPopFade::PoseAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    float scale = 1.0f;
    if (PopEnd > 0.0f && t < PopEnd) {
        // Up past full size in the first half of the pop, back to it in the second.
        const float p = t / PopEnd;
        scale = p < 0.5f ? StartScale + (Overshoot - StartScale) * Smooth(p * 2.0f)
                         : Overshoot + (1.0f - Overshoot) * Smooth(p * 2.0f - 1.0f);
    }
    float alpha = 1.0f;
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

void ClipPopFade::LateUpdate() {
    Animation* animation = animation_.Get();
    CanvasGroup* group = group_.Get();
    if (!animation || !group) return;
    const AnimationState* clip = PlayingClip(*animation);
    if (!clip) {
        group->SetAlpha(0.0f);
        return;
    }
    const Vec2 pose = PoseAt(clip->NormalizedTime());
    GetSceneObject().GetTransform().SetLocalScale(base_scale_ * pose.x);
    group->SetAlpha(pose.y);
}

void ClipPopFade::ReadFields(FieldReader& fields) {
    fields.Read("PopEnd", PopEnd);
    fields.Read("FadeStart", FadeStart);
    fields.Read("StartScale", StartScale);
    fields.Read("Overshoot", Overshoot);
}

}  // namespace platform
