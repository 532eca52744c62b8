#pragma once
// Numbers and vectors ("(x, y, z)") for the physics module's error lines, and the check that
// refuses a non-finite vector with one.
#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

inline std::string NumberText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

inline std::string VectorText(const Vec3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return text;
}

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
