#pragma once
// The clips content can name: one shared clip per name, filled at start-up (the game's clips are
// synthesised in code) before scenes are built.
#include "platform/audio/AudioClip.h"
#include "platform/scene/NamedLibrary.h"

namespace platform {

class AudioClipLibrary : public NamedLibrary<AudioClipPtr> {
public:
    AudioClipLibrary() : NamedLibrary("AudioClipLibrary", "clip", "audio clip") {}
    // The process-wide library.
    static AudioClipLibrary& Shared();
};

}  // namespace platform
