/*
 * Prepares a source's clip and volume, and ends its sound with either an immediate stop or a fade
 * routine that outlasts the call.
 */
#include "services/sound/CSoundManager.h"

#include "services/sound/CFadeAudioSource.h"

void CSoundManager::Awake() { Instance = platform::Ref<CSoundManager>(this); }

void CSoundManager::PlaySound(platform::AudioSource& audio_source, platform::AudioClipPtr clip,
                              float volume) {
    audio_source.SetClip(std::move(clip));
    audio_source.SetVolume(volume);
}

void CSoundManager::StopSound(platform::AudioSource& audio_source,
                              const platform::AudioClipPtr& /*clip*/, float fadeout_duration_sec,
                              float target_volume) {
    // Zero and negative times both take the immediate stop, where `target_volume` has no effect.
    if (fadeout_duration_sec > 0.0f) {
        StartRoutine(
            CFadeAudioSource::StartFade(platform::Ref<platform::AudioSource>(&audio_source),
                                        fadeout_duration_sec, target_volume));
    } else {
        audio_source.Stop();
    }
}
