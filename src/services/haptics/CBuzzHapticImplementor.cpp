#include "services/haptics/CBuzzHapticImplementor.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/sdk/haptics/Haptics.h"

void CBuzzHapticImplementor::Haptic(EHapticTypes type) {
    const int value = static_cast<int>(type);
    if (value < static_cast<int>(EHapticTypes::Selection) ||
        value > static_cast<int>(EHapticTypes::None)) {
        platform::Log::Error("CBuzzHapticImplementor: haptic type " + std::to_string(value) +
                             " is not supported");
        return;
    }
    platform::Haptics::Haptic(static_cast<platform::HapticTypes>(value), false, false, nullptr, -1);
}
