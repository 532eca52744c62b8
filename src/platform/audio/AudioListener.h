#pragma once
// The ear of the scene (a component, usually on the main camera) and the process-wide audio
// switches: a global pause that freezes every source where it is (the settings' sound switch),
// and a master volume.
#include "platform/scene/Component.h"

namespace platform {

class AudioListener : public Component {
public:
    static void SetPause(bool paused);
    static bool IsPaused();
    // 0..1, clamped.
    static void SetVolume(float volume);
    static float Volume();
};

}  // namespace platform
