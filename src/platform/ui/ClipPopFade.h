#pragma once
// A banner's procedural pose: while its object's Animation plays a clip, the object pops in
// (its scale overshoots and settles) and, over the last part of the clip, fades out through the
// object's CanvasGroup; between clips it stays hidden. Playing a clip again replays it, so one
// banner can show word after word. With HoldEndPose a clip that has played to its end leaves the
// object in its end pose (a star that pops in and stays) until the clip is rewound or replayed.
#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Animation;
class CanvasGroup;
class RectTransform;

class ClipPopFade : public Component {
public:
    // Parts of the clip's normalised time.
    float PopEnd = 0.2f;     // the scale overshoot and settle ends here
    float FadeStart = 0.7f;  // the fade to nothing starts here and ends with the clip
    float StartScale = 0.6f;
    float Overshoot = 1.12f;
    bool HoldEndPose = false;

    // The scale factor and alpha at normalised clip time `t` (0..1).
    Vec2 PoseAt(float t) const;
    // The pose to show now: the playing clip's, the held end pose, or none (hidden).
    std::optional<Vec2> CurrentPose() const;

    void Awake() override;
    void LateUpdate() override;
    // Fields: "PopEnd", "FadeStart", "StartScale", "Overshoot", "HoldEndPose".
    void ReadFields(FieldReader& fields) override;

private:
    Ref<Animation> animation_;
    Ref<CanvasGroup> group_;
    Vec3 base_scale_{1.0f};
};

}  // namespace platform
