#pragma once
// Base of every visible UI element (text, image): a colour, and whether it catches the pointer
// (RaycastTarget). It is drawn and hit-tested through the RectTransform on its object. Revision
// grows with every change to what it draws, so that the UI is painted again only then.
#include <cstdint>
#include <utility>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
public:
    Vec4 Color() const { return color_; }
    void SetColor(const Vec4& color) { Change(color_, color); }
    bool RaycastTarget() const { return raycast_target_; }
    void SetRaycastTarget(bool target) { raycast_target_ = target; }

    RectTransform* GetRectTransform() const;
    // The colour with the canvas groups' alpha multiplied in.
    Vec4 EffectiveColor() const;

    std::uint64_t Revision() const { return revision_; }

    Graphic();
    ~Graphic() override;
    void Awake() override;
    // Fields: "Color", "RaycastTarget".
    void ReadFields(FieldReader& fields) override;

protected:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        ++revision_;
    }
    void Changed() { ++revision_; }

private:
    std::uint64_t revision_ = 0;
    Vec4 color_{1.0f};
    bool raycast_target_ = true;
};

}  // namespace platform
