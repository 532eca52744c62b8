/*
 * Gives the process one clip library, built on the first call.
 */
#include "platform/audio/AudioClipLibrary.h"

namespace platform {

AudioClipLibrary& AudioClipLibrary::Shared() {
    static AudioClipLibrary library;
    return library;
}

}  // namespace platform
