#pragma once
// A list of sound variants played in turn, so a repeated sound does not sound the same every
// time. After a pause longer than TimeoutSecond the list can start again from its first variant
// (StartAtStartupWhenTimeoutExceeded), so a new burst of rewards climbs the same way each time.
// A plain record: the component that holds it keeps its place in the list for as long as it
// lives. Times are the game's scaled time since start.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "services/sound/CAudioVariantSource.h"

namespace platform {
class AudioSource;
class FieldReader;
}  // namespace platform

class CAudioVariant {
public:
    std::vector<CAudioVariantSource> Clips;
    bool StartAtStartupWhenTimeoutExceeded = false;
    float TimeoutSecond = 0.0f;
    int Ind = 0;
    float LastTimeSec = 0.0f;

    // Plays the next variant once on `src`, over whatever already plays there, with the
    // variant's volume and pitch. An empty list plays nothing.
    void PlayNext(platform::AudioSource& src);
    // Plays the next variant on `src` as its own looping clip (the pitch is left as it is, and
    // LastTimeSec too).
    void PlayLoopable(platform::AudioSource& src);
    // Plays a variant drawn with the world's seeded generator, never the one drawn last time
    // when there are several, so effects heard many times in a row vary without repeating.
    void PlayRandom(platform::AudioSource& src);

    // The index of the variant to play now out of `count`, moving `ind` on: back to the first
    // after a pause longer than `timeout_sec` when `restart_after_timeout`. None with no
    // variants (and then `ind` is only reset).
    static std::optional<std::size_t> NextIndex(bool restart_after_timeout, float timeout_sec,
                                                int& ind, float last_time_sec, float now_sec,
                                                std::size_t count);

    // Fields: "Clips" ([{"Clip", "Volume", "PitchEnabled", "Pitch"}]),
    // "StartAtStartupWhenTimeoutExceeded", "TimeoutSecond".
    void ReadFields(platform::FieldReader& fields);
    // The list in the record field `name` of `fields`, when there is one.
    void ReadField(platform::FieldReader& fields, std::string_view name);

private:
    // The next variant in turn, or null; `now_sec` is the game time.
    const CAudioVariantSource* TakeNext(float now_sec);

    int last_random_ = -1;
};
