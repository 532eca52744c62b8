#pragma once
// The haptics package's one operation: a pulse of a kind, handed to the installed back-end.
#include "platform/sdk/haptics/HapticTypes.h"

namespace platform {

class Component;

class Haptics {
public:
    // `default_to_regular_vibrate`: play a plain vibration where the device has no haptic
    // engine; `also_rumble`: also rumble the gamepad `controller_id` (-1: every one);
    // `routine_host`: a component to run timed patterns on, for back-ends that need one.
    static void Haptic(HapticTypes type, bool default_to_regular_vibrate = false,
                       bool also_rumble = false, Component* routine_host = nullptr,
                       int controller_id = -1);
};

}  // namespace platform
