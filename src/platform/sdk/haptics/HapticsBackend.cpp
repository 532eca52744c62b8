/*
 * Keeps one process-wide pointer that it does not own; whoever installs a back-end must keep it
 * alive until it is replaced or null is installed.
 */
#include "platform/sdk/haptics/HapticsBackend.h"

#include "platform/sdk/haptics/LoggedHaptics.h"

namespace platform {

namespace {

HapticsBackend*& InstalledBackend() {
    static HapticsBackend* backend = nullptr;
    return backend;
}

}  // namespace

HapticsBackend& HapticsBackend::Installed() {
    static LoggedHaptics logged;
    HapticsBackend* backend = InstalledBackend();
    return backend ? *backend : logged;
}

void HapticsBackend::Install(HapticsBackend* backend) { InstalledBackend() = backend; }

}  // namespace platform
