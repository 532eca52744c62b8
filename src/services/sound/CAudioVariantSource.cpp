/*
 * Reads one variant, holding the volume between 0 and 1 and the pitch between 0 and the audio
 * source's maximum.
 */
#include "services/sound/CAudioVariantSource.h"

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/FieldReader.h"

void CAudioVariantSource::ReadFields(platform::FieldReader& fields) {
    platform::AudioClipLibrary::Shared().ReadField(fields, "Clip", Clip);
    fields.ReadClamped("Volume", Volume, 0.0f, 1.0f);
    // Pitch is read even when this is off; PlayedPitch then ignores it.
    fields.Read("PitchEnabled", PitchEnabled);
    fields.ReadClamped("Pitch", Pitch, 0.0f, platform::AudioSource::MaxPitch);
}
