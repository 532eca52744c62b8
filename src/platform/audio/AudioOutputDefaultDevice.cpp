/*
 * Supplies the default output device by handing the request to the OpenAL back-end.
 */
#include "platform/audio/AudioOutput.h"
#include "platform/audio/OpenAlBackend.h"

namespace platform {

std::unique_ptr<AudioBackend> AudioOutput::OpenDefaultDevice() {
    return OpenAlBackend::OpenDefaultDevice();
}

}  // namespace platform
