/*
 * Turns a haptic request into a call on the engine's haptics package. The two enums are tied
 * together at compile time, so Haptic needs only a range check before it casts a value across.
 */
#include "services/haptics/CBuzzHapticImplementor.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/sdk/haptics/Haptics.h"

namespace {

constexpr bool SameValue(EHapticTypes ours, platform::HapticTypes package) {
    return static_cast<int>(ours) == static_cast<int>(package);
}

// A value passes to the package as it is.
static_assert(SameValue(EHapticTypes::Selection, platform::HapticTypes::Selection) &&
              SameValue(EHapticTypes::Success, platform::HapticTypes::Success) &&
              SameValue(EHapticTypes::Warning, platform::HapticTypes::Warning) &&
              SameValue(EHapticTypes::Failure, platform::HapticTypes::Failure) &&
              SameValue(EHapticTypes::LightImpact, platform::HapticTypes::LightImpact) &&
              SameValue(EHapticTypes::MediumImpact, platform::HapticTypes::MediumImpact) &&
              SameValue(EHapticTypes::HeavyImpact, platform::HapticTypes::HeavyImpact) &&
              SameValue(EHapticTypes::RigidImpact, platform::HapticTypes::RigidImpact) &&
              SameValue(EHapticTypes::SoftImpact, platform::HapticTypes::SoftImpact) &&
              SameValue(EHapticTypes::None, platform::HapticTypes::None));

}  // namespace

void CBuzzHapticImplementor::Haptic(EHapticTypes type) {
    const int value = static_cast<int>(type);
    // An enum variable can hold a number that no enumerator has, so both ends are tested: -1 and
    // 10 are refused, 0 and 9 pass. This relies on Selection being the lowest value and None the
    // highest; a kind added after None would be refused here.
    if (value < static_cast<int>(EHapticTypes::Selection) ||
        value > static_cast<int>(EHapticTypes::None)) {
        platform::Log::Error("CBuzzHapticImplementor: haptic type " + std::to_string(value) +
                             " is not supported");
        return;
    }
    platform::Haptics::Haptic(static_cast<platform::HapticTypes>(value), false, false, nullptr, -1);
}
