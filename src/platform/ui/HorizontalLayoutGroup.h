#pragma once
// Lays the active children of a UI element out in a row, left to right, inside its rect less
// Padding, Spacing canvas units apart and centred vertically. With ChildControlWidth the children
// share the row's width equally; otherwise they keep their widths and the row is centred. With
// ChildControlHeight they take the row's height. Each child is anchored at the row's middle left.
// The row is laid out again only when a child came, went, was switched on or off or resized, or
// the row's own size changed.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class RectTransform;

class HorizontalLayoutGroup : public Component {
public:
    float Spacing = 0.0f;
    Vec4 Padding{0.0f};  // left, right, top, bottom
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;

    // Lays the row out now.
    void LayOut();

    void Awake() override;
    void LateUpdate() override;
    // Fields: "Spacing", "Padding" ([left, right, top, bottom]), "ChildControlWidth",
    // "ChildControlHeight".
    void ReadFields(FieldReader& fields) override;

private:
    // What the last layout left: each laid-out child (compared, never followed) with its size.
    struct Placed {
        const RectTransform* Child = nullptr;
        Vec2 Size{0.0f};
        bool operator==(const Placed&) const = default;
    };
    // The active children with a rect, in order (into `out`, cleared first).
    void Gather(std::vector<RectTransform*>& out) const;
    bool ChangedSinceLastLayout();

    Ref<RectTransform> rect_;
    Vec2 laid_out_size_{-1.0f};
    std::vector<Placed> placed_;
    std::vector<RectTransform*> children_;  // gathered afresh each time; kept so as not to allocate
};

}  // namespace platform
