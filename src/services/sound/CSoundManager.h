#pragma once
// Small helpers over audio sources: set a clip to play, stop a source at once or fade it out.
// The single instance is Instance, set at creation (the last one created wins); fades run as
// its routines.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CSoundManager : public platform::Component {
public:
    static inline platform::Ref<CSoundManager> Instance;

    void Awake() override;

    // Sets the source's clip and volume; playing it is the caller's.
    void PlaySound(platform::AudioSource& audio_source, platform::AudioClipPtr clip, float volume);
    // With a fade-out time above 0, fades the source to `target_volume` and lets it play on
    // there; otherwise stops it at once. `clip` is not looked at.
    void StopSound(platform::AudioSource& audio_source, const platform::AudioClipPtr& clip,
                   float fadeout_duration_sec, float target_volume);
};
