#pragma once
// What plays a haptic pulse on the device, behind the vibration manager.
#include "services/haptics/EHapticTypes.h"

class IVibrationImplementor {
public:
    virtual ~IVibrationImplementor() = default;
    virtual void Haptic(EHapticTypes type) = 0;
};
