#pragma once
// The vibration pattern that stands for each kind of haptic: on and off times in milliseconds,
// starting with an on time. Impacts are one pulse that grows with their weight; success,
// warning and failure are short series that read apart without looking. None has no pattern.
#include <span>

#include "platform/sdk/haptics/HapticTypes.h"

namespace platform {

class HapticPatterns {
public:
    // Empty for None and for a value that is no kind.
    static std::span<const int> For(HapticTypes type);
};

}  // namespace platform
