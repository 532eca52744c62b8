/*
 * Holds the process-wide choice of back-end, hands out voice ids, and does the silent back-end's
 * bookkeeping of voices by id.
 */
#include "platform/audio/AudioBackend.h"

namespace platform {

namespace {

NullAudioBackend& DefaultBackend() {
    static NullAudioBackend backend;
    return backend;
}

// Returns the pointer by reference so that Install can assign through it. The pointer does not own
// the back-end: whoever installs one must keep it alive until it is replaced.
AudioBackend*& InstalledBackend() {
    static AudioBackend* backend = nullptr;
    return backend;
}

}  // namespace

AudioBackend& AudioBackend::Installed() {
    AudioBackend* backend = InstalledBackend();
    return backend ? *backend : DefaultBackend();
}

void AudioBackend::Install(AudioBackend* backend) { InstalledBackend() = backend; }

VoiceId AudioBackend::NewVoiceId() {
    static VoiceId next = 0;
    // Counts before returning, so the first id is 1 and differs from the 0 a fresh source voice
    // holds.
    return ++next;
}

void NullAudioBackend::StartVoice(VoiceId voice, const AudioClipPtr& clip,
                                  const VoiceSettings& settings) {
    voices_[voice] = Voice{clip ? clip->Name() : std::string(), settings, false};
}

void NullAudioBackend::UpdateVoice(VoiceId voice, const VoiceSettings& settings) {
    // Looks up with find, since operator[] would create a voice for an unknown id.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.Settings = settings;
}

void NullAudioBackend::PauseVoice(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.Paused = paused;
}

void NullAudioBackend::StopVoice(VoiceId voice) { voices_.erase(voice); }

}  // namespace platform
