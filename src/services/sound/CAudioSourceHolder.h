#pragma once
// A sound object that goes back to the object pool once its sound has played to the end
// (DestroyOnClipEnded). One that has never played stays where it is. Takes its object's audio
// source at creation.
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CAudioSourceHolder : public platform::Component {
public:
    platform::Ref<platform::AudioSource> mAudioSource;
    bool DestroyOnClipEnded = true;
    bool PlayedOnce = false;

    void Awake() override;
    void Update() override;
    // Stops its audio source.
    void Stop();

    // Fields: "DestroyOnClipEnded".
    void ReadFields(platform::FieldReader& fields) override;
};
