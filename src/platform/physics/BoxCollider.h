#pragma once
// A box collider: centre and size in the object's local units, turned and scaled with it.
#include <optional>
#include <string>

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const Vec3& center, const Vec3& size, bool is_trigger = false);

    Vec3 Center() const { return center_; }
    Vec3 Size() const { return size_; }
    void SetCenter(const Vec3& center);
    // A size with a negative or non-finite component is refused (logged) and the old one kept.
    void SetSize(const Vec3& size);
    void SetShape(const Vec3& center, const Vec3& size);

    OrientedBox WorldBox() const override;

    // Fields: "Center", "Size", "IsTrigger".
    void ReadFields(FieldReader& fields) override;

    // Why `size` cannot be a box size, or nothing when it can.
    static std::optional<std::string> SizeProblem(const Vec3& size);

private:
    Vec3 center_{0.0f};
    Vec3 size_{1.0f};
};

}  // namespace platform
