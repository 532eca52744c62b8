#pragma once
// A pointer that plays itself on a gallery page: strokes (pressed from one viewport point to
// another along a curve) and taps, at set times from the page's start, fed into the world's
// input as a player's finger would be. Each stroke also says whether the touch visualiser hears
// it as a touch or as a grab, and a caption names what the pointer does.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Input;
class Text;
}  // namespace platform

class CTouchGrabInput;

class ScriptedPointer : public platform::Component {
public:
    struct Stroke {
        float StartSec = 0.0f;
        float EndSec = 0.0f;
        platform::Vec2 From{0.0f};  // viewport points
        platform::Vec2 Via{0.0f};
        platform::Vec2 To{0.0f};
        bool Grab = false;
    };
    struct Tap {
        float AtSec = 0.0f;
        platform::Vec2 At{0.0f};
    };

    std::vector<Stroke> Strokes;
    std::vector<Tap> Taps;
    platform::Ref<CTouchGrabInput> Reporter;
    platform::Ref<platform::Text> Caption;

    // Where the pointer is at `seconds` into the page, and whether it is down.
    bool DownAt(float seconds, platform::Vec2& viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Feed(platform::Input& input);
    platform::Vec2 Pixels(const platform::Vec2& viewport) const;
    float PageSeconds() const;

    float start_sec_ = 0.0f;
    float fed_sec_ = -1.0f;
    bool was_down_ = false;
    platform::Vec2 last_px_{0.0f};
};
