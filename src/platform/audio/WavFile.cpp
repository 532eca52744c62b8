#include "platform/audio/WavFile.h"

#include <cstdint>
#include <cstdio>

namespace platform {

namespace {

// WAV is little-endian whatever the machine is.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::string WavBytes(const AudioClip& clip) {
    const std::vector<std::int16_t> pcm = clip.Pcm16();
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const auto data_bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // the size of the PCM format block
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * channels * 2, 4);  // bytes per second
    PutLittleEndian(out, channels * 2, 2);         // bytes per frame
    PutLittleEndian(out, 16, 2);                   // bits per sample
    out += "data";
    PutLittleEndian(out, data_bytes, 4);
    for (std::int16_t s : pcm) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace

bool WavFile::Write(const AudioClip& clip, const std::filesystem::path& file, std::string& error) {
    if (!clip.HasSamples()) {
        error = "audio clip '" + clip.Name() + "' has no samples to write to " + file.string();
        return false;
    }
    const std::string bytes = WavBytes(clip);
    // <cstdio> rather than a file stream: the browser build links no iostreams.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace platform
