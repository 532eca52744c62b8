#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioBackend.h"

namespace platform {

namespace {
bool g_paused = false;
float g_volume = 1.0f;
}  // namespace

void AudioListener::SetPause(bool paused) {
    g_paused = paused;
    AudioBackend::Installed().SetListenerPaused(paused);
}

bool AudioListener::IsPaused() { return g_paused; }

void AudioListener::SetVolume(float volume) {
    g_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    AudioBackend::Installed().SetMasterVolume(g_volume);
}

float AudioListener::Volume() { return g_volume; }

}  // namespace platform
