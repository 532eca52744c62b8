#pragma once
// Base of every visible UI element (text, image): a colour, and whether it catches the pointer
// (RaycastTarget). It is drawn and hit-tested through the RectTransform on its object.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
public:
    Vec4 Color() const { return color_; }
    void SetColor(const Vec4& color) { color_ = color; }
    bool RaycastTarget() const { return raycast_target_; }
    void SetRaycastTarget(bool target) { raycast_target_ = target; }

    RectTransform* GetRectTransform() const;
    // The colour with the canvas groups' alpha multiplied in.
    Vec4 EffectiveColor() const;

    // Fields: "Color", "RaycastTarget".
    void ReadFields(FieldReader& fields) override;

private:
    Vec4 color_{1.0f};
    bool raycast_target_ = true;
};

}  // namespace platform
