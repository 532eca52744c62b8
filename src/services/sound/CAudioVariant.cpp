#include "services/sound/CAudioVariant.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldReader.h"

std::optional<std::size_t> CAudioVariant::NextIndex(bool restart_after_timeout, float timeout_sec,
                                                    int& ind, float last_time_sec, float now_sec,
                                                    std::size_t count) {
    if (restart_after_timeout && now_sec - last_time_sec > timeout_sec) ind = 0;
    if (count == 0) return std::nullopt;
    // A list that shrank since the last play goes on from its start rather than out of range.
    const auto chosen = ind >= 0 && static_cast<std::size_t>(ind) < count
                            ? static_cast<std::size_t>(ind)
                            : std::size_t{0};
    ind = static_cast<int>((chosen + 1) % count);
    return chosen;
}

const CAudioVariantSource* CAudioVariant::TakeNext(float now_sec) {
    const std::optional<std::size_t> index = NextIndex(
        StartAtStartupWhenTimeoutExceeded, TimeoutSecond, Ind, LastTimeSec, now_sec, Clips.size());
    return index ? &Clips[*index] : nullptr;
}

namespace {

// Takes on the variant's clip, volume and pitch and plays the clip once over what plays.
void PlayOnce(platform::AudioSource& src, const CAudioVariantSource& variant) {
    src.SetClip(variant.Clip);
    src.SetVolume(variant.Volume);
    src.SetPitch(variant.PlayedPitch());
    if (variant.Clip) src.PlayOneShot(variant.Clip);
}

}  // namespace

void CAudioVariant::PlayNext(platform::AudioSource& src) {
    const float now = src.Time().TimeSinceStart();
    const CAudioVariantSource* variant = TakeNext(now);
    if (!variant) return;
    PlayOnce(src, *variant);
    LastTimeSec = now;
}

void CAudioVariant::PlayLoopable(platform::AudioSource& src) {
    // A loop does not count as a play for the restart after a pause.
    const CAudioVariantSource* variant = TakeNext(src.Time().TimeSinceStart());
    if (!variant) return;
    src.SetClip(variant->Clip);
    src.SetVolume(variant->Volume);
    src.SetLoop(true);
    if (variant->Clip) src.Play();
}

void CAudioVariant::PlayRandom(platform::AudioSource& src) {
    const int count = static_cast<int>(Clips.size());
    if (count == 0) return;
    int drawn = 0;
    if (count > 1) {
        // Draw among the others, then step over the last one.
        const bool skip_last = last_random_ >= 0 && last_random_ < count;
        drawn = src.Rng().Range(0, skip_last ? count - 1 : count);
        if (skip_last && drawn >= last_random_) ++drawn;
    }
    last_random_ = drawn;
    PlayOnce(src, Clips[static_cast<std::size_t>(drawn)]);
    LastTimeSec = src.Time().TimeSinceStart();
}

void CAudioVariant::ReadFields(platform::FieldReader& fields) {
    if (fields.Has("Clips")) Clips.clear();  // a scene's list replaces its template's
    fields.ReadArray("Clips", [this](platform::FieldReader& entry, std::size_t) {
        Clips.emplace_back().ReadFields(entry);
    });
    fields.Read("StartAtStartupWhenTimeoutExceeded", StartAtStartupWhenTimeoutExceeded);
    fields.Read("TimeoutSecond", TimeoutSecond);
}

void CAudioVariant::ReadField(platform::FieldReader& fields, std::string_view name) {
    fields.ReadRecord(name, [this](platform::FieldReader& record) { ReadFields(record); });
}
