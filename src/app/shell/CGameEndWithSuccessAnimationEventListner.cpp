/*
 * Polls the clip each frame and tells the app when it has run out, by comparing its playing state
 * with the one kept from the previous Update().
 */
#include "app/shell/CGameEndWithSuccessAnimationEventListner.h"

#include "app/shell/CAppBase.h"
#include "platform/anim/Animation.h"

void CGameEndWithSuccessAnimationEventListner::OnAnimationFinished() {
    if (auto* app = CAppBase::Instance.Get()) app->OnGameEndWithSuccessAnimationFinished();
}

void CGameEndWithSuccessAnimationEventListner::Update() {
    const auto* animation = GetComponent<platform::Animation>();
    if (!animation || animation->DefaultClip().empty()) return;
    const std::string& clip = animation->DefaultClip();
    const bool playing = animation->IsPlaying(clip);
    // Stopped by hand is not finished: only a clip that ran to its end counts.
    const platform::AnimationState* state = animation->GetState(clip);
    // Only the change from playing to stopped counts, so a clip resting at its end is reported
    // once, not on every later frame.
    if (ClipWasPlaying && !playing && state && state->NormalizedTime() >= 1.0f) {
        OnAnimationFinished();
    }
    ClipWasPlaying = playing;
}
