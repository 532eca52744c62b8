#pragma once
// An outline drawn around the graphic on the same object: the graphic's shape repeated in
// EffectColor, shifted by ±EffectDistance (canvas units) on each axis.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Outline : public Component {
public:
    Vec4 EffectColor() const { return effect_color_; }
    void SetEffectColor(const Vec4& color) { effect_color_ = color; }
    Vec2 EffectDistance() const { return effect_distance_; }
    void SetEffectDistance(const Vec2& distance) { effect_distance_ = distance; }
    // The outline's alpha follows the graphic's.
    bool UseGraphicAlpha() const { return use_graphic_alpha_; }
    void SetUseGraphicAlpha(bool use) { use_graphic_alpha_ = use; }

    Outline();
    ~Outline() override;
    void Awake() override;
    // Fields: "EffectColor", "EffectDistance", "UseGraphicAlpha".
    void ReadFields(FieldReader& fields) override;

private:
    Vec4 effect_color_{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 effect_distance_{1.0f, -1.0f};
    bool use_graphic_alpha_ = true;
};

}  // namespace platform
