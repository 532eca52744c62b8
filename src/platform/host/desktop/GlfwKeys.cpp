/*
 * Translates one key number at a time, without state: letters and digits by their distance from
 * the start of their range, the other named keys through a switch. A key without a translation
 * gives KeyCode::None, which the window's key callback drops.
 */
#include "platform/host/desktop/GlfwKeys.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace platform {

namespace {

// Counts in the enum's integer values, so the engine's codes from `first` onwards must be
// consecutive and in the same order as GLFW's.
KeyCode Offset(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

}  // namespace

KeyCode KeyFromGlfw(int glfw_key) {
    // GLFW numbers letters and digits by their ASCII codes, as the engine orders them.
    if (glfw_key >= GLFW_KEY_A && glfw_key <= GLFW_KEY_Z) {
        // GLFW_KEY_C is two past GLFW_KEY_A, so it becomes the code two past KeyCode::A.
        return Offset(KeyCode::A, glfw_key - GLFW_KEY_A);
    }
    if (glfw_key >= GLFW_KEY_0 && glfw_key <= GLFW_KEY_9) {
        return Offset(KeyCode::Alpha0, glfw_key - GLFW_KEY_0);
    }
    switch (glfw_key) {
        case GLFW_KEY_SPACE:
            return KeyCode::Space;
        case GLFW_KEY_ENTER:
            return KeyCode::Return;
        // Both Enter keys give the same code, so the engine cannot tell them apart.
        case GLFW_KEY_KP_ENTER:
            return KeyCode::Return;
        case GLFW_KEY_ESCAPE:
            return KeyCode::Escape;
        case GLFW_KEY_BACKSPACE:
            return KeyCode::Backspace;
        case GLFW_KEY_TAB:
            return KeyCode::Tab;
        case GLFW_KEY_LEFT_SHIFT:
            return KeyCode::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT:
            return KeyCode::RightShift;
        case GLFW_KEY_LEFT_CONTROL:
            return KeyCode::LeftControl;
        case GLFW_KEY_RIGHT_CONTROL:
            return KeyCode::RightControl;
        case GLFW_KEY_LEFT_ALT:
            return KeyCode::LeftAlt;
        case GLFW_KEY_RIGHT_ALT:
            return KeyCode::RightAlt;
        case GLFW_KEY_LEFT_SUPER:
            return KeyCode::LeftCommand;
        case GLFW_KEY_RIGHT_SUPER:
            return KeyCode::RightCommand;
        case GLFW_KEY_LEFT:
            return KeyCode::LeftArrow;
        case GLFW_KEY_RIGHT:
            return KeyCode::RightArrow;
        case GLFW_KEY_UP:
            return KeyCode::UpArrow;
        case GLFW_KEY_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

}  // namespace platform
