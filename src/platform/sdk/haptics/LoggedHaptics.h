#pragma once
// The haptics back-end of desktop and headless runs: one info line per pulse, a fixed text per
// kind, so that a run shows its haptics without a device and without building strings.
#include "platform/sdk/haptics/HapticsBackend.h"

namespace platform {

class LoggedHaptics : public HapticsBackend {
public:
    void Play(const HapticRequest& request) override;
};

}  // namespace platform
