#pragma once
// Where a run's sound goes: the output device when one opens, else the null back-end, so a
// machine with no sound card (or CI) runs the game silently instead of failing. The chosen
// back-end is installed for the output's lifetime, with the listener's pause and volume as they
// are; destroying the output puts the null back-end back.
#include <functional>
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform {

class AudioOutput {
public:
    // Opens a device's back-end; null when there is none. Tests hand in their own.
    using DeviceOpener = std::function<std::unique_ptr<AudioBackend>()>;

    explicit AudioOutput(const DeviceOpener& open_device = OpenDefaultDevice);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool HasDevice() const { return device_ != nullptr; }

    // The system's default device: OpenAL natively, Web Audio in the browser (each build has
    // its own AudioOutputDefaultDevice.cpp).
    static std::unique_ptr<AudioBackend> OpenDefaultDevice();

private:
    std::unique_ptr<AudioBackend> device_;
};

}  // namespace platform
