/*
 * Keeps the pause flag and master volume for the whole process and forwards each change to the
 * installed back-end, holding its own copy so that a later back-end can be given the same state.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioBackend.h"

namespace platform {

namespace {
bool listener_paused = false;
float listener_volume = 1.0f;
}  // namespace

void AudioListener::SetPause(bool paused) {
    listener_paused = paused;
    AudioBackend::Installed().SetListenerPaused(paused);
}

bool AudioListener::IsPaused() { return listener_paused; }

void AudioListener::SetVolume(float volume) {
    // std::clamp would let NaN through, so it is turned into silence here.
    listener_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    AudioBackend::Installed().SetMasterVolume(listener_volume);
}

float AudioListener::Volume() { return listener_volume; }

}  // namespace platform
