#pragma once
// The haptics back-end of the browser: each kind's pattern through navigator.vibrate. A browser
// without it (Safari, for one) feels nothing and says nothing.
#include "platform/sdk/haptics/HapticsBackend.h"

namespace platform {

class BrowserVibration : public HapticsBackend {
public:
    void Play(const HapticRequest& request) override;
};

}  // namespace platform
