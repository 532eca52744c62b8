#pragma once
// Plays the vibration manager's pulses through the engine's haptics package.
#include "platform/scene/Component.h"
#include "services/haptics/IVibrationImplementor.h"

class CBuzzHapticImplementor : public platform::Component, public IVibrationImplementor {
public:
    // A kind 0 to 9 goes to the package as its kind of the same value, without the fall-back
    // to plain vibration or rumble, with no routine host and every controller; any other value
    // is refused with an error line.
    void Haptic(EHapticTypes type) override;
};
