#pragma once
// Where audio sources send what they play. Sources keep the play state themselves (when a clip
// ends is decided by their own clock, so runs are reproducible); the back-end only hears about
// voices starting, changing, pausing and stopping, and about the listener's pause and volume.
// The installed back-end is the null one (silent) until the host installs a real one.
#include <cstdint>
#include <map>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

using VoiceId = std::uint64_t;

struct VoiceSettings {
    float Volume = 1.0f;  // the source's volume × the one-shot scale; master volume not applied
    float Pitch = 1.0f;
    bool Loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The clip is shared so that a back-end can keep what it made from it (a device buffer)
    // for as long as the clip lives.
    virtual void StartVoice(VoiceId voice, const AudioClipPtr& clip,
                            const VoiceSettings& settings) = 0;
    virtual void UpdateVoice(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void PauseVoice(VoiceId voice, bool paused) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetListenerPaused(bool paused) = 0;
    virtual void SetMasterVolume(float volume) = 0;

    // The back-end in use. Install before anything plays: voices started on the previous one
    // are not carried over. A null pointer puts the null back-end back.
    static AudioBackend& Installed();
    static void Install(AudioBackend* backend);
    static VoiceId NewVoiceId();
};

// Keeps the state of every voice it was told about, and plays nothing.
class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string ClipName;
        VoiceSettings Settings;
        bool Paused = false;
    };

    void StartVoice(VoiceId voice, const AudioClipPtr& clip,
                    const VoiceSettings& settings) override;
    void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
    void PauseVoice(VoiceId voice, bool paused) override;
    void StopVoice(VoiceId voice) override;
    void SetListenerPaused(bool paused) override { listener_paused_ = paused; }
    void SetMasterVolume(float volume) override { master_volume_ = volume; }

    const std::map<VoiceId, Voice>& Voices() const { return voices_; }
    bool IsVoiceActive(VoiceId voice) const { return voices_.count(voice) != 0; }
    bool ListenerPaused() const { return listener_paused_; }
    float MasterVolume() const { return master_volume_; }

private:
    std::map<VoiceId, Voice> voices_;
    bool listener_paused_ = false;
    float master_volume_ = 1.0f;
};

}  // namespace platform
