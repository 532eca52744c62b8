#pragma once
// A value over time given by keyframes: each key has a time, a value and the slopes into and out
// of it; between two keys the curve is a cubic Hermite segment, before the first key and after
// the last it holds the end value. An empty curve reads 0 everywhere.
//
// Content form: {"Keys": [{"Time": 0, "Value": 0, "InTangent": 0, "OutTangent": 1}, ...]}, keys
// in increasing time. A slope left out follows the neighbours (the line through the keys on
// either side; the line to the one neighbour at an end), so two keys without slopes make a
// straight line.
#include <vector>

namespace platform {

class FieldReader;

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;   // slope arriving at the key, value per unit of time
    float OutTangent = 0.0f;  // slope leaving it
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // `keys` must be in strictly increasing time; otherwise the curve stays empty (logged).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }

    // A problem with a key list (keys not in strictly increasing time), or nothing.
    static const char* ProblemWith(const std::vector<Keyframe>& keys);

    // Reads "Keys"; a list out of order is reported and the curve keeps what it had.
    void ReadFields(FieldReader& fields);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
