/*
 * Keeps a list of named clips and runs a clock for the playing one, which others read through its
 * state. Play enforces the one-at-a-time rule by clearing the other playing flags, and Update
 * feeds the frame's time to Advance, which wraps or ends the clip. Stopping only clears the flag,
 * so the clock stays readable until Rewind, a fresh Play or a replacing AddClip resets it.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

namespace platform {

float AnimationState::NormalizedTime() const {
    if (LengthSec > 0.0f) return TimeSec / LengthSec;
    // Avoids dividing by zero: a clip of no length reads 0 only while it plays at time 0, before
    // Advance ends it.
    return TimeSec > 0.0f || !Playing ? 1.0f : 0.0f;
}

bool Animation::AddClip(std::string name, float length_sec, bool loop) {
    // The negated comparison also turns away a NaN length.
    if (name.empty() || !(length_sec >= 0.0f)) {
        Log::Error("animation on '" + Name() + "': clip '" + name +
                   "' needs a name and a length of 0 s or more");
        return false;
    }
    // Replacing writes into the existing element, so pointers to the state stay valid, but its
    // speed, time and playing flag return to their defaults.
    if (AnimationState* existing = GetState(name)) {
        *existing = AnimationState{std::move(name), length_sec, loop};
        return true;
    }
    // Has to copy the name before the next line moves it away.
    if (default_clip_.empty()) default_clip_ = name;
    states_.push_back(AnimationState{std::move(name), length_sec, loop});
    return true;
}

const AnimationState* Animation::GetState(std::string_view name) const {
    for (const AnimationState& s : states_) {
        if (s.Name == name) return &s;
    }
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (AnimationState& s : states_) {
        if (s.Name == name) return &s;
    }
    return nullptr;
}

bool Animation::Play() {
    if (default_clip_.empty()) {
        Log::Error("animation on '" + Name() + "': no default clip to play");
        return false;
    }
    return Play(default_clip_);
}

bool Animation::Play(std::string_view name) {
    AnimationState* chosen = GetState(name);
    if (!chosen) {
        Log::Error("animation on '" + Name() + "': no clip '" + std::string(name) + "'");
        return false;
    }
    for (AnimationState& s : states_) {
        if (&s != chosen) s.Playing = false;
    }
    // A clip that ended or was stopped is no longer playing, so it starts again from 0 here.
    if (!chosen->Playing) {
        chosen->TimeSec = 0.0f;
        chosen->Playing = true;
    }
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) s.Playing = false;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->Playing = false;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->TimeSec = 0.0f;
}

bool Animation::IsPlaying() const {
    for (const AnimationState& s : states_) {
        if (s.Playing) return true;
    }
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->Playing;
}

void Animation::Advance(float delta_time) {
    for (AnimationState& s : states_) {
        if (!s.Playing) continue;
        s.TimeSec += delta_time * s.Speed;
        if (s.TimeSec < s.LengthSec) continue;
        // Wrapping keeps the overshoot: at length 2, a time of 2.3 becomes 0.3. A looping clip of
        // no length takes the other branch, since fmod by 0 gives NaN.
        if (s.Loop && s.LengthSec > 0.0f) {
            s.TimeSec = std::fmod(s.TimeSec, s.LengthSec);
        } else {
            s.TimeSec = s.LengthSec;
            s.Playing = false;
        }
    }
}

void Animation::Update() { Advance(Time().DeltaTime()); }

void Animation::OnEnable() {
    // The check for a default clip keeps an object without one from logging an error each time it
    // is enabled.
    if (play_automatically_ && !default_clip_.empty()) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::ReadFields(FieldReader& f) {
    f.ReadArray("Clips", [this](FieldReader& clip, std::size_t) {
        std::string name;
        float length_sec = 0.0f;
        bool loop = false;
        clip.Read("Name", name);
        clip.Read("LengthSec", length_sec);
        clip.Read("Loop", loop);
        if (name.empty()) {
            clip.ReportError("Name", "a clip needs a name");
        } else if (!(length_sec >= 0.0f)) {
            clip.ReportError("LengthSec", "must be 0 or more");
        } else {
            AddClip(std::move(name), length_sec, loop);
        }
    });
    f.Read("Clip", default_clip_);
    // Clips must be read before this check, which looks the name up among them.
    if (!default_clip_.empty() && !GetState(default_clip_)) {
        f.ReportError("Clip", "names no clip of this animation");
    }
    f.Read("PlayAutomatically", play_automatically_);
}

}  // namespace platform
