/*
 * Fades a volume in a straight line, asking for the source anew each frame.
 */
#include "services/sound/CFadeAudioSource.h"

#include <algorithm>

#include "platform/core/Clock.h"

platform::Routine CFadeAudioSource::StartFade(platform::Ref<platform::AudioSource> audioSource,
                                              float duration, float targetVolume) {
    platform::AudioSource* source = audioSource.Get();
    if (!source) co_return;
    const float start = source->Volume();
    for (float elapsed = 0.0f; elapsed < duration;) {
        source = audioSource.Get();
        if (!source) co_return;
        elapsed += source->Time().DeltaTime();
        // The share is capped at 1 so a long last frame cannot overshoot. From 1.0 to 0.2 over 2
        // seconds, 0.5 seconds in gives 0.8.
        source->SetVolume(start + (targetVolume - start) * std::min(1.0f, elapsed / duration));
        co_await platform::NextFrame();
    }
}
