/*
 * Maps each haptic kind to a constant array and returns a view of it. The arrays live as long as
 * the program, so a caller may keep the span.
 */
#include "platform/sdk/haptics/HapticPatterns.h"

namespace platform {

namespace {

constexpr int Selection[] = {5};
constexpr int Success[] = {15, 60, 15};
constexpr int Warning[] = {25, 80, 25};
// On 30, off 60, on 30, off 60, on 30: 210 ms in all. Each series has an odd count, so it ends on
// a pulse.
constexpr int Failure[] = {30, 60, 30, 60, 30};
constexpr int LightImpact[] = {10};
constexpr int MediumImpact[] = {20};
constexpr int HeavyImpact[] = {35};
constexpr int RigidImpact[] = {15};
constexpr int SoftImpact[] = {25};

}  // namespace

std::span<const int> HapticPatterns::For(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
            return Selection;
        case HapticTypes::Success:
            return Success;
        case HapticTypes::Warning:
            return Warning;
        case HapticTypes::Failure:
            return Failure;
        case HapticTypes::LightImpact:
            return LightImpact;
        case HapticTypes::MediumImpact:
            return MediumImpact;
        case HapticTypes::HeavyImpact:
            return HeavyImpact;
        case HapticTypes::RigidImpact:
            return RigidImpact;
        case HapticTypes::SoftImpact:
            return SoftImpact;
        case HapticTypes::None:
            break;
    }
    // Reached by None and by a number cast to the enum that matches no case.
    return {};
}

}  // namespace platform
