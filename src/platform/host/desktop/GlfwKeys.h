#pragma once
// GLFW key numbers to the engine's key codes.
#include "platform/core/Input.h"

namespace platform {

// KeyCode::None for the keys the engine does not name.
KeyCode KeyFromGlfw(int glfw_key);

}  // namespace platform
