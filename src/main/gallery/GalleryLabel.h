#pragma once
// A caption of the galleries: white text with a dark outline, centred on an anchor point of
// its parent, that reads on any background.
#include <string>

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
class World;
}  // namespace platform

class GalleryLabel {
public:
    static platform::SceneObject& Add(platform::World& world, platform::SceneObject& parent,
                                      const std::string& text, const platform::Vec2& anchor,
                                      int font_size,
                                      const platform::Vec2& size = platform::Vec2(520.0f, 90.0f));
};
