/*
 * Makes Web Audio the default output; null when the page offers none.
 */
#include "platform/audio/AudioOutput.h"
#include "platform/audio/web/WebAudioBackend.h"

namespace platform {

std::unique_ptr<AudioBackend> AudioOutput::OpenDefaultDevice() { return WebAudioBackend::Open(); }

}  // namespace platform
