#pragma once
// One UI element with every animatable part (rect, text, image, group) in a world of
// binary-exact frames, already one frame in so that the frame time is known.
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FixedFrames.h"

namespace uianimtest {

struct AnimatedWidget {
    static constexpr float FrameSec = 0.0625f;

    explicit AnimatedWidget(double frame_sec = FrameSec)
        : world(testsupport::FixedFrames(frame_sec)),
          object(world.CreateObject("Widget")),
          rect(object.AddComponent<platform::RectTransform>()),
          text(object.AddComponent<platform::Text>()),
          image(object.AddComponent<platform::Image>()),
          group(object.AddComponent<platform::CanvasGroup>()) {
        world.Frame();
    }
    AnimatedWidget(const AnimatedWidget&) = delete;
    AnimatedWidget& operator=(const AnimatedWidget&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    float Scale() const { return object.GetTransform().LocalScale().x; }

    platform::World world;
    platform::SceneObject& object;
    platform::RectTransform& rect;
    platform::Text& text;
    platform::Image& image;
    platform::CanvasGroup& group;
};

}  // namespace uianimtest
