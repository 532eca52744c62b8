#pragma once
// Legacy clip playback: named clips with a length and a loop flag, played one at a time. The
// clips carry no curves; procedural poses read a clip's (normalised) time and shape the object
// themselves. Time is the frame's scaled time, advanced in Update. A clip that does not loop
// stops at its end and keeps its end time (normalised 1) until it is played again; a looping
// clip wraps. Play() on the clip that is already playing lets it go on; Stop() then Play()
// starts it again from the beginning.
#include <deque>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace platform {

struct AnimationState {
    std::string Name;
    float LengthSec = 0.0f;
    bool Loop = false;
    float Speed = 1.0f;
    float TimeSec = 0.0f;
    bool Playing = false;

    // TimeSec / LengthSec; a clip of no length reads 1 once it has played.
    float NormalizedTime() const;
};

class Animation : public Component {
public:
    // Adds (or, with a known name, replaces) a clip; false and an error line for a clip with no
    // name or a negative length. The first clip added becomes the default one if none is set.
    bool AddClip(std::string name, float length_sec, bool loop = false);
    bool HasClip(std::string_view name) const { return GetState(name) != nullptr; }
    std::size_t ClipCount() const { return states_.size(); }

    const std::string& DefaultClip() const { return default_clip_; }
    void SetDefaultClip(std::string name) { default_clip_ = std::move(name); }
    // Plays the default clip whenever the component is enabled (default true).
    bool PlayAutomatically() const { return play_automatically_; }
    void SetPlayAutomatically(bool play) { play_automatically_ = play; }

    // Plays a clip and stops every other one; false (and an error line) for an unknown clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // The clip's state; valid for the life of the component (null for an unknown clip).
    const AnimationState* GetState(std::string_view name) const;
    AnimationState* GetState(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Fields: "Clips": [{"Name", "LengthSec", "Loop"}], "Clip" (the default one),
    // "PlayAutomatically".
    void ReadFields(FieldReader& fields) override;

    // Moves every playing clip on by `delta_time` seconds (Update does this with the frame time).
    void Advance(float delta_time);

private:
    std::deque<AnimationState> states_;  // a deque keeps state pointers valid as clips are added
    std::string default_clip_;
    bool play_automatically_ = true;
};

}  // namespace platform
