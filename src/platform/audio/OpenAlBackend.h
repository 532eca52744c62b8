#pragma once
// Sound on the system's output device through OpenAL (OpenAL Soft on desktop, the browser's Web
// Audio under Emscripten). A fixed set of device sources is made when the device opens, one per
// voice that can sound at once; a voice started while all are busy stays silent (its source
// still keeps its play state). Each clip's samples go into a device buffer the first time the
// clip plays, kept while the clip lives. A voice is held (paused on the device) while it is
// paused itself, while the listener is paused, or while its pitch is 0.
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class OpenAlBackend : public AudioBackend {
public:
    static constexpr std::size_t MaxVoices = 32;

    enum class VoiceState { Silent, Playing, Held, Ended };

    // The default output device, or null when none opens (no sound card, no audio service).
    static std::unique_ptr<OpenAlBackend> OpenDefaultDevice();
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    void StartVoice(VoiceId voice, const AudioClipPtr& clip,
                    const VoiceSettings& settings) override;
    void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
    void PauseVoice(VoiceId voice, bool paused) override;
    void StopVoice(VoiceId voice) override;
    void SetListenerPaused(bool paused) override;
    void SetMasterVolume(float volume) override;

    // What the device does with the voice; Silent when it has no source (never started, stopped,
    // no samples, or no source was free).
    VoiceState StateOf(VoiceId voice) const;
    std::size_t BufferCount() const { return buffers_.size(); }

private:
    struct Slot {
        VoiceId Voice = 0;  // 0: free
        ALuint Source = 0;
        ALuint Buffer = 0;
        bool Paused = false;
        float Pitch = 1.0f;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> Clip;
        ALuint Id = 0;
    };

    OpenAlBackend(ALCdevice* device, ALCcontext* context,
                  const std::array<ALuint, MaxVoices>& sources);
    Slot* Find(VoiceId voice);
    const Slot* Find(VoiceId voice) const;
    Slot* FreeSlot();
    // The device buffer holding the clip's samples, made on first use; 0 when it has none.
    ALuint BufferFor(const AudioClipPtr& clip);
    void ReleaseBuffersOfEndedClips();
    void Apply(Slot& slot, const VoiceSettings& settings);
    // Pauses or resumes the slot's source to match its pause, the listener's and its pitch.
    void ApplyHold(const Slot& slot) const;
    void Free(Slot& slot);

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Slot, MaxVoices> slots_;
    std::vector<Buffer> buffers_;
    bool listener_paused_ = false;
};

}  // namespace platform
