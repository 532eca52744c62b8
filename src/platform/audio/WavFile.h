#pragma once
// Writes a clip as a 16-bit PCM WAV file, so a person can listen to the synthesised sounds.
#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

class WavFile {
public:
    // False with `error` naming the file when the clip has no samples or the file cannot be
    // written.
    static bool Write(const AudioClip& clip, const std::filesystem::path& file, std::string& error);
};

}  // namespace platform
