/*
 * Holds a box's centre and size in local units and turns them into a world-space oriented box on
 * request. Constructor, setters and field reading share the same checks on what may be stored.
 * Changes after construction call ShapeChanged, which raises the placement stamp so that the
 * physics world rebuilds its cached box at the next step.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/physics/FiniteOrReported.h"
#include "platform/scene/FieldReader.h"

namespace platform {

namespace {
std::optional<std::string> CenterProblem(const Vec3& center) {
    if (IsFinite(center)) return std::nullopt;
    return "centre " + VectorText(center) + " is not a finite number";
}
}  // namespace

// No ShapeChanged here: a newly registered collider has no cached box, so its first step computes
// one whatever the stamp.
BoxCollider::BoxCollider(const Vec3& center, const Vec3& size, bool is_trigger) {
    // Not on an object yet, so the error line cannot name one.
    if (auto problem = CenterProblem(center)) {
        Log::Error("BoxCollider: " + *problem);
    } else {
        center_ = center;
    }
    if (auto problem = SizeProblem(size)) {
        Log::Error("BoxCollider: " + *problem + "; the unit size is used");
    } else {
        size_ = size;
    }
    SetTrigger(is_trigger);
}

std::optional<std::string> BoxCollider::SizeProblem(const Vec3& size) {
    if (!IsFinite(size)) return "size " + VectorText(size) + " is not a finite number";
    // Zero passes, so a box may be flat along an axis.
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        return "size " + VectorText(size) + " has a negative component";
    }
    return std::nullopt;
}

void BoxCollider::SetCenter(const Vec3& center) {
    if (!FiniteOrReported("BoxCollider", *this, "centre", center, "kept " + VectorText(center_))) {
        return;
    }
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
    if (auto problem = SizeProblem(size)) {
        Log::Error("BoxCollider on '" + Name() + "': " + *problem + "; kept " + VectorText(size_));
        return;
    }
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetShape(const Vec3& center, const Vec3& size) {
    // Each part is checked alone: a refused size still leaves the new centre in place.
    SetCenter(center);
    SetSize(size);
}

OrientedBox BoxCollider::WorldBox() const {
    const Transform& t = GetTransform();
    // Make wants half extents: size 2 under scale 3 gives 2 * 3 * 0.5 = 3.
    return OrientedBox::Make(t.TransformPoint(center_), t.Rotation(),
                             size_ * t.LossyScale() * 0.5f);
}

void BoxCollider::ReadFields(FieldReader& fields) {
    fields.ReadChecked("Center", center_, CenterProblem);
    fields.ReadChecked("Size", size_, SizeProblem);
    ShapeChanged();
    bool is_trigger = IsTrigger();
    fields.Read("IsTrigger", is_trigger);
    SetTrigger(is_trigger);
}

}  // namespace platform
