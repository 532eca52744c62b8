#pragma once
// Sound in the browser through Web Audio, with no emulation layer in between: each voice is a
// buffer source with its own gain into one master gain. Browsers start audio only after the
// player's first touch (or key): the context made at start-up is resumed then, unless the
// listener is paused. The listener's pause mutes and suspends the whole context; a voice paused
// on its own (or at pitch 0) is held at playback rate 0 and silent. Each clip's samples go into a
// browser buffer the first time it plays, kept while the clip lives.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class WebAudioBackend : public AudioBackend {
public:
    // The page's audio, or null when the browser has no Web Audio.
    static std::unique_ptr<WebAudioBackend> Open();

    void StartVoice(VoiceId voice, const AudioClipPtr& clip,
                    const VoiceSettings& settings) override;
    void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
    void PauseVoice(VoiceId voice, bool paused) override;
    void StopVoice(VoiceId voice) override;
    void SetListenerPaused(bool paused) override;
    void SetMasterVolume(float volume) override;

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> Clip;
        int Id = 0;
    };

    WebAudioBackend() = default;
    // The browser buffer of the clip's samples, made on first use; 0 when it has none.
    int BufferFor(const AudioClipPtr& clip);

    std::vector<Buffer> buffers_;
    int next_buffer_ = 0;
};

}  // namespace platform
