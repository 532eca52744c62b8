#pragma once
// Plays clips: its own clip (Play, optionally looping) and any number of overlapping one-shots
// (PlayOneShot). A non-looping clip ends after its length / pitch. Time runs on the frame's
// unscaled time, so sounds carry on at their pace when the game slows or pauses its clock; the
// listener's global pause (AudioListener::SetPause) freezes every source where it is, and while
// frozen a source still counts as playing. Volume, pitch and mute apply to every voice of the
// source at once. Disabling the source stops it; PlayOnAwake plays the clip whenever it is
// enabled.
#include <optional>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    static constexpr float MaxPitch = 3.0f;

    const AudioClipPtr& Clip() const { return clip_; }
    // A new clip stops the source's own voice (one-shots play on).
    void SetClip(AudioClipPtr clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    // Playback speed; clamped to 0..3 (0 holds the sound where it is).
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return play_on_awake_; }
    void SetPlayOnAwake(bool play) { play_on_awake_ = play; }

    // Starts the clip from its beginning (restarting it when it plays) and ends a pause.
    void Play();
    // Plays `clip` once at volume × `volume_scale`, over whatever already plays; a one-shot on a
    // paused source starts paused.
    void PlayOneShot(AudioClipPtr clip, float volume_scale = 1.0f);
    // Ends every voice of the source.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPaused() const { return paused_; }
    // Something plays (and the source is not paused by Pause()).
    bool IsPlaying() const;
    // Seconds into the source's own clip (0 when it does not play).
    float TimeSec() const { return main_ ? main_->TimeSec : 0.0f; }
    std::size_t VoiceCount() const { return (main_ ? 1 : 0) + one_shots_.size(); }

    // Moves playback on by `delta_time` seconds (Update does this with the unscaled frame time).
    void Advance(float delta_time);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Fields: "Clip" (a clip name), "Volume", "Pitch", "Loop", "Mute", "PlayOnAwake".
    void ReadFields(FieldReader& fields) override;

private:
    struct Voice {
        VoiceId Id = 0;
        AudioClipPtr Clip;
        float VolumeScale = 1.0f;
        float TimeSec = 0.0f;
        bool Loop = false;
    };

    VoiceSettings SettingsFor(const Voice& voice) const;
    void StartVoice(const Voice& voice);
    void StopVoice(const Voice& voice);
    void UpdateVoices();
    void SetPaused(bool paused);
    // True when the voice has reached its end.
    bool AdvanceVoice(Voice& voice, float step);

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool play_on_awake_ = true;
    bool paused_ = false;
    std::optional<Voice> main_;
    std::vector<Voice> one_shots_;
};

}  // namespace platform
