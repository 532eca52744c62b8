/*
 * Formats floats through fixed stack buffers with snprintf, whose "%g" keeps six significant
 * digits: 1234567 reads as 1.23457e+06.
 */
#include "platform/core/ValueText.h"

#include <cstdio>

namespace platform {

std::string NumberText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string VectorText(const Vec3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return text;
}

}  // namespace platform
