#pragma once
// Moves an audio source's volume to a target over a time, one step a frame, and leaves the
// source playing at the target when it ends (a fade to 0 leaves it silent, not stopped).
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

class CFadeAudioSource {
public:
    // The fade routine, for a component to start. The first step already adds the frame time;
    // a source destroyed during the fade ends it.
    static platform::Routine StartFade(platform::Ref<platform::AudioSource> audioSource,
                                       float duration, float targetVolume);
};
