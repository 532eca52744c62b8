#pragma once
// The physics module's check that refuses a non-finite vector with an error line.
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/ValueText.h"
#include "platform/scene/Component.h"

namespace platform {

// True for a finite vector; otherwise logs "<Type> on '<object>': <what> (x, y, z) is not a
// finite number; <outcome>" and returns false.
inline bool FiniteOrReported(const char* type, const Component& owner, const char* what,
                             const Vec3& value, const std::string& outcome) {
    if (IsFinite(value)) return true;
    Log::Error(std::string(type) + " on '" + owner.Name() + "': " + what + " " + VectorText(value) +
               " is not a finite number; " + outcome);
    return false;
}

}  // namespace platform
