/*
 * Derives the object's scale from the default clip's normalised time, relative to the scale stored
 * in Awake, so repeated bumps don't add up.
 */
#include "ui/rewards/CAnimationBump.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

float CAnimationBump::ScaleAt(float t) const {
    constexpr float Pi = 3.1415927f;
    // With Amplitude 0.3 the factor is 1 at t = 0, 1.3 at 0.5 and 1 again at 1; the clamp keeps
    // the sine from going negative past the end.
    return 1.0f + Amplitude * std::sin(platform::Clamp01(t) * Pi);
}

void CAnimationBump::Awake() {
    animation_ = GetComponent<platform::Animation>();
    if (!animation_) platform::Log::Error("CAnimationBump on '" + Name() + "': needs an Animation");
    base_scale_ = GetTransform().LocalScale();
}

void CAnimationBump::LateUpdate() {
    const platform::Animation* animation = animation_.Get();
    const platform::AnimationState* clip =
        animation ? animation->GetState(animation->DefaultClip()) : nullptr;
    // A missing animation or state counts as not playing, so a bump under way still gets its
    // closing write.
    const bool playing = clip && clip->Playing;
    // The scale is written only while bumping and once after, so the icon's look stays its own.
    if (!playing && !bumping_) return;
    bumping_ = playing;
    GetTransform().SetLocalScale(base_scale_ * (playing ? ScaleAt(clip->NormalizedTime()) : 1.0f));
}

void CAnimationBump::ReadFields(platform::FieldReader& fields) {
    fields.Read("Amplitude", Amplitude);
}
