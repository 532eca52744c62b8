#pragma once
// One variant of a sound: its clip, the volume it plays at and, when PitchEnabled, its pitch.
#include "platform/audio/AudioClip.h"

namespace platform {
class FieldReader;
}

class CAudioVariantSource {
public:
    platform::AudioClipPtr Clip;
    float Volume = 1.0f;
    bool PitchEnabled = false;
    float Pitch = 1.0f;

    // The pitch it plays at: Pitch when PitchEnabled, else 1.
    float PlayedPitch() const { return PitchEnabled ? Pitch : 1.0f; }

    // Fields: "Clip" (a clip name), "Volume", "PitchEnabled", "Pitch".
    void ReadFields(platform::FieldReader& fields);
};
