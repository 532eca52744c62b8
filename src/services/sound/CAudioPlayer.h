#pragma once
// Plays the clips of its list in turn, each once, keeping its own place in the list and its own
// restart-after-a-pause setting (the list's are not used). Takes its object's audio source at
// creation.
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/sound/CAudioVariant.h"

class CAudioPlayer : public platform::Component {
public:
    CAudioVariant PlayList;
    platform::Ref<platform::AudioSource> mAudioSource;
    bool StartAtStartupWhenTimeoutExceeded = false;
    float TimeoutSecond = 0.0f;
    int Ind = 0;
    float LastTimeSec = 0.0f;

    void Awake() override;
    // The next clip of PlayList once on `src`, at the variant's volume; the pitch is left as it
    // is. An empty list plays nothing.
    void PlayNext(platform::AudioSource& src);

    // Fields: "PlayList" (a variant list), "StartAtStartupWhenTimeoutExceeded", "TimeoutSecond".
    void ReadFields(platform::FieldReader& fields) override;
};
