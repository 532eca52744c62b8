/*
 * Plays voices on OpenAL sources that are created together when the device opens and then reused
 * through slots. StartVoice finds or makes the clip's buffer, claims a free slot and sets it up;
 * later calls look the slot up by voice id and do nothing when it is gone. Changes of settings or
 * pause end in ApplyHold, which brings the device's play state in line with the wanted one. A
 * voice that plays to its end keeps its slot until it is stopped or restarted, or its clip's
 * buffer is released.
 */
#include "platform/audio/OpenAlBackend.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDefaultDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    std::array<ALuint, MaxVoices> sources{};
    // Clears any earlier error, so the check below sees only the result of alGenSources.
    alGetError();
    alGenSources(static_cast<ALsizei>(sources.size()), sources.data());
    if (alGetError() != AL_NO_ERROR) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, sources));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context,
                             const std::array<ALuint, MaxVoices>& sources)
    : device_(device), context_(context) {
    for (std::size_t i = 0; i < MaxVoices; ++i) slots_[i].Source = sources[i];
}

// Goes from users to owners: OpenAL refuses to delete a buffer that is still attached to a source,
// and the context has to go before its device closes.
OpenAlBackend::~OpenAlBackend() {
    for (Slot& slot : slots_) {
        alSourceStop(slot.Source);
        alSourcei(slot.Source, AL_BUFFER, 0);
        alDeleteSources(1, &slot.Source);
    }
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.Id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

OpenAlBackend::Slot* OpenAlBackend::Find(VoiceId voice) {
    // 0 marks a free slot, so a search for it would return an unused one.
    if (voice == 0) return nullptr;
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [voice](const Slot& s) { return s.Voice == voice; });
    return it == slots_.end() ? nullptr : &*it;
}

const OpenAlBackend::Slot* OpenAlBackend::Find(VoiceId voice) const {
    return const_cast<OpenAlBackend*>(this)->Find(voice);
}

OpenAlBackend::Slot* OpenAlBackend::FreeSlot() {
    auto it = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.Voice; });
    return it == slots_.end() ? nullptr : &*it;
}

// Runs only when a new buffer is about to be made, so a dead clip's buffer stays until then. A
// voice still using it is cut off, because an attached buffer cannot be deleted.
void OpenAlBackend::ReleaseBuffersOfEndedClips() {
    std::erase_if(buffers_, [this](const Buffer& buffer) {
        if (!buffer.Clip.expired()) return false;
        for (Slot& slot : slots_) {
            if (slot.Buffer == buffer.Id) Free(slot);
        }
        alDeleteBuffers(1, &buffer.Id);
        return true;
    });
}

ALuint OpenAlBackend::BufferFor(const AudioClipPtr& clip) {
    if (!clip || !clip->HasSamples() || clip->Channels() > 2) return 0;
    for (const Buffer& buffer : buffers_) {
        // Matches the clip object, not its name. An expired entry locks to null and so never
        // equals `clip`, which is non-null here.
        if (buffer.Clip.lock() == clip) return buffer.Id;
    }
    ReleaseBuffersOfEndedClips();
    ALuint id = 0;
    alGenBuffers(1, &id);
    const std::vector<std::int16_t> pcm = clip->Pcm16();
    alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->SampleRate());
    buffers_.push_back(Buffer{clip, id});
    return id;
}

void OpenAlBackend::Apply(Slot& slot, const VoiceSettings& settings) {
    // Stored even when it is 0, because ApplyHold decides from it; Apply therefore has to run
    // first.
    slot.Pitch = settings.Pitch;
    alSourcef(slot.Source, AL_GAIN, std::max(settings.Volume, 0.0f));
    // The device takes no pitch of 0; such a voice is held instead.
    if (settings.Pitch > 0.0f) alSourcef(slot.Source, AL_PITCH, settings.Pitch);
    alSourcei(slot.Source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::ApplyHold(const Slot& slot) const {
    const bool hold = slot.Paused || listener_paused_ || !(slot.Pitch > 0.0f);
    ALint state = AL_STOPPED;
    // Playing a source that is already playing would restart it from the beginning, so the
    // device's state is asked first and repeated calls change nothing.
    alGetSourcei(slot.Source, AL_SOURCE_STATE, &state);
    if (hold && state == AL_PLAYING) {
        alSourcePause(slot.Source);
    } else if (!hold && (state == AL_PAUSED || state == AL_INITIAL)) {
        // A source the device already played to its end stays ended: it is not restarted.
        alSourcePlay(slot.Source);
    }
}

void OpenAlBackend::Free(Slot& slot) {
    // Stopped first, since OpenAL rejects a buffer change on a playing or paused source.
    alSourceStop(slot.Source);
    alSourcei(slot.Source, AL_BUFFER, 0);
    slot.Voice = 0;
    slot.Buffer = 0;
    // Otherwise the next voice in this slot would start paused. Pitch needs no reset, as Apply
    // overwrites it.
    slot.Paused = false;
}

void OpenAlBackend::StartVoice(VoiceId voice, const AudioClipPtr& clip,
                               const VoiceSettings& settings) {
    // Freeing the old run first lets a voice restart even when all the slots are taken.
    if (Slot* old = Find(voice)) Free(*old);
    // Comes before FreeSlot because making a buffer can free slots whose clips have died.
    const ALuint buffer = BufferFor(clip);
    Slot* slot = buffer ? FreeSlot() : nullptr;
    if (!slot) return;
    slot->Voice = voice;
    slot->Buffer = buffer;
    alSourcei(slot->Source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(*slot, settings);
    // A reused source is still in the stopped state, which ApplyHold treats as ended. Rewinding
    // makes it initial, so it can start.
    alSourceRewind(slot->Source);
    ApplyHold(*slot);
}

void OpenAlBackend::UpdateVoice(VoiceId voice, const VoiceSettings& settings) {
    if (Slot* slot = Find(voice)) {
        Apply(*slot, settings);
        ApplyHold(*slot);
    }
}

void OpenAlBackend::PauseVoice(VoiceId voice, bool paused) {
    if (Slot* slot = Find(voice)) {
        slot->Paused = paused;
        ApplyHold(*slot);
    }
}

void OpenAlBackend::StopVoice(VoiceId voice) {
    if (Slot* slot = Find(voice)) Free(*slot);
}

void OpenAlBackend::SetListenerPaused(bool paused) {
    // Remembered as well as applied, so voices started or updated during the pause are held too.
    listener_paused_ = paused;
    for (const Slot& slot : slots_) {
        if (slot.Voice) ApplyHold(slot);
    }
}

void OpenAlBackend::SetMasterVolume(float volume) {
    alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

OpenAlBackend::VoiceState OpenAlBackend::StateOf(VoiceId voice) const {
    const Slot* slot = Find(voice);
    if (!slot) return VoiceState::Silent;
    ALint state = AL_STOPPED;
    alGetSourcei(slot->Source, AL_SOURCE_STATE, &state);
    switch (state) {
        case AL_PLAYING:
            return VoiceState::Playing;
        case AL_PAUSED:
        // A voice started while held has never played, so its source is still initial rather than
        // paused.
        case AL_INITIAL:
            return VoiceState::Held;
        default:
            return VoiceState::Ended;
    }
}

}  // namespace platform
