/*
 * Evaluates a keyframed curve and loads its keys from content. Both ways of filling it pass
 * through ProblemWith first, because Evaluate's search and every slope division rely on strictly
 * increasing times.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

namespace platform {

namespace {

float Slope(const Keyframe& a, const Keyframe& b) {
    return (b.Value - a.Value) / (b.Time - a.Time);
}

// The slope that follows the neighbours of key `i`.
float NeighbourSlope(const std::vector<Keyframe>& keys, std::size_t i) {
    if (keys.size() < 2) return 0.0f;
    // At either end the missing neighbour is replaced by the key itself. With keys (0, 0), (1, 3)
    // and (4, 8), the middle slope is 8 / 4 = 2 and the first is 3.
    const std::size_t before = i == 0 ? 0 : i - 1;
    const std::size_t after = i + 1 == keys.size() ? i : i + 1;
    return Slope(keys[before], keys[after]);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    if (const char* problem = ProblemWith(keys)) {
        Log::Error(std::string("AnimationCurve: ") + problem);
        return;
    }
    keys_ = std::move(keys);
}

const char* AnimationCurve::ProblemWith(const std::vector<Keyframe>& keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Equal times fail too, as they would make a span of 0; lists of no or one key pass.
        if (!(keys[i].Time > keys[i - 1].Time)) return "keys must be in strictly increasing Time";
    }
    return nullptr;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().Time) return keys_.front().Value;
    if (time >= keys_.back().Time) return keys_.back().Value;
    // Finds the first key later than `time`; the returns above leave a key on both sides of a time
    // within the range.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& k1 = *after;
    const Keyframe& k0 = *(after - 1);
    const float span = k1.Time - k0.Time;
    const float s = (time - k0.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. Keys (0, 0) and
    // (2, 4) with slopes of 2 give 0.5 + 2 - 0.5 = 2 at time 1.
    return h00 * k0.Value + h10 * span * k0.OutTangent + h01 * k1.Value + h11 * span * k1.InTangent;
}

void AnimationCurve::ReadFields(FieldReader& fields) {
    if (!fields.Has("Keys")) return;
    std::vector<Keyframe> keys;
    // Which slopes the content gave; the others follow the neighbours once all keys are read.
    std::vector<std::pair<bool, bool>> given;
    fields.ReadArray("Keys", [&](FieldReader& key, std::size_t) {
        Keyframe k;
        key.Read("Time", k.Time);
        key.Read("Value", k.Value);
        given.emplace_back(key.Has("InTangent"), key.Has("OutTangent"));
        key.Read("InTangent", k.InTangent);
        key.Read("OutTangent", k.OutTangent);
        keys.push_back(k);
    });
    if (const char* problem = ProblemWith(keys)) {
        fields.ReportError("Keys", problem);
        return;
    }
    // Runs after the order check, so no slope divides by 0, and `given` matches `keys` index by
    // index.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!given[i].first) keys[i].InTangent = NeighbourSlope(keys, i);
        if (!given[i].second) keys[i].OutTangent = NeighbourSlope(keys, i);
    }
    keys_ = std::move(keys);
}

}  // namespace platform
