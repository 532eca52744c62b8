/*
 * Steps through a clip list on the source the caller passes, sharing the list's index rule but
 * keeping its own place.
 */
#include "services/sound/CAudioPlayer.h"

#include "platform/core/Clock.h"
#include "platform/scene/FieldReader.h"

void CAudioPlayer::Awake() { mAudioSource = GetComponent<platform::AudioSource>(); }

void CAudioPlayer::PlayNext(platform::AudioSource& src) {
    const float now = src.Time().TimeSinceStart();
    // With three clips the index runs 0, 1, 2, 0; with the restart on and a timeout of 2, a call
    // 2.5 seconds after the last play begins at 0.
    const std::optional<std::size_t> index =
        CAudioVariant::NextIndex(StartAtStartupWhenTimeoutExceeded, TimeoutSecond, Ind, LastTimeSec,
                                 now, PlayList.Clips.size());
    if (!index) return;
    const CAudioVariantSource& variant = PlayList.Clips[*index];
    src.SetClip(variant.Clip);
    src.SetVolume(variant.Volume);
    if (variant.Clip) src.PlayOneShot(variant.Clip);
    // Set even for a variant without a clip, which thus still uses up its turn.
    LastTimeSec = now;
}

void CAudioPlayer::ReadFields(platform::FieldReader& fields) {
    PlayList.ReadField(fields, "PlayList");
    fields.Read("StartAtStartupWhenTimeoutExceeded", StartAtStartupWhenTimeoutExceeded);
    fields.Read("TimeoutSecond", TimeoutSecond);
}
