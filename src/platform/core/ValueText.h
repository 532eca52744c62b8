#pragma once
// Numbers and vectors as error lines show them: the shortest form ("%g"), a vector as
// "(x, y, z)", so that a NaN or a huge value reads as what it is.
#include <string>

#include "platform/core/Math.h"

namespace platform {

std::string NumberText(float v);
std::string VectorText(const Vec3& v);

}  // namespace platform
