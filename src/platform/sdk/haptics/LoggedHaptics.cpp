/*
 * Picks a fixed text by kind and logs it; the other fields of the request do not appear in the
 * line.
 */
#include "platform/sdk/haptics/LoggedHaptics.h"

#include "platform/core/Log.h"

namespace platform {

namespace {

// Returns string literals, which live for the whole run, so the caller has nothing to free.
const char* LineFor(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
            return "haptic: Selection";
        case HapticTypes::Success:
            return "haptic: Success";
        case HapticTypes::Warning:
            return "haptic: Warning";
        case HapticTypes::Failure:
            return "haptic: Failure";
        case HapticTypes::LightImpact:
            return "haptic: LightImpact";
        case HapticTypes::MediumImpact:
            return "haptic: MediumImpact";
        case HapticTypes::HeavyImpact:
            return "haptic: HeavyImpact";
        case HapticTypes::RigidImpact:
            return "haptic: RigidImpact";
        case HapticTypes::SoftImpact:
            return "haptic: SoftImpact";
        case HapticTypes::None:
            return "haptic: None";
    }
    // Reached only by a number cast to HapticTypes that matches no enumerator, as every named kind
    // returns above.
    return "haptic: a value that is no haptic type";
}

}  // namespace

// None gets a line too, though it has no vibration pattern.
void LoggedHaptics::Play(const HapticRequest& request) { Log::Info(LineFor(request.Type)); }

}  // namespace platform
