#include "app/game/CCameraShaker.h"

#include "platform/camera/Noise.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"

void CCameraShaker::Awake() { SetEnabled(false); }

platform::Noise* CCameraShaker::FindNoise() const { return GetComponent<platform::Noise>(); }

void CCameraShaker::Shake(float amp, float freq, float duration_sec) {
    timer_.Tick();
    amplitude_ = amp;
    frequency_ = freq;
    duration_sec_ = duration_sec;
    SetEnabled(true);
    if (platform::Noise* noise = FindNoise()) {
        noise->SetEnabled(true);
    } else {
        platform::Log::Error("CCameraShaker: the virtual camera has no Noise to shake");
    }
}

void CCameraShaker::Update() {
    const float elapsed = timer_.Tock();
    platform::Noise* noise = FindNoise();
    if (elapsed > duration_sec_) {
        if (noise) noise->SetEnabled(false);
        SetEnabled(false);
        return;
    }
    if (!noise) return;
    // Fades linearly from the shake's gains to nothing. A shake of no length, looked at in the
    // frame it began, is already over: nothing to divide by.
    const float k = duration_sec_ > 0.0f ? elapsed / duration_sec_ : 1.0f;
    noise->SetAmplitudeGain(platform::Lerp(amplitude_, 0.0f, k));
    noise->SetFrequencyGain(platform::Lerp(frequency_, 0.0f, k));
}
