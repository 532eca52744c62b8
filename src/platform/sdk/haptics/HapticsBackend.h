#pragma once
// Where the haptics package sends a pulse: the browser's vibration on the web, a log line on
// desktop and headless runs, a recording in tests. Until a host installs one, pulses are logged.
//
// The browser only knows plain vibration patterns, so every kind is played as one (which is
// what the fall-back flag asks for on devices without a haptic engine); it plays a pattern by
// itself, so the routine host goes unused; there is no gamepad, so rumble and the controller id
// have nothing to reach. Back-ends still receive them, so a recording sees the call as made.
#include "platform/sdk/haptics/HapticTypes.h"

namespace platform {

class Component;

struct HapticRequest {
    HapticTypes Type = HapticTypes::None;
    bool DefaultToRegularVibrate = false;
    bool AlsoRumble = false;
    Component* RoutineHost = nullptr;  // only for the duration of the call
    int ControllerId = -1;
};

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;

    virtual void Play(const HapticRequest& request) = 0;

    // The back-end in use; a null pointer puts the logging one back.
    static HapticsBackend& Installed();
    static void Install(HapticsBackend* backend);
};

}  // namespace platform
