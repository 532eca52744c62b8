/*
 * Plays clips on the source's own clock. Play and PlayOneShot create voices with fresh ids and
 * announce them to the back-end, setters push changed settings to the live ones, and Advance moves
 * their times on and stops those that have ended. There is at most one main voice, beside a list
 * of one-shots. The back-end is only told things; nothing here asks it whether a sound is over.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

namespace platform {

namespace {
float Clamped(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }
}  // namespace

VoiceSettings AudioSource::SettingsFor(const Voice& voice) const {
    // Mute sends volume 0 instead of stopping the voice, so its time runs on and unmuting picks up
    // further along. Unmuted, a source at 0.5 with a one-shot scale of 0.8 sends 0.4.
    return VoiceSettings{mute_ ? 0.0f : volume_ * voice.VolumeScale, pitch_, voice.Loop};
}

void AudioSource::StartVoice(const Voice& voice) {
    AudioBackend& backend = AudioBackend::Installed();
    backend.StartVoice(voice.Id, voice.Clip, SettingsFor(voice));
    // Starting a voice carries no pause state, so a one-shot added to a paused source must be
    // paused separately.
    if (paused_) backend.PauseVoice(voice.Id, true);
}

void AudioSource::StopVoice(const Voice& voice) { AudioBackend::Installed().StopVoice(voice.Id); }

void AudioSource::UpdateVoices() {
    AudioBackend& backend = AudioBackend::Installed();
    if (main_) backend.UpdateVoice(main_->Id, SettingsFor(*main_));
    for (const Voice& v : one_shots_) backend.UpdateVoice(v.Id, SettingsFor(v));
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    if (main_) {
        StopVoice(*main_);
        main_.reset();
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamped(volume, 0.0f, 1.0f);
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamped(pitch, 0.0f, MaxPitch);
    UpdateVoices();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (main_) {
        // The voice has its own Loop, copied when Play made it, so changing loop_ alone would not
        // reach it.
        main_->Loop = loop;
        AudioBackend::Installed().UpdateVoice(main_->Id, SettingsFor(*main_));
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    UpdateVoices();
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("audio source on '" + Name() + "' has no clip to play");
        return;
    }
    if (main_) StopVoice(*main_);
    // The pause belongs to the whole source, so this resumes waiting one-shots too. The old main
    // voice is already stopped but still set, so it gets the resume call as well.
    if (paused_) UnPause();
    main_ = Voice{AudioBackend::NewVoiceId(), clip_, 1.0f, 0.0f, loop_};
    StartVoice(*main_);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume_scale) {
    if (!clip) {
        Log::Error("audio source on '" + Name() + "': PlayOneShot needs a clip");
        return;
    }
    one_shots_.push_back(Voice{AudioBackend::NewVoiceId(), std::move(clip),
                               Clamped(volume_scale, 0.0f, 1e6f), 0.0f, false});
    StartVoice(one_shots_.back());
}

void AudioSource::Stop() {
    if (main_) StopVoice(*main_);
    main_.reset();
    for (const Voice& v : one_shots_) StopVoice(v);
    one_shots_.clear();
    paused_ = false;
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::UnPause() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    AudioBackend& backend = AudioBackend::Installed();
    if (main_) backend.PauseVoice(main_->Id, paused);
    for (const Voice& v : one_shots_) backend.PauseVoice(v.Id, paused);
}

bool AudioSource::IsPlaying() const { return !paused_ && (main_ || !one_shots_.empty()); }

bool AudioSource::AdvanceVoice(Voice& voice, float step) {
    voice.TimeSec += step;
    const float length = voice.Clip->LengthSec();
    if (voice.TimeSec < length) return false;
    if (!voice.Loop) return true;
    // Wrapping keeps the overshoot: a 2 s loop at 1.9 s moved by 0.3 s lands at 0.2 s. A looping
    // clip of length 0 skips this, since fmod by 0 gives NaN, and goes on until stopped.
    if (length > 0.0f) voice.TimeSec = std::fmod(voice.TimeSec, length);
    return false;
}

void AudioSource::Advance(float delta_time) {
    if (paused_ || AudioListener::IsPaused()) return;
    // A negative delta counts as 0, so time does not run backwards. At pitch 2, 0.1 s moves a
    // voice 0.2 s, and a 3 s clip ends after 1.5 s.
    const float step = std::max(delta_time, 0.0f) * pitch_;
    if (main_ && AdvanceVoice(*main_, step)) {
        StopVoice(*main_);
        main_.reset();
    }
    std::erase_if(one_shots_, [&](Voice& v) {
        if (!AdvanceVoice(v, step)) return false;
        // The back-end is told here because the voice's id is gone once it is erased.
        StopVoice(v);
        return true;
    });
}

void AudioSource::Update() { Advance(Time().UnscaledDeltaTime()); }

void AudioSource::OnEnable() {
    if (play_on_awake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Sets the members directly without calling UpdateVoices; a voice gets the values when it starts
// or when a setter next sends its settings.
void AudioSource::ReadFields(FieldReader& f) {
    AudioClipLibrary::Shared().ReadField(f, "Clip", clip_);
    f.ReadClamped("Volume", volume_, 0.0f, 1.0f);
    f.ReadClamped("Pitch", pitch_, 0.0f, MaxPitch);
    f.Read("Loop", loop_);
    f.Read("Mute", mute_);
    f.Read("PlayOnAwake", play_on_awake_);
}

}  // namespace platform
