#pragma once
// A counter icon's bump: while the Animation on its object plays its default clip, the object
// swells by Amplitude and settles back (half a sine over the clip); otherwise it keeps the scale
// it woke with. The reward flights play the clip when coins arrive.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animation;
}

class CAnimationBump : public platform::Component {
public:
    float Amplitude = 0.3f;  // extra scale at the top of the bump

    // The scale factor at normalised clip time `t`.
    float ScaleAt(float t) const;

    void Awake() override;
    void LateUpdate() override;
    // Field: "Amplitude".
    void ReadFields(platform::FieldReader& fields) override;

private:
    platform::Ref<platform::Animation> animation_;
    platform::Vec3 base_scale_{1.0f};
    bool bumping_ = false;
};
