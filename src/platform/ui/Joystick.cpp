/*
 * Remembers the requested visibility and passes it to the direct children, overwriting the active
 * state each had.
 */
#include "platform/ui/Joystick.h"

#include "platform/scene/SceneObject.h"

namespace platform {

void Joystick::SetGraphicsVisible(bool visible) {
    graphics_visible_ = visible;
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) object.GetChild(i).SetActive(visible);
}

}  // namespace platform
