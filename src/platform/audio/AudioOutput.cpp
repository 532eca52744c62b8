/*
 * Ties the installed back-end to this object's lifetime.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"

namespace platform {

AudioOutput::AudioOutput(const DeviceOpener& open_device) {
    // Calling an empty std::function would throw.
    if (open_device) device_ = open_device();
    if (!device_) Log::Info("audio: no output device opened; the game plays silently");
    AudioBackend::Install(device_.get());
    AudioBackend& backend = AudioBackend::Installed();
    // Install only swaps the pointer, so the new back-end has to be told the current state.
    backend.SetListenerPaused(AudioListener::IsPaused());
    backend.SetMasterVolume(AudioListener::Volume());
}

AudioOutput::~AudioOutput() {
    // Leaves a back-end installed since then in place. This runs before device_ is destroyed, so
    // no dangling pointer stays installed.
    if (device_ && &AudioBackend::Installed() == device_.get()) AudioBackend::Install(nullptr);
}

}  // namespace platform
