#pragma once
// The on-screen joystick. Its graphics are the child objects that draw it (background, handle);
// hiding them leaves the joystick object itself, and whatever reads it, running.
#include "platform/scene/Component.h"

namespace platform {

class Joystick : public Component {
public:
    // Shows or hides every child object; children added later keep their own state.
    void SetGraphicsVisible(bool visible);
    bool GraphicsVisible() const { return graphics_visible_; }

private:
    bool graphics_visible_ = true;
};

}  // namespace platform
